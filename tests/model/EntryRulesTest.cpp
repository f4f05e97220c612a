// The rules of the entry fields under the French (Canada) locale: a no-break space groups the thousands
// and the comma separates the decimals.
#include "model/EntryRules.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Every test reads and writes numbers under this locale, so the expected strings below use its
// separators.
const QLocale frCA(QLocale::French, QLocale::Canada);
// No-break space (U+00A0), the group separator of this locale, checked by the first test.
const QString nbsp(QChar(0x00A0));

// Lets expected grouped text be written with '_' in place of the no-break space, which is
// invisible in source. For example, "1_234" becomes "1", then U+00A0, then "234".
QString grouped(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('_'), nbsp);
}

TOVNumberFieldRules rules(int decimals = 0, double min = -1.7e308, double max = 1.7e308, bool positiveOnly = false,
                          bool required = false)
{
    TOVNumberFieldRules r;
    r.Decimals = decimals;
    r.MinValue = min;
    r.MaxValue = max;
    r.PositiveOnly = positiveOnly;
    r.Required = required;
    return r;
}

} // namespace

// Guards the premise of every other test. If this locale's data gave other separators, the later
// cases would fail for that reason alone, and this test says so directly.
TEST(EntryRules, TheLocaleOfTheTestsGroupsWithANoBreakSpace)
{
    EXPECT_EQ(frCA.groupSeparator(), nbsp);
    EXPECT_EQ(frCA.decimalPoint(), QStringLiteral(","));
}

// Both the no-break space and a plain space are read as grouping, outer spaces are trimmed, and a
// comma may open or close the number. The point, exponents and misplaced or doubled signs are
// refused.
TEST(EntryRules, ParsingTakesOnlyNumbersWrittenWithTheLocaleSeparators)
{
    struct Case
    {
        QString Text;
        std::optional<double> Expected;
    };
    const Case cases[] = {
        {grouped("1_234_567"), 1234567.0},
        {QStringLiteral("1 234 567"), 1234567.0},
        {QStringLiteral("  12,5 "), 12.5},
        {QStringLiteral(",5"), 0.5},
        {QStringLiteral("-,5"), -0.5},
        {QStringLiteral("-12"), -12.0},
        {QStringLiteral("12,"), 12.0},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("12a"), std::nullopt},
        {QStringLiteral("1,2,3"), std::nullopt},
        {QStringLiteral("1.5"), std::nullopt}, // "." is no separator of this locale
        {QStringLiteral("1e5"), std::nullopt},
        {QStringLiteral("--1"), std::nullopt},
        {QStringLiteral("1-"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(TOVEntryRules::ParseNumber(c.Text, frCA), c.Expected);
        // StrToNumber gives the parsed value, or 0 where ParseNumber gives nullopt.
        EXPECT_EQ(TOVEntryRules::StrToNumber(c.Text, frCA), c.Expected.value_or(0.0));
    }
}

// Halves go away from zero (2.5 → 3, −0.5 → −1), never to even. Rounding follows the decimal as
// written, so 2.345 and 1.005 round up even though their binary values lie just below the half.
TEST(EntryRules, RoundingTakesHalvesAwayFromZeroOnTheDecimalWritten)
{
    struct Case
    {
        double Value;
        int Decimals;
        double Expected;
    };
    const Case cases[] = {
        {2.345, 2, 2.35}, // its binary value lies just below 2.345
        {3.456, 2, 3.46},    {2.344, 2, 2.34}, {-2.345, 2, -2.35}, {0.5, 0, 1.0},    {-0.5, 0, -1.0}, {2.5, 0, 3.0},
        {1234.5, 0, 1235.0}, {9.995, 2, 10.0}, {1.005, 2, 1.01},   {-0.004, 2, 0.0}, {7.0, 3, 7.0},   {1.25, 1, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Value << " to " << c.Decimals);
        EXPECT_EQ(TOVEntryRules::RoundHalfAwayFromZero(c.Value, c.Decimals), c.Expected);
    }
    // EXPECT_EQ above counts −0.0 equal to 0.0, so only signbit can show that a small negative
    // rounding to zero comes back as +0.
    EXPECT_FALSE(std::signbit(TOVEntryRules::RoundHalfAwayFromZero(-0.004, 2))) << "no -0";
}

// ReadValue parses, bounds, then rounds. "9000" under a maximum of 8 760 gives 8 760, and "-20"
// under positive only gives 0 although the minimum is −100. Unreadable text gives the minimum.
// "12,5" in a whole field rounds to 13.
TEST(EntryRules, ReadingBoundsThenRounds)
{
    struct Case
    {
        const char* Name;
        QString Text;
        TOVNumberFieldRules Rules;
        double Expected;
    };
    const Case cases[] = {
        {"grouped integer", grouped("1_234_567"), rules(), 1234567.0},
        {"above the maximum", QStringLiteral("9000"), rules(0, -1.7e308, 8760), 8760.0},
        {"two decimals", QStringLiteral("2,345"), rules(2), 2.35},
        {"negative under positive only", QStringLiteral("-20"), rules(0, -100, 1.7e308, true), 0.0},
        {"negative allowed", QStringLiteral("-12"), rules(0, -50000000), -12.0},
        {"below the minimum", QStringLiteral("0"), rules(0, 1, 100), 1.0},
        {"unreadable", QStringLiteral("abc"), rules(0, 1, 100), 1.0},
        {"decimals typed in a whole field", QStringLiteral("12,5"), rules(0), 13.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TOVEntryRules::ReadValue(c.Text, c.Rules, frCA), c.Expected);
    }
}

// TextOnLeaving gives what the field shows after the focus leaves it. The text is bounded and
// rounded, padded to the field's decimals, grouped unless FormatValue is false, and an emptied
// field shows its minimum unless the field is required.
TEST(EntryRules, DisplayAndLeavingTheField)
{
    struct Case
    {
        const char* Name;
        QString Text;
        TOVNumberFieldRules Rules;
        QString Shown;
    };
    TOVNumberFieldRules ungrouped = rules();
    ungrouped.FormatValue = false;
    // With KeepBeyondBounds, text outside 0 to 8 760 stays as typed but is still rounded: "9000,4"
    // shows "9 000" and "-12" stays. Within the bounds, leading zeros go ("0012,5" → "13"), and
    // empty or unreadable text becomes "0".
    TOVNumberFieldRules keeps = rules(0, 0, 8760);
    keeps.KeepBeyondBounds = true;
    const Case cases[] = {
        {"digit grouping", QStringLiteral("1234567"), rules(), grouped("1_234_567")},
        {"rounded on leaving", QStringLiteral("3,456"), rules(2), QStringLiteral("3,46")},
        {"decimals completed", QStringLiteral("1234,5"), rules(2), grouped("1_234,50")},
        {"bounded on leaving", QStringLiteral("9000"), rules(0, -1.7e308, 8760), grouped("8_760")},
        {"no grouping", QStringLiteral("1234567"), ungrouped, QStringLiteral("1234567")},
        {"emptied, default minimum", QStringLiteral(""), rules(), QStringLiteral("0")},
        {"emptied, minimum 1", QStringLiteral(" "), rules(0, 1, 100), QStringLiteral("1")},
        {"emptied, required", QStringLiteral(""), rules(0, 1, 100, false, true), QString()},
        {"negative, no -0", QStringLiteral("-0,001"), rules(2, -100), QStringLiteral("0,00")},
        {"kept beyond the maximum", QStringLiteral("9000,4"), keeps, grouped("9_000")},
        {"kept below the minimum", QStringLiteral("-12"), keeps, QStringLiteral("-12")},
        {"kept, within the bounds", QStringLiteral("0012,5"), keeps, QStringLiteral("13")},
        {"kept, emptied", QStringLiteral(""), keeps, QStringLiteral("0")},
        {"kept, unreadable", QStringLiteral("abc"), keeps, QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TOVEntryRules::TextOnLeaving(c.Text, c.Rules, frCA), c.Shown);
    }
    // DisplayText formats a stored value with the same rounding: 2.345 to two decimals shows
    // "2,35".
    EXPECT_EQ(TOVEntryRules::DisplayText(2.345, rules(2), frCA), QStringLiteral("2,35"));
    // A number kept beyond the bounds is still read bounded.
    EXPECT_EQ(TOVEntryRules::ReadValue(QStringLiteral("9000"), keeps, frCA), 8760.0);
}

// FilterKey gets the typed character, the current text, the selection (start and length), the
// rules, the read-only flag and the locale. A selected character counts as replaced, so a second
// comma or minus is accepted over the one it overwrites. The point key is turned into the locale's
// comma.
TEST(EntryRules, KeysAcceptedByANumberField)
{
    struct Case
    {
        const char* Name;
        QChar Typed;
        QString Text;
        int SelectionStart;
        int SelectionLength;
        TOVNumberFieldRules Rules;
        bool ReadOnly;
        bool Accepted;
        QChar Inserted;
    };
    const QChar comma(QLatin1Char(','));
    const QChar minus(QLatin1Char('-'));
    const Case cases[] = {
        {"the point key types the comma", QLatin1Char('.'), QStringLiteral("3"), 1, 0, rules(2), false, true, comma},
        {"a comma in a whole field", comma, QStringLiteral("3"), 1, 0, rules(0), false, false, {}},
        {"a second comma", comma, QStringLiteral("3,4"), 3, 0, rules(2), false, false, {}},
        {"a comma over the selected one", comma, QStringLiteral("3,4"), 1, 1, rules(2), false, true, comma},
        {"a third decimal", QLatin1Char('6'), QStringLiteral("3,45"), 4, 0, rules(2), false, false, {}},
        {"a digit before the comma", QLatin1Char('6'), QStringLiteral("3,45"), 1, 0, rules(2), false, true,
         QLatin1Char('6')},
        {"a decimal over a selected one", QLatin1Char('6'), QStringLiteral("3,45"), 3, 1, rules(2), false, true,
         QLatin1Char('6')},
        {"a second decimal", QLatin1Char('5'), QStringLiteral("3,4"), 3, 0, rules(2), false, true, QLatin1Char('5')},
        {"minus under positive only", minus, QStringLiteral(""), 0, 0, rules(0, -100, 1.7e308, true), false, false, {}},
        {"minus at the start", minus, QStringLiteral("12"), 0, 0, rules(0, -50000000), false, true, minus},
        {"minus inside", minus, QStringLiteral("12"), 1, 0, rules(0, -50000000), false, false, {}},
        {"a second minus", minus, QStringLiteral("-12"), 0, 0, rules(0, -50000000), false, false, {}},
        {"minus over the selected one", minus, QStringLiteral("-12"), 0, 1, rules(0, -50000000), false, true, minus},
        {"a letter", QLatin1Char('a'), QStringLiteral("1"), 1, 0, rules(), false, false, {}},
        {"a space", QLatin1Char(' '), QStringLiteral("1"), 1, 0, rules(), false, false, {}},
        {"a digit in a read-only field", QLatin1Char('1'), QStringLiteral("1"), 1, 0, rules(), true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TOVKeyVerdict verdict =
            TOVEntryRules::FilterKey(c.Typed, c.Text, c.SelectionStart, c.SelectionLength, c.Rules, c.ReadOnly, frCA);
        EXPECT_EQ(verdict.Accepted, c.Accepted);
        // Character is only compared for accepted keys; a refused verdict is not checked for it.
        if (c.Accepted) {
            EXPECT_EQ(verdict.Character, c.Inserted);
        }
    }
}

TEST(EntryRules, ARefusedKeySaysWhy)
{
    struct Case
    {
        const char* Reason;
        QChar Typed;
        const char* Text; // the cursor at its end
        TOVNumberFieldRules Rules;
    };
    const QChar comma(QLatin1Char(','));
    const QChar minus(QLatin1Char('-'));
    // A minimum of 0 refuses the minus just as positive only does, and with the same reason. The
    // plain space and the no-break space are both refused, because the field adds grouping itself.
    const Case cases[] = {
        {"Nombre entier : la virgule n’est pas acceptée", comma, "4500", rules(0)},
        {"Nombre entier : la virgule n’est pas acceptée", QLatin1Char('.'), "4500", rules(0)},
        {"Le nombre a déjà sa virgule", comma, "3,4", rules(2)},
        {"Au plus 1 décimale", QLatin1Char('6'), "3,4", rules(1)},
        {"Au plus 2 décimales", QLatin1Char('6'), "3,45", rules(2)},
        {"Nombre positif", minus, "", rules(0, -100, 1.7e308, true)},
        {"Nombre positif", minus, "", rules(0, 0)},
        {"Le signe « - » se place au début du nombre", minus, "12", rules(0, -50000000)},
        {"Chiffres seulement", QLatin1Char('a'), "1", rules()},
        {"Chiffres seulement : les espaces s’ajoutent d’eux-mêmes", QLatin1Char(' '), "4", rules()},
        {"Chiffres seulement : les espaces s’ajoutent d’eux-mêmes", QChar(0x00A0), "4", rules()},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        SCOPED_TRACE(testing::Message() << "'" << QString(c.Typed).toStdString() << "' after \"" << c.Text << '"');
        const TOVKeyVerdict verdict =
            TOVEntryRules::FilterKey(c.Typed, text, static_cast<int>(text.size()), 0, c.Rules, false, frCA);
        EXPECT_FALSE(verdict.Accepted);
        EXPECT_EQ(verdict.Raison, QString::fromUtf8(c.Reason));
    }
    // A read-only field gives no reason (nothing can be typed there); an accepted key none either.
    EXPECT_EQ(TOVEntryRules::FilterKey(QLatin1Char('1'), QStringLiteral("1"), 1, 0, rules(), true, frCA).Raison,
              QString());
    EXPECT_EQ(TOVEntryRules::FilterKey(QLatin1Char('1'), QStringLiteral("1"), 1, 0, rules(), false, frCA).Raison,
              QString());
}

// TextAfterPaste returns the field's text with the paste inserted at the selection, or nullopt if
// the result is not a number. A point becomes the comma, outer whitespace and line feeds are
// trimmed, an inner plain space is kept, and "00" pasted inside "15" gives "1005".
TEST(EntryRules, APasteMustLeaveANumber)
{
    struct Case
    {
        const char* Name;
        QString Pasted;
        QString Text;
        int SelectionStart;
        int SelectionLength;
        std::optional<QString> Result;
    };
    const Case cases[] = {
        {"letters", QStringLiteral("abc"), QStringLiteral("12"), 2, 0, std::nullopt},
        {"letters over everything", QStringLiteral("douze"), QStringLiteral("12"), 0, 2, std::nullopt},
        {"a decimal number", QStringLiteral("3,456"), QString(), 0, 0, QStringLiteral("3,456")},
        {"a point read as the comma", QStringLiteral("3.456"), QString(), 0, 0, QStringLiteral("3,456")},
        {"grouped, with a line feed", QStringLiteral(" 1 234\n"), QString(), 0, 0, QStringLiteral("1 234")},
        {"digits inside", QStringLiteral("00"), QStringLiteral("15"), 1, 0, QStringLiteral("1005")},
        {"a negative number", QStringLiteral("-20"), QString(), 0, 0, QStringLiteral("-20")},
        {"a second comma", QStringLiteral(",5"), QStringLiteral("1,2"), 3, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TOVEntryRules::TextAfterPaste(c.Pasted, c.Text, c.SelectionStart, c.SelectionLength, false, frCA),
                  c.Result);
    }
    // With the fifth argument true, even a single digit pasted into an empty field gives nullopt.
    EXPECT_EQ(TOVEntryRules::TextAfterPaste(QStringLiteral("1"), QString(), 0, 0, true, frCA), std::nullopt);
}

// A mask text made only of literal characters, such as "-" or " ", reads as empty. Any text
// holding a real character comes back unchanged, trailing literal included ("AB-").
TEST(EntryRules, AMaskedFieldWithOnlyItsLiteralsIsEmpty)
{
    EXPECT_EQ(TOVEntryRules::MaskedValue(QStringLiteral("-")), QString());
    EXPECT_EQ(TOVEntryRules::MaskedValue(QStringLiteral(" ")), QString());
    EXPECT_EQ(TOVEntryRules::MaskedValue(QStringLiteral("ABC1-2345")), QStringLiteral("ABC1-2345"));
    EXPECT_EQ(TOVEntryRules::MaskedValue(QStringLiteral("H2X 1Y4")), QStringLiteral("H2X 1Y4"));
    EXPECT_EQ(TOVEntryRules::MaskedValue(QStringLiteral("AB-")), QStringLiteral("AB-"));
}

// Programme 2 caps the area at 9 999 once it reaches 10 000. Programme 3 sets a floor of 10 000
// under 10 000. A zero area has no limit in either, and programme 1 has none at all.
TEST(EntryRules, AreaLimitOfEachProgramme)
{
    struct Case
    {
        std::uint8_t Programme;
        double Area;
        std::optional<double> Limit;
    };
    const Case cases[] = {
        {2, 9999, std::nullopt}, {2, 10000, 9999.0},       {2, 250000, 9999.0},      {2, 0, std::nullopt},
        {3, 9999, 10000.0},      {3, 1, 10000.0},          {3, 10000, std::nullopt}, {3, 0, std::nullopt},
        {1, 50, std::nullopt},   {1, 20000, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "programme " << int(c.Programme) << ", " << c.Area << " m2");
        EXPECT_EQ(TOVEntryRules::AreaLimitFor(c.Programme, c.Area), c.Limit);
    }
}

// The notice gives the limit that was passed, with the thousands grouped and a no-break space
// before "m²". An area within the limit gets no notice.
TEST(EntryRules, TheAreaWarningStatesTheLimitPassed)
{
    const QString nb(QChar(0x00A0));
    EXPECT_EQ(TOVEntryRules::AreaLimitNotice(2, 12000, frCA),
              QStringLiteral("Maximum : 9") + nb + QStringLiteral("999") + nb + QStringLiteral("m²"));
    EXPECT_EQ(TOVEntryRules::AreaLimitNotice(3, 800, frCA),
              QStringLiteral("Minimum : 10") + nb + QStringLiteral("000") + nb + QStringLiteral("m²"));
    EXPECT_EQ(TOVEntryRules::AreaLimitNotice(2, 800, frCA), std::nullopt);
}

// An empty set gives coNormal. coFreezed wins over coComputed and coHidden over coNotUsed. A set
// of only coError and coUndefined also falls back to coNormal.
TEST(EntryRules, OptionInForceOfASet)
{
    using O = TOVControlOption;
    EXPECT_EQ(TOVEntryRules::OptionInForce({}), O::coNormal);
    EXPECT_EQ(TOVEntryRules::OptionInForce({O::coComputed}), O::coComputed);
    EXPECT_EQ(TOVEntryRules::OptionInForce({O::coComputed, O::coFreezed}), O::coFreezed);
    EXPECT_EQ(TOVEntryRules::OptionInForce({O::coNotUsed, O::coHidden}), O::coHidden);
    EXPECT_EQ(TOVEntryRules::OptionInForce({O::coError, O::coUndefined}), O::coNormal);
    // A computed field cannot be edited, and a deleted one is not shown.
    EXPECT_FALSE(TOVEntryRules::OptionEditable(O::coComputed));
    EXPECT_FALSE(TOVEntryRules::OptionShows(O::coDeleted));
}
