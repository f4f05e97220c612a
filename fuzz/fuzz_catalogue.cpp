// The catalogue loader fed with damaged catalogue databases: each is loaded or refused with the
// loader's message, never a crash. The fuzz build reads catalogues in clear (KOR_FUZZ_PLAINTEXT_FILES).
//
// With KOR_FUZZ_WRITE_SEED=<file> the program writes instead the sample catalogue (the seed of
// fuzz/corpus/fuzz_catalogue) and stops.
#include "FuzzEnv.h"
#include "app/KORError.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/Database.h"

#include <cstdlib>

#ifndef KOR_FUZZ_PLAINTEXT_FILES
#error "fuzz_catalogue needs the plaintext files of the fuzz build"
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kor::fuzz::StartQt(argc, argv);
    const QString seed = qEnvironmentVariable("KOR_FUZZ_WRITE_SEED");
    if (!seed.isEmpty()) {
        kor::fuzz::BuildSampleCatalogue(seed, kor::fuzz::CataloguePassword);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = kor::fuzz::WriteFile(QStringLiteral("KORData.sdb"), kor::fuzz::Bytes(data, size));
    try {
        TOVDatabase db(path, kor::fuzz::CataloguePassword, TOVDatabase::OpenMode::ReadOnly);
        TOVKORCatalogue catalogue;
        LoadCatalogue(db, catalogue);
    } catch (const EKORError&) {
        // Refused with its message.
    }
    return 0;
}
