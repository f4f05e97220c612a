#include "ui/SaisieNombre.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>

TSaisieNombre::TSaisieNombre(const QString& objectName, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetValue(0.0);
}

void TSaisieNombre::SetBornes(double minimum, double maximum, int decimals)
{
    m_min = minimum;
    m_max = maximum;
    m_decimals = decimals;
    const double typed = ValeurSaisie();
    SetValue(std::clamp(typed, m_min, std::max(m_min, m_max)));
}

namespace {

// The typed text as a plain decimal: digit groups of any kind of space removed, a comma or a
// point as the decimal separator. Empty when the text is no number.
QString texteDecimal(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QChar(0x00A0)).remove(QChar(0x202F)).remove(QLatin1Char(' '));
    t.replace(QLocale().decimalPoint(), QStringLiteral("."));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression nombre(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return nombre.match(t).hasMatch() ? t : QString();
}

// The decimal text rounded to `decimals` on its own digits (halves away from zero), so that a
// typed 1,005 with two decimals gives 1,01 whatever its nearest binary value.
double arrondiTexte(const QString& t, int decimals)
{
    const bool negatif = t.startsWith(QLatin1Char('-'));
    QString digits = t;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString entier = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    if (entier.isEmpty())
        entier = QStringLiteral("0");
    const bool arrondiHaut = fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5');
    fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    // Beyond 15 significant digits a double cannot hold the value exactly anyway.
    long double echelle = std::pow(10.0L, decimals);
    long double valeur = std::strtold((entier + fraction).toLatin1().constData(), nullptr);
    if (arrondiHaut)
        valeur += 1.0L;
    valeur /= echelle;
    return static_cast<double>(negatif ? -valeur : valeur);
}

} // namespace

double TSaisieNombre::ValeurSaisie() const
{
    const QString t = texteDecimal(text());
    if (t.isEmpty())
        return 0.0;
    const double v = QLocale::c().toDouble(t);
    return std::isfinite(v) ? v : 0.0;
}

double TSaisieNombre::Value() const
{
    const QString t = texteDecimal(text());
    if (t.isEmpty())
        return std::clamp(0.0, m_min, std::max(m_min, m_max));
    return std::clamp(arrondiTexte(t, m_decimals), m_min, std::max(m_min, m_max));
}

void TSaisieNombre::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const double typed = ValeurSaisie();
    if (!m_gardeHorsBornes || (typed >= m_min && typed <= m_max))
        SetValue(Value());
}

void TSaisieNombre::SetValue(double value)
{
    setText(QLocale().toString(value, 'f', m_decimals));
}
