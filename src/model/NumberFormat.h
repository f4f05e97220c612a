#pragma once
// The one formatting helper of displayed numbers: the patterns "#,##0" (whole number with the
// locale's group separator), "#,0.000" (three decimals, grouped), "0.000" (three decimals, not
// grouped) and ",#0.00" (two decimals, grouped: dollars), written with the separators of a QLocale (the default locale unless one is given; the
// program sets it at start-up and tests pin fr_CA). Values are rounded half away from zero on the
// decimal digits the pattern shows, as the number patterns of the original forms do; "-0" is
// never shown. Used by the model, the reports and the user interface.
#include <QLocale>
#include <QString>

enum class TOVNumberPattern
{
    Entier,         // "#,##0"
    Decimal3Groupe, // "#,0.000"
    Decimal3,       // "0.000"
    Decimal2Groupe, // ",#0.00"
};

namespace TOVNumberFormat {

QString Format(double value, TOVNumberPattern pattern, const QLocale& locale = QLocale());
// Same, pattern given by its text ("#,##0", "#,0.000" or "0.000"); another text raises EKORError.
QString FormatFloat(const QString& pattern, double value, const QLocale& locale = QLocale());

inline QString Entier(double value, const QLocale& locale = QLocale())
{
    return Format(value, TOVNumberPattern::Entier, locale);
}
inline QString Decimal3Groupe(double value, const QLocale& locale = QLocale())
{
    return Format(value, TOVNumberPattern::Decimal3Groupe, locale);
}
inline QString Decimal3(double value, const QLocale& locale = QLocale())
{
    return Format(value, TOVNumberPattern::Decimal3, locale);
}
inline QString Decimal2Groupe(double value, const QLocale& locale = QLocale())
{
    return Format(value, TOVNumberPattern::Decimal2Groupe, locale);
}

// A value with `decimals` decimals (rounded half away from zero on its binary value), with the
// locale's group separator when `grouped`: the patterns ",#0.00" (grouped) and "0.00" of any length.
QString Fixe(double value, int decimals, bool grouped, const QLocale& locale = QLocale());

// A real in its shortest exact-enough form (up to `maxDecimals` decimals, trailing zeros dropped),
// grouped, for explanations where the figure matters more than a fixed layout: 0.125 -> "0,125",
// 12500 -> "12 500", -0.1 -> "-0,1".
QString Nombre(double value, int maxDecimals = 6, const QLocale& locale = QLocale());

} // namespace TOVNumberFormat
