// The number-field rules: reading a typed text, the text left on leaving a field, the key filter
// and pasting, for any text, selection and field rules. None may crash or leave its range.
#include "FuzzEnv.h"
#include "model/EntryRules.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kor::fuzz::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    // The first three bytes choose the rules and the selection; the rest is the field's text.
    TOVNumberFieldRules rules;
    rules.Decimals = data[0] % 8;
    rules.PositiveOnly = data[0] & 0x08;
    rules.FormatValue = data[0] & 0x10;
    rules.Required = data[0] & 0x20;
    if (data[0] & 0x40) {
        rules.MinValue = -1000.0 * data[1];
        rules.MaxValue = 1000.0 * data[2];
    }
    const QLocale locale = (data[0] & 0x80) ? QLocale::c() : QLocale(QLocale::French, QLocale::Canada);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3));
    const int start = text.isEmpty() ? 0 : data[1] % (text.size() + 1);
    const int length = data[2] % (text.size() - start + 1);

    if (const auto number = TOVEntryRules::ParseNumber(text, locale); number && std::isnan(*number))
        __builtin_trap();
    TOVEntryRules::StrToNumber(text, locale);
    const double value = TOVEntryRules::ReadValue(text, rules, locale);
    if (std::isfinite(value) && (value < rules.EffectiveMin() || value > rules.MaxValue))
        __builtin_trap(); // a read value always lies within the field's bounds
    TOVEntryRules::DisplayText(value, rules, locale);
    TOVEntryRules::TextOnLeaving(text, rules, locale);
    TOVEntryRules::AcceptableText(text, locale);
    TOVEntryRules::MaskedValue(text);
    TOVEntryRules::AreaLimitFor(data[1], value);
    for (const QChar typed : text)
        TOVEntryRules::FilterKey(typed, text, start, length, rules, false, locale);
    TOVEntryRules::TextAfterPaste(text, text, start, length, false, locale);
    return 0;
}
