// The command-line reader: any arguments (one per line of the input) give switches, values and
// parameters without crashing, and every argument is kept as one or the other or ignored.
#include "FuzzEnv.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kor::fuzz::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList args = QString::fromUtf8(kor::fuzz::Bytes(data, size)).split(QLatin1Char('\n'));
    const TVexaCommandLine line = ParseCommandLine(args);
    if (line.Params.size() > args.size())
        __builtin_trap();
    for (const QString& name : line.Options.Names(TVexaOptions::SectionSwitches)) {
        line.Options.Switch(name);
        line.Options.Value(name);
    }
    for (const QString& param : line.Params)
        ResolveUserPath(QStringLiteral("/tmp"), param);
    return 0;
}
