#include "ui/SaisieNombre.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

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

double TSaisieNombre::ValeurSaisie() const
{
    QString texte = text().trimmed();
    // Digit groups may be typed or shown with spaces of any kind.
    texte.remove(QChar(0x00A0)).remove(QChar(0x202F)).remove(QLatin1Char(' '));
    const QLocale locale;
    bool ok = false;
    double v = locale.toDouble(texte, &ok);
    if (!ok) {
        // A point is accepted as the decimal separator too.
        v = QLocale::c().toDouble(texte, &ok);
    }
    return ok && std::isfinite(v) ? v : 0.0;
}

double TSaisieNombre::Value() const
{
    const double v = std::clamp(ValeurSaisie(), m_min, std::max(m_min, m_max));
    const double echelle = std::pow(10.0, m_decimals);
    return std::round(v * echelle) / echelle;
}

void TSaisieNombre::SetValue(double value)
{
    setText(QLocale().toString(value, 'f', m_decimals));
}
