#pragma once
// TSaisieNombre: a number field of the measure editor. It shows its value with digit grouping in
// the user's locale and reads the typed text back bounded to its minimum and maximum and rounded
// to its decimals, so that the editor's rules always receive a value within the field's bounds.
#include <QLineEdit>

class TSaisieNombre : public QLineEdit
{
    Q_OBJECT
public:
    explicit TSaisieNombre(const QString& objectName, QWidget* parent = nullptr);

    // Sets the bounds and decimals; a value outside the new bounds moves to the nearest one.
    void SetBornes(double minimum, double maximum, int decimals);
    double Minimum() const { return m_min; }
    double Maximum() const { return m_max; }
    int Decimals() const { return m_decimals; }

    // The typed number before bounds (0 when the text is no number).
    double ValeurSaisie() const;
    // The value the editor uses: bounded, then rounded to the decimals (halves away from zero).
    double Value() const;
    void SetValue(double value);
    // Whether a number typed beyond the bounds stays shown as typed when the field is left (the
    // hours field warns about it instead); otherwise the field shows the value it reads.
    void SetGardeHorsBornes(bool garde) { m_gardeHorsBornes = garde; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    double m_min = -1.7e308;
    double m_max = 1.7e308;
    int m_decimals = 0;
    bool m_gardeHorsBornes = false;
};
