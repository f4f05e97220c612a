#pragma once
// Small enumerations shared by the application shell and the layers above it.
#include <cstdint>

// Language of the framework (what the user's locale asks for).
enum class TVexaLangue
{
    FR,
    EN
};

// Language as the company's own windows name it.
enum class TOVLanguage
{
    lgFrench,
    lgEnglish
};

// Units of the user interface. The model never converts between them; only the mode is kept.
enum class TOVMeasuringUnitsMode
{
    Imperial,
    Metric
};

// How the running version compares with the latest published one.
enum class TVexaVersionDelta
{
    Unknown,
    MajorOutOfDate,
    MinorOutOfDate,
    ReleaseOutOfDate,
    BuildOutOfDate,
    UpToDate,
    MoreRecent
};
