// kor-cli's JSON input: any file is read and turned into a project, or refused with a message
// as kor-cli refuses it (TCliFailure, TCliUsageError, or any std::exception it reports as a failure);
// nothing crashes.
#include "FuzzEnv.h"
#include "cli/CliCommand.h"
#include "cli/ComputeInput.h"
#include "model/Project.h"

#include <exception>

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
    const QString path = kor::fuzz::WriteFile(QStringLiteral("input.json"), kor::fuzz::Bytes(data, size));
    try {
        const QJsonObject input = ReadComputeInput(path);
        BuildComputeProject(input, *app->dialogs);
    } catch (const TCliFailure&) {
        // Refused with its message.
    } catch (const TCliUsageError&) {
    } catch (const std::exception&) {
    }
    return 0;
}
