/*
 * Turns doubles into display text for a QLocale. Every path goes through fixe, which sets or
 * clears the group separator on a copy of the locale, formats with fixed decimals and drops a
 * minus sign left on an all-zero result. Nombre also trims trailing zeros.
 */
#include "model/NumberFormat.h"

#include "app/KORError.h"

#include <cmath>

namespace {

// Drops the minus sign of a text whose digits are all zero ("-0", "-0,000").
QString sansMoinsZero(QString text, const QLocale& locale)
{
    const QString minus = locale.negativeSign();
    if (!text.startsWith(minus))
        return text;
    for (const QChar c : text) {
        if (c.isDigit() && c != QLatin1Char('0'))
            return text;
    }
    // mid skips the whole sign, which a locale may write with more than one character.
    return text.mid(minus.size());
}

QString fixe(double value, int decimals, bool groupe, const QLocale& locale)
{
    // The copy leaves the caller's locale options unchanged.
    QLocale l = locale;
    QLocale::NumberOptions options = l.numberOptions();
    if (groupe)
        options &= ~QLocale::NumberOptions(QLocale::OmitGroupSeparator);
    else
        options |= QLocale::OmitGroupSeparator;
    l.setNumberOptions(options);
    // Qt's fixed notation rounds the exact binary value, an exact half away from zero.
    return sansMoinsZero(l.toString(value, 'f', decimals), l);
}

} // namespace

namespace TOVNumberFormat {

QString Format(double value, TOVNumberPattern pattern, const QLocale& locale)
{
    switch (pattern) {
    case TOVNumberPattern::Entier:
        return fixe(value, 0, true, locale);
    case TOVNumberPattern::Decimal3Groupe:
        return fixe(value, 3, true, locale);
    case TOVNumberPattern::Decimal3:
        return fixe(value, 3, false, locale);
    case TOVNumberPattern::Decimal2Groupe:
        return fixe(value, 2, true, locale);
    }
    // This is reached only for a value outside the four enumerators.
    throw EKORError(QStringLiteral("Format de nombre inconnu."));
}

QString FormatFloat(const QString& pattern, double value, const QLocale& locale)
{
    if (pattern == QLatin1String("#,##0"))
        return Format(value, TOVNumberPattern::Entier, locale);
    if (pattern == QLatin1String("#,0.000"))
        return Format(value, TOVNumberPattern::Decimal3Groupe, locale);
    if (pattern == QLatin1String("0.000"))
        return Format(value, TOVNumberPattern::Decimal3, locale);
    throw EKORError(QStringLiteral("Format de nombre inconnu : %1").arg(pattern));
}

QString Fixe(double value, int decimals, bool grouped, const QLocale& locale)
{
    // A negative decimal count is treated as 0.
    return fixe(value, decimals < 0 ? 0 : decimals, grouped, locale);
}

QString Nombre(double value, int maxDecimals, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // Example with maxDecimals 6: 12.5 becomes "12.500000", trimmed to "12.5", and 3.0 becomes
    // "3.000000", trimmed to "3" without its decimal point (the locale's separators in both
    // cases).
    QString text = fixe(value, maxDecimals, true, locale);
    const QString point = locale.decimalPoint();
    const qsizetype at = text.indexOf(point);
    if (at >= 0) {
        qsizetype end = text.size();
        while (end > at + point.size() && text.at(end - 1) == QLatin1Char('0'))
            --end;
        if (end == at + point.size())
            end = at;
        text.truncate(end);
    }
    return sansMoinsZero(text, locale);
}

} // namespace TOVNumberFormat
