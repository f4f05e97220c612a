#pragma once
// The entry controls of the building fields and of the measure editor: a text field TOVdxEdit, a number
// field TOVdxEditNumber derived from it, and a label TOVLabel. They only apply the rules of
// model/EntryRules (parsing, bounds, rounding, display, keys accepted, display option in force): a
// refused key or paste beeps and leaves the text as it was; leaving a changed field shows its value again
// in the display format. A field paired with its label (SetLabel) takes the label's text as its
// accessible name and turns the label red while it is required and empty.
#include "model/EntryRules.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <functional>

class TOVLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TOVLabel(const QString& text = {}, QWidget* parent = nullptr);

    const TOVControlOptions& ControlOptions() const { return FControlOptions; }
    void SetControlOptions(const TOVControlOptions& options);
    void SetControlOption(TOVControlOption option, bool on);

    // Drawn in `SignalColor` (red by default) while set, under the normal option.
    bool Required() const { return FRequired; }
    void SetRequired(bool required);
    void SetSignalColor(const QColor& color);

private:
    void applyOption();

    TOVControlOptions FControlOptions;
    bool FRequired = false;
    QColor FSignalColor = Qt::red;
    bool m_hiddenByOption = false;
    bool m_disabledByOption = false;
};

class TOVdxEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TOVdxEdit(QWidget* parent = nullptr);

    const TOVControlOptions& ControlOptions() const { return FControlOptions; }
    void SetControlOptions(const TOVControlOptions& options);
    void SetControlOption(TOVControlOption option, bool on);
    void SetControlOptionComputed(bool on) { SetControlOption(TOVControlOption::coComputed, on); }
    TOVControlOption OptionInForce() const { return TOVEntryRules::OptionInForce(FControlOptions); }

    bool Required() const { return FRequired; }
    void SetRequired(bool required);
    void SetSignalRequiredColor(const QColor& color);

    // The label of the field: its buddy, the source of the field's accessible name, and the label that
    // signals a required field left empty.
    void SetLabel(TOVLabel* label, const QString& accessibleName = {});
    TOVLabel* Label() const { return m_label; }

    // The value the field holds as text: for a masked field, empty when only the mask's literals show.
    QString Value() const { return TOVEntryRules::MaskedValue(text()); }
    // True when the user changed the text since it was last set by the program.
    bool IsModified() const { return m_userModified; }
    void ClearModified() { m_userModified = false; }
    // Counts the text as changed by the user (a value the program puts in on the user's behalf).
    void MarkModified() { m_userModified = true; }
    // Sets the text as the program's value (not a user change).
    void SetText(const QString& value);

signals:
    // The user left the field after changing its text (the value is shown again before).
    void editValueChanged();
    // A typed key or a paste was refused (after the beep and the reason shown at the field).
    void keyRefused();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // What leaving a changed field does to its text.
    virtual void leaveField() {}
    virtual void applyOption();
    // Shows a text and keeps the user's change, if any, a change.
    void ShowText(const QString& value);
    // Beeps and, when there is a reason, says it in a tooltip at the field: a beep alone is silent
    // on many desktops.
    void refuseKey(const QString& raison = QString());
    // A key of the keyboard is down: a reason is then shown when it is released, since a key
    // release hides tooltips.
    // A key goes down: the reason a previous key was refused goes away.
    void keyDown();
    void keyReleaseEvent(QKeyEvent* event) override;
    void updateRequiredLabel();

private:
    TOVControlOptions FControlOptions;
    bool FRequired = false;
    QColor FSignalRequiredColor = Qt::red;
    QPointer<TOVLabel> m_label;
    QString m_textAtEntry;
    bool m_userModified = false;
    bool m_keyDown = false;
    QString m_pendingReason;
    bool m_hiddenByOption = false;
    bool m_disabledByOption = false;
};

class TOVdxEditNumber : public TOVdxEdit
{
    Q_OBJECT
public:
    explicit TOVdxEditNumber(QWidget* parent = nullptr);

    TOVNumberFieldRules Rules() const;

    // The text read, bounded and rounded (0 bounded when the text is empty or unreadable).
    double Value() const;
    // The number the text holds before bounds and rounding (0 when empty or unreadable).
    double TypedValue() const { return TOVEntryRules::StrToNumber(text(), locale()); }
    // Stores x bounded and shows it rounded in the display format.
    void SetValue(double x);
    // The field holds no text (a required field left empty stays so).
    bool IsEmpty() const { return text().trimmed().isEmpty(); }

    int Decimals() const { return m_rules.Decimals; }
    void SetDecimals(int decimals);
    double MinValue() const { return m_rules.MinValue; }
    // A minimum above the current value (or a maximum below it) sets the value to that bound.
    void SetMinValue(double value);
    double MaxValue() const { return m_rules.MaxValue; }
    void SetMaxValue(double value);
    // Bounds and decimals at once (those of the measure being entered): the value is shown again
    // bounded and rounded, with a single change of the text.
    void SetRange(double minValue, double maxValue, int decimals);
    bool KeepBeyondBounds() const { return m_rules.KeepBeyondBounds; }
    void SetKeepBeyondBounds(bool on) { m_rules.KeepBeyondBounds = on; }
    bool PositiveOnly() const { return m_rules.PositiveOnly; }
    void SetPositiveOnly(bool on);
    bool FormatValue() const { return m_rules.FormatValue; }
    void SetFormatValue(bool on);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void leaveField() override;

private:
    // Shows the value read again (bounded, rounded, in the display format); an empty field stays so.
    void reshow();
    // Shows the nearest bound when the number shown lies beyond the bounds.
    void rebound();

    TOVNumberFieldRules m_rules;
};
