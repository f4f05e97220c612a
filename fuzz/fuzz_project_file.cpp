// The project loader fed with damaged project databases: each file is loaded or refused with a
// message, never a crash. The fuzz build reads project files in clear (KOR_FUZZ_PLAINTEXT_FILES).
//
// With KOR_FUZZ_WRITE_SEED=<file> the program writes instead a project made from
// data/examples/ecole-batiments.json (the seed of fuzz/corpus/fuzz_project_file) and stops.
#include "FuzzEnv.h"
#include "app/KORError.h"
#include "cli/ComputeInput.h"
#include "model/Project.h"
#include "storage/ProjectFile.h"

#include <cstdlib>

#ifndef KOR_FUZZ_PLAINTEXT_FILES
#error "fuzz_project_file needs the plaintext files of the fuzz build"
#endif

namespace {
kor::fuzz::App* app = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kor::fuzz::StartQt(argc, argv);
    app = new kor::fuzz::App; // lives for the whole run
    const QString seed = qEnvironmentVariable("KOR_FUZZ_WRITE_SEED");
    if (!seed.isEmpty()) {
        const auto project = BuildComputeProject(
            ReadComputeInput(kor::test::SourcePath("data/examples/ecole-batiments.json")), *app->dialogs);
        TOVKORProjectFile::SaveToFile(*project, seed);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = kor::fuzz::WriteFile(QStringLiteral("projet.ovniv"), kor::fuzz::Bytes(data, size));
    try {
        TOVKORProject project;
        TOVKORProjectFile::LoadFromFile(project, path);
    } catch (const EKORError&) {
        // Refused with its message.
    }
    return 0;
}
