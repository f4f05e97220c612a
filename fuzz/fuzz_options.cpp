// The configuration-file reader: any file content is read (sections, names, values, booleans)
// without crashing, and what was read is written back and read again unchanged.
#include "FuzzEnv.h"
#include "app/VexaOptions.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kor::fuzz::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TVexaOptions options;
    options.LoadFromData(kor::fuzz::Bytes(data, size));
    TVexaOptions copy;
    for (const QString& section : options.Sections()) {
        for (const QString& name : options.Names(section)) {
            const QString value = options.ReadString(section, name);
            options.ReadBool(section, name);
            if (!options.ValueExists(section, name))
                __builtin_trap();
            copy.WriteString(section, name, value);
            if (copy.ReadString(section, name) != value)
                __builtin_trap();
        }
    }
    return 0;
}
