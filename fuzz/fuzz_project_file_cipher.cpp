// The project loader fed with encrypted project files whose decrypted pages the fuzzer mutates,
// database header included: the input is the pages as SQLite reads them, encrypted again here with
// valid page authentication, so that every mutation passes the cipher's checks and reaches the
// checks of the opening and SQLite, as a hostile file would. Each file is loaded or refused with a
// message, never a crash.
//
// With KOR_FUZZ_WRITE_SEEDS=<folder> the program writes instead, into that folder, the decrypted
// pages of the projects of data/examples (the seeds of fuzz/corpus/fuzz_project_file_cipher) and
// stops.
#include "FuzzEnv.h"
#include "app/KORError.h"
#include "catalogue/ClearFiles.h"
#include "cli/ComputeInput.h"
#include "model/Project.h"
#include "storage/ProjectFile.h"
#include "support/CipherImage.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

#ifndef KOR_FUZZ_PLAINTEXT_FILES
#error "fuzz_project_file_cipher is a program of the fuzz build"
#endif

namespace {

kor::fuzz::App* app = nullptr;
KORCipherPage::Keys keys;

void writeSeeds(const QString& folder)
{
    const QDir examples(kor::test::SourcePath("data/examples"));
    for (const QFileInfo& input : examples.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        const auto project = BuildComputeProject(ReadComputeInput(input.filePath()), *app->dialogs);
        const QString file = kor::fuzz::Folder().file(input.completeBaseName() + QStringLiteral(".ovniv"));
        TOVKORProjectFile::SaveToFile(*project, file);
        QFile saved(file);
        if (!saved.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file));
        const auto image = kor::test::DecryptFile(saved.readAll(), KORApp().DBPassword());
        if (!image)
            qFatal("cannot decrypt %s", qPrintable(file));
        QFile seed(QDir(folder).filePath(input.completeBaseName()));
        if (!seed.open(QIODevice::WriteOnly | QIODevice::Truncate) || seed.write(image->Pages) != image->Pages.size())
            qFatal("cannot write the seed of %s", qPrintable(input.fileName()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kor::fuzz::StartQt(argc, argv);
    SetDatabaseFilesInClear(false); // encrypted, as in the program
    app = new kor::fuzz::App;            // lives for the whole run
    const QString seeds = qEnvironmentVariable("KOR_FUZZ_WRITE_SEEDS");
    if (!seeds.isEmpty()) {
        writeSeeds(seeds);
        std::exit(0);
    }
    keys = KORCipherPage::DeriveKeys(KORApp().DBPassword().toUtf8(), QByteArray("fuzz-salt-16byte"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The files of the program are small; longer inputs only slow the run down.
    if (size > 256 * 1024)
        return 0;
    const QByteArray file = kor::test::EncryptImage(keys, kor::fuzz::Bytes(data, size));
    const QString path = kor::fuzz::WriteFile(QStringLiteral("projet.ovniv"), file);
    try {
        TOVKORProject project;
        TOVKORProjectFile::LoadFromFile(project, path);
    } catch (const EKORError&) {
        // Refused with its message.
    }
    return 0;
}
