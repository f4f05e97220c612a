/*
 * Reads, bounds, rounds and shows the text of number fields by the locale's rules, and judges keys
 * and pastes while the user types. withoutSeparators and ParseNumber turn a localized text into an
 * ASCII number that std::from_chars reads; ReadValue parses, then applies Bound, then
 * RoundHalfAwayFromZero, and DisplayText and TextOnLeaving format the result back through
 * TOVNumberFormat. FilterKey and AcceptableText accept unfinished forms such as a lone "-" that
 * ParseNumber refuses. The display-option and floor-area helpers are separate from this number
 * path.
 */
#include "model/EntryRules.h"

#include "model/NumberFormat.h"
#include "model/Site.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

QChar decimalSeparator(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    // A locale with no decimal point falls back to '.'; a missing group separator is a null QChar,
    // which the callers check for or which never equals a typed character.
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QChar groupSeparator(const QLocale& locale)
{
    const QString group = locale.groupSeparator();
    return group.isEmpty() ? QChar() : group.at(0);
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text without the locale's group separators and without any space.
QString withoutSeparators(const QString& text, const QLocale& locale)
{
    const QChar group = groupSeparator(locale);
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace() || (!group.isNull() && c == group))
            continue;
        out += c;
    }
    return out;
}

std::optional<double> fromAscii(const std::string& text)
{
    double value = 0.0;
    // from_chars is locale-independent and needs "." as the decimal point; the whole text must be
    // used, and an out-of-range value gives an error, so both give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double TOVNumberFieldRules::EffectiveMin() const
{
    return PositiveOnly ? std::max(MinValue, 0.0) : MinValue;
}

namespace TOVEntryRules {

std::optional<double> ParseNumber(const QString& text, const QLocale& locale)
{
    // Example in a French locale: "  1 234,50 " becomes "1234,50", then the ASCII text "1234.50",
    // which reads 1234.5.
    const QString compact = withoutSeparators(text.trimmed(), locale);
    if (compact.isEmpty())
        return std::nullopt;
    const QChar point = decimalSeparator(locale);
    std::string ascii;
    qsizetype i = 0;
    if (compact.at(0) == QLatin1Char('-')) {
        ascii += '-';
        i = 1;
    }
    // ",5" becomes "0.5" and "-,5" becomes "-0.5", so a digit always follows the sign.
    if (i < compact.size() && compact.at(i) == point)
        ascii += '0';
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < compact.size(); ++i) {
        const QChar c = compact.at(i);
        if (isAsciiDigit(c)) {
            ascii += static_cast<char>(c.unicode());
            seenDigit = true;
        } else if (c == point && !seenPoint) {
            ascii += '.';
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    // Only "-" reaches this point with neither flag set; "-," already has its "0" and reads as -0.
    if (!seenDigit && !seenPoint)
        return std::nullopt; // a lone "-"
    // "12," becomes "12.0".
    if (ascii.back() == '.')
        ascii += '0';
    return fromAscii(ascii);
}

double StrToNumber(const QString& text, const QLocale& locale)
{
    return ParseNumber(text, locale).value_or(0.0);
}

double RoundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0)
        return value;
    // The shortest fixed writing that reads back as the same value: the decimal the user typed.
    char buffer[400];
    // Without a precision, to_chars writes the shortest text that reads back as the same double;
    // the fixed format avoids an exponent, and 400 chars hold the largest double's 309 integer
    // digits.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return value;
    std::string text(buffer, end);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const std::size_t point = text.find('.');
    // A value that already has `decimals` digits or fewer comes back unchanged.
    if (point == std::string::npos || text.size() - point - 1 <= static_cast<std::size_t>(decimals))
        return value;
    // Only the first dropped digit decides: for 2.345 to 2 decimals the text is "2.345", the digit
    // is '5', so "234" becomes "235", read as 2.35.
    const bool up = text[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(decimals));
    if (up) {
        std::size_t k = digits.size();
        // The carry runs leftward: 9.96 to 1 decimal gives "99", then "00" with a leading "1", so
        // "100" with an integer length of 2, "10.0", 10.
        while (k > 0) {
            --k;
            if (digits[k] == '9') {
                digits[k] = '0';
                if (k == 0)
                    digits.insert(digits.begin(), '1');
            } else {
                ++digits[k];
                break;
            }
        }
    }
    const std::size_t intLength = digits.size() - static_cast<std::size_t>(decimals);
    std::string rounded = (negative ? "-" : "") + digits.substr(0, intLength);
    if (decimals > 0)
        rounded += '.' + digits.substr(intLength);
    const double result = fromAscii(rounded).value_or(value);
    // -0.4 to 0 decimals gives the text "-0", which reads as -0.0; it equals 0.0 and is returned
    // as +0.
    return result == 0.0 ? 0.0 : result; // no "-0"
}

double Bound(double value, const TOVNumberFieldRules& rules)
{
    return std::min(std::max(value, rules.EffectiveMin()), rules.MaxValue);
}

double ReadValue(const QString& text, const TOVNumberFieldRules& rules, const QLocale& locale)
{
    // An unreadable text reads 0, then is bounded: under a minimum of 5, "abc" reads 5.
    return RoundHalfAwayFromZero(Bound(StrToNumber(text, locale), rules), rules.Decimals);
}

QString DisplayText(double value, const TOVNumberFieldRules& rules, const QLocale& locale)
{
    const int decimals = std::max(rules.Decimals, 0);
    // Rounding before formatting makes the shown digits the ones ReadValue keeps.
    return TOVNumberFormat::Fixe(RoundHalfAwayFromZero(value, decimals), decimals, rules.FormatValue, locale);
}

QString TextOnLeaving(const QString& text, const TOVNumberFieldRules& rules, const QLocale& locale)
{
    if (text.trimmed().isEmpty())
        return rules.Required ? QString() : DisplayText(std::max(rules.EffectiveMin(), 0.0), rules, locale);
    // Under HoraireAnnuel, "9000" stays 9 000 instead of being bounded to 8 760, so its page can
    // warn about it.
    if (rules.KeepBeyondBounds) {
        const std::optional<double> typed = ParseNumber(text, locale);
        if (typed && Bound(*typed, rules) != *typed)
            return DisplayText(*typed, rules, locale);
    }
    return DisplayText(ReadValue(text, rules, locale), rules, locale);
}

TOVKeyVerdict FilterKey(QChar typed, const QString& text, int selectionStart, int selectionLength,
                        const TOVNumberFieldRules& rules, bool readOnly, const QLocale& locale)
{
    namespace T = TOVEntryTexts;
    const QChar point = decimalSeparator(locale);
    // The '.' key, such as the keypad's, gives the French ',' in a French locale.
    const QChar c = typed == QLatin1Char('.') ? point : typed;
    auto refused = [&](const QString& raison) { return TOVKeyVerdict{false, c, raison}; };
    if (readOnly)
        return refused(QString());
    const bool isPoint = c == point;
    const bool isMinus = c == QLatin1Char('-');
    const bool isDigit = isAsciiDigit(c);
    if (isPoint && rules.Decimals <= 0)
        return refused(T::VirguleRefusee);
    if (isMinus && rules.EffectiveMin() >= 0)
        return refused(T::NombrePositif);
    // A space or the group separator gets the hint that grouping is added on its own.
    if (!(isDigit || isPoint || isMinus))
        return refused(c.isSpace() || c == groupSeparator(locale) ? T::EspacesAutomatiques : T::ChiffresSeulement);

    const int selectionEnd = selectionStart + selectionLength;
    // A character under the selection is about to be replaced, so a point or sign there does not
    // block the key.
    auto covered = [&](qsizetype index) { return index >= selectionStart && index < selectionEnd; };
    const qsizetype pointAt = text.indexOf(point);
    if (isPoint && pointAt >= 0 && !covered(pointAt))
        return refused(T::UneSeuleVirgule);
    if (isMinus && (selectionStart != 0 || (text.startsWith(QLatin1Char('-')) && !covered(0))))
        return refused(T::SigneAuDebut);
    // Example with 2 decimals: in "3,14" with the caret at 4, two decimals are already there, so a
    // digit is refused; digits before the point are still accepted.
    if (isDigit && pointAt >= 0 && selectionLength == 0 && selectionStart > pointAt &&
        text.size() - pointAt - 1 >= rules.Decimals)
        return refused(rules.Decimals == 1 ? T::UneDecimale : T::DecimalesMax.arg(rules.Decimals));
    return TOVKeyVerdict{true, c, QString()};
}

std::optional<QString> AcceptableText(const QString& text, const QLocale& locale)
{
    const QChar point = decimalSeparator(locale);
    QString result = text;
    // '.' is not replaced where it is the locale's group separator: there it is stripped as
    // grouping.
    if (point != QLatin1Char('.') && groupSeparator(locale) != QLatin1Char('.'))
        result.replace(QLatin1Char('.'), point);
    const QString compact = withoutSeparators(result, locale);
    // These unfinished forms are let through as they are, though ParseNumber would refuse them.
    if (compact.isEmpty() || compact == QStringLiteral("-") || compact == QString(point) ||
        compact == QStringLiteral("-") + point)
        return result;
    if (!ParseNumber(result, locale))
        return std::nullopt;
    return result;
}

std::optional<QString> TextAfterPaste(const QString& pasted, const QString& text, int selectionStart,
                                      int selectionLength, bool readOnly, const QLocale& locale)
{
    if (readOnly)
        return std::nullopt;
    // The pasted text loses its surrounding blanks and replaces the selection; the whole result is
    // judged, not the pasted text alone.
    return AcceptableText(text.left(selectionStart) + pasted.trimmed() + text.mid(selectionStart + selectionLength),
                          locale);
}

TOVControlOption OptionInForce(const TOVControlOptions& options)
{
    // The list order sets precedence: a set holding both coHidden and coComputed counts as
    // coHidden; a set holding only coError, coUndefined or coInexistant gives coNormal.
    for (TOVControlOption option :
         {TOVControlOption::coDeleted, TOVControlOption::coHidden, TOVControlOption::coNotUsed,
          TOVControlOption::coFreezed, TOVControlOption::coPrescribed, TOVControlOption::coComputed,
          TOVControlOption::coToBeCompute})
        if (options.count(option) > 0)
            return option;
    return TOVControlOption::coNormal;
}

bool OptionShows(TOVControlOption option)
{
    return option != TOVControlOption::coInexistant && option != TOVControlOption::coDeleted &&
           option != TOVControlOption::coHidden;
}

bool OptionEditable(TOVControlOption option)
{
    return option == TOVControlOption::coNormal;
}

QString MaskedValue(const QString& text)
{
    // A mask's literals alone, such as "-" or " ", hold no letter or digit and give an empty
    // value.
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            return text.trimmed();
    return QString();
}

std::optional<double> AreaLimitFor(std::uint8_t programme, double area)
{
    if (area <= 0.0)
        return std::nullopt;
    // Under code 2, an area at or above the limit is brought to one square metre below it; under
    // code 3, an area below it is raised to the limit.
    if (programme == ProgrammeOE_Presc && area >= TOVKORSite::SuperficieLimite)
        return TOVKORSite::SuperficieLimite - 1.0;
    if (programme == ProgrammeOE_SurM && area < TOVKORSite::SuperficieLimite)
        return TOVKORSite::SuperficieLimite;
    return std::nullopt;
}

std::optional<QString> AreaLimitNotice(std::uint8_t programme, double area, const QLocale& locale)
{
    const std::optional<double> limit = AreaLimitFor(programme, area);
    if (!limit)
        return std::nullopt;
    const QString text = TOVNumberFormat::Fixe(*limit, 0, true, locale) + QChar(0x00A0) + QStringLiteral("m²");
    // A limit below the area entered is a maximum; one above it is a minimum.
    return (*limit < area ? TOVEntryTexts::Maximum : TOVEntryTexts::Minimum).arg(text);
}

} // namespace TOVEntryRules
