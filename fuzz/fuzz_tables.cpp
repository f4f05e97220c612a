// The readers of tables of buildings and the import rules: any bytes, read as an .xlsx, an .ods or a
// .csv (the first byte chooses), then imported under one of the three programmes, are read or refused
// with the system's message (EKORError); nothing crashes, hangs or takes unbounded memory. A project is
// made only when nothing was refused.
#include "FuzzEnv.h"
#include "app/KORError.h"
#include "model/Project.h"
#include "tables/BuildingImport.h"
#include "tables/TableReader.h"

namespace {
kor::fuzz::App* app = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kor::fuzz::StartQt(argc, argv);
    app = new kor::fuzz::App; // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto genre = static_cast<TTableReader::Genre>(data[0] % 3);
    const TOVProgramme programme = static_cast<TOVProgramme>(1 + (data[0] >> 2) % 3);
    try {
        const TTableWorkbook workbook =
            TTableReader::Lire(kor::fuzz::Bytes(data + 1, size - 1), genre, QStringLiteral("fuzz"));
        const TImportBatiments resultat = ImporterBatiments(workbook, programme, QString());
        if (resultat.Projet && !resultat.Refus.empty())
            __builtin_trap(); // a project is made only when nothing was refused
        if (resultat.Projet && resultat.Projet->SiteCount() > 100)
            __builtin_trap();
    } catch (const EKORError&) {
        // Refused with its message.
    }
    return 0;
}
