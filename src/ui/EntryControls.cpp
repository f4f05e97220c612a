/*
 * Implements the label, text field and number field, all of which leave parsing, bounds, display
 * and key verdicts to TOVEntryRules. Each change of control options goes through OptionInForce,
 * which decides visibility, palette, enabled state, read-only state and frame. The number field
 * checks a single typed character with FilterKey and checks every other text change through a
 * validator. A refusal beeps and shows its reason in a tooltip, which waits until the key is
 * released if one is down. Leaving a field whose text changed since focus-in calls leaveField and
 * then emits editValueChanged. A paired label's required colour follows the field's emptiness on
 * every text change.
 */
#include "ui/EntryControls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QToolTip>
#include <QValidator>

#include <utility>

namespace {

// Keeps out of a number field any text that is not a number, whatever brought it in (a paste from the
// keyboard, the context menu, the mouse or a drop): the field keeps its previous text, beeps and
// says why.
class TNumberTextValidator : public QValidator
{
public:
    // Parented to the field, so it is deleted with it; `refuse` runs on every rejected input.
    TNumberTextValidator(TOVdxEdit* field, std::function<void()> refuse)
        : QValidator(field), m_refuse(std::move(refuse))
    {
    }

    State validate(QString& input, int&) const override
    {
        // QLineEdit calls this for every change, whatever its source, and the change is dropped
        // when Invalid is returned. AcceptableText may rewrite the text, and the rewritten form is
        // what the field receives.
        const std::optional<QString> accepted = TOVEntryRules::AcceptableText(input, locale());
        if (!accepted) {
            m_refuse();
            return Invalid;
        }
        input = *accepted;
        return Acceptable;
    }

private:
    std::function<void()> m_refuse;
};

QColor hotLight(const QWidget* w)
{
    // The active Link colour marks the text of prescribed and computed fields.
    return w->palette().color(QPalette::Active, QPalette::Link);
}

QColor inactiveCaptionText(const QWidget* w)
{
    // The disabled WindowText colour greys out frozen fields.
    return w->palette().color(QPalette::Disabled, QPalette::WindowText);
}

void setOption(TOVControlOptions& options, TOVControlOption option, bool on)
{
    if (on)
        options.insert(option);
    else
        options.erase(option);
}

// Hides the widget under an option that hides it and shows it again after; false while hidden.
// Only undoes what the option did: a widget the page hid stays hidden.
bool showByOption(QWidget* widget, TOVControlOption option, bool& hiddenByOption)
{
    if (!TOVEntryRules::OptionShows(option)) {
        hiddenByOption = true;
        widget->hide();
        return false;
    }
    if (hiddenByOption) {
        hiddenByOption = false;
        widget->show();
    }
    return true;
}

// Disables the widget under the not-used option; a widget the page disabled stays disabled.
void enableByOption(QWidget* widget, TOVControlOption option, bool& disabledByOption)
{
    // The flag records whether this function did the disabling, so setEnabled runs only when the
    // not-used verdict flips. With the flag false and a normal option nothing happens, so a widget
    // disabled elsewhere is left as it is.
    const bool notUsed = option == TOVControlOption::coNotUsed;
    if (notUsed == disabledByOption)
        return;
    disabledByOption = notUsed;
    widget->setEnabled(!notUsed);
}

} // namespace

// --- TOVLabel --------------------------------------------------------------------------------------

TOVLabel::TOVLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TOVLabel::SetControlOptions(const TOVControlOptions& options)
{
    FControlOptions = options;
    applyOption();
}

void TOVLabel::SetControlOption(TOVControlOption option, bool on)
{
    setOption(FControlOptions, option, on);
    applyOption();
}

void TOVLabel::SetRequired(bool required)
{
    // updateRequiredLabel calls this on every text change, so the palette is rebuilt only when the
    // state actually flips.
    if (FRequired == required)
        return;
    FRequired = required;
    applyOption();
}

void TOVLabel::SetSignalColor(const QColor& color)
{
    FSignalColor = color;
    applyOption();
}

void TOVLabel::applyOption()
{
    const TOVControlOption option = TOVEntryRules::OptionInForce(FControlOptions);
    if (!showByOption(this, option, m_hiddenByOption))
        return;
    // Each call starts again from the application palette, so a colour set under a previous option
    // does not linger.
    QPalette p = QApplication::palette(this);
    switch (option) {
    case TOVControlOption::coFreezed:
        p.setColor(QPalette::WindowText, inactiveCaptionText(this));
        break;
    case TOVControlOption::coNotUsed:
        break;
    case TOVControlOption::coPrescribed:
    case TOVControlOption::coComputed:
    case TOVControlOption::coToBeCompute:
        p.setColor(QPalette::WindowText, hotLight(this));
        break;
    default:
        // The required colour shows only under options without a colour of their own; a frozen or
        // computed label does not signal a required field.
        if (FRequired)
            p.setColor(QPalette::WindowText, FSignalColor);
        break;
    }
    enableByOption(this, option, m_disabledByOption);
    setPalette(p);
}

// --- TOVdxEdit -------------------------------------------------------------------------------------

TOVdxEdit::TOVdxEdit(QWidget* parent) : QLineEdit(parent)
{
    // textEdited fires only for user edits and textChanged fires for program changes as well, so
    // only the first sets the modified flag while the label follows both.
    connect(this, &QLineEdit::textEdited, this, [this] { m_userModified = true; });
    connect(this, &QLineEdit::textChanged, this, [this] { updateRequiredLabel(); });
}

void TOVdxEdit::SetControlOptions(const TOVControlOptions& options)
{
    FControlOptions = options;
    applyOption();
}

void TOVdxEdit::SetControlOption(TOVControlOption option, bool on)
{
    setOption(FControlOptions, option, on);
    applyOption();
}

void TOVdxEdit::SetRequired(bool required)
{
    FRequired = required;
    updateRequiredLabel();
}

void TOVdxEdit::SetSignalRequiredColor(const QColor& color)
{
    FSignalRequiredColor = color;
    if (m_label)
        m_label->SetSignalColor(color);
}

void TOVdxEdit::SetLabel(TOVLabel* label, const QString& accessibleName)
{
    m_label = label;
    if (label) {
        label->setBuddy(this);
        label->SetSignalColor(FSignalRequiredColor);
        setAccessibleName(accessibleName.isEmpty() ? label->text().remove(QLatin1Char('&')) : accessibleName);
    }
    updateRequiredLabel();
}

void TOVdxEdit::SetText(const QString& value)
{
    setText(value);
    // setText does not emit textEdited, and clearing the flag afterwards makes the program's value
    // count as unmodified. Resetting the entry snapshot keeps focus-out from reporting that value
    // as an edit.
    m_userModified = false;
    m_textAtEntry = text();
}

void TOVdxEdit::ShowText(const QString& value)
{
    setText(value);
    // Unlike SetText, the modified flag keeps its value, because leaveField uses this to reformat
    // the user's own text.
    m_textAtEntry = text();
}

void TOVdxEdit::focusInEvent(QFocusEvent* event)
{
    // This snapshot is what focusOutEvent compares against to decide whether the user changed
    // anything.
    m_textAtEntry = text();
    QLineEdit::focusInEvent(event);
}

void TOVdxEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The key that moved the focus away is released elsewhere.
    m_keyDown = false;
    m_pendingReason.clear();
    // leaveField may reformat the text, so the snapshot is taken after it; otherwise the
    // reformatting itself would count as a change at the next focus-out.
    if (text() != m_textAtEntry) {
        leaveField();
        m_textAtEntry = text();
        emit editValueChanged();
    }
}

void TOVdxEdit::applyOption()
{
    const TOVControlOption option = OptionInForce();
    if (!showByOption(this, option, m_hiddenByOption))
        return;
    QPalette p = QApplication::palette(this);
    switch (option) {
    case TOVControlOption::coFreezed:
        p.setColor(QPalette::Text, inactiveCaptionText(this));
        break;
    case TOVControlOption::coNotUsed:
        // A not-used field takes the button colour as its background.
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        break;
    case TOVControlOption::coPrescribed:
    case TOVControlOption::coToBeCompute:
    case TOVControlOption::coComputed:
        p.setColor(QPalette::Text, hotLight(this));
        break;
    default:
        break;
    }
    setPalette(p);
    enableByOption(this, option, m_disabledByOption);
    setReadOnly(!TOVEntryRules::OptionEditable(option));
    // Only the normal option draws a frame, so frozen, computed and prescribed fields look like
    // plain text.
    setFrame(option == TOVControlOption::coNormal);
}

void TOVdxEdit::keyDown()
{
    m_keyDown = true;
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

void TOVdxEdit::refuseKey(const QString& raison)
{
    QApplication::beep();
    // An empty reason given while a key is down replaces any pending reason, so the release then
    // shows nothing.
    if (m_keyDown)
        m_pendingReason = raison;
    else if (!raison.isEmpty())
        QToolTip::showText(mapToGlobal(cursorRect().bottomLeft()), raison, this);
    emit keyRefused();
}

void TOVdxEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    // Modifiers (Ctrl of Ctrl+V) are released around the key that counts.
    const bool modifier = event->key() >= Qt::Key_Shift && event->key() <= Qt::Key_ScrollLock;
    if (event->isAutoRepeat() || modifier)
        return;
    m_keyDown = false;
    // exchange empties the pending reason, so each reason is shown at most once.
    if (const QString raison = std::exchange(m_pendingReason, QString()); !raison.isEmpty())
        QToolTip::showText(mapToGlobal(cursorRect().bottomLeft()), raison, this);
}

void TOVdxEdit::updateRequiredLabel()
{
    if (m_label)
        m_label->SetRequired(FRequired && Value().isEmpty());
}

// --- TOVdxEditNumber -------------------------------------------------------------------------------

TOVdxEditNumber::TOVdxEditNumber(QWidget* parent) : TOVdxEdit(parent)
{
    setAlignment(Qt::AlignRight);
    setValidator(new TNumberTextValidator(this, [this] { refuseKey(TOVEntryTexts::PasUnNombre); }));
    // A new field shows 0 in the display format of the default rules rather than staying empty.
    SetValue(0.0);
}

TOVNumberFieldRules TOVdxEditNumber::Rules() const
{
    TOVNumberFieldRules rules = m_rules;
    // Required is kept by the base class, so it is copied into the rules handed to TOVEntryRules.
    rules.Required = Required();
    return rules;
}

double TOVdxEditNumber::Value() const
{
    return TOVEntryRules::ReadValue(text(), m_rules, locale());
}

void TOVdxEditNumber::SetValue(double x)
{
    SetText(TOVEntryRules::DisplayText(TOVEntryRules::Bound(x, m_rules), m_rules, locale()));
}

void TOVdxEditNumber::SetDecimals(int decimals)
{
    // A negative count of decimals is taken as 0.
    m_rules.Decimals = decimals < 0 ? 0 : decimals;
    reshow();
}

void TOVdxEditNumber::SetMinValue(double value)
{
    m_rules.MinValue = value;
    rebound();
}

void TOVdxEditNumber::SetMaxValue(double value)
{
    m_rules.MaxValue = value;
    rebound();
}

void TOVdxEditNumber::SetRange(double minValue, double maxValue, int decimals)
{
    // Both bounds are stored before SetDecimals, whose reshow applies them in a single SetValue.
    // Setting them one at a time could bound the value against a half-updated range and change the
    // text twice.
    m_rules.MinValue = minValue;
    m_rules.MaxValue = maxValue;
    SetDecimals(decimals);
}

void TOVdxEditNumber::SetPositiveOnly(bool on)
{
    m_rules.PositiveOnly = on;
    rebound();
}

void TOVdxEditNumber::SetFormatValue(bool on)
{
    m_rules.FormatValue = on;
    reshow();
}

void TOVdxEditNumber::reshow()
{
    // SetValue would write a number, so an empty field is skipped to keep it empty.
    if (!IsEmpty())
        SetValue(Value());
}

void TOVdxEditNumber::rebound()
{
    if (IsEmpty())
        return;
    // The raw number is used because Value is already bounded and could never differ from its
    // bound. Text within the bounds keeps its typed form.
    const double shown = TOVEntryRules::StrToNumber(text(), locale());
    if (TOVEntryRules::Bound(shown, m_rules) != shown)
        SetValue(shown);
}

void TOVdxEditNumber::keyPressEvent(QKeyEvent* event)
{
    keyDown();
    const QString typed = event->text();
    const bool command = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Commands, and any key that is not one printable character, go to QLineEdit. Any text they
    // bring in still passes through the validator.
    if (command || typed.size() != 1 || !typed.at(0).isPrint()) {
        // Editing and moving keys, copy and paste (the validator checks what a paste brings).
        if (isReadOnly() && event->matches(QKeySequence::Paste)) {
            // A read-only QLineEdit would drop the paste without a sound, so it is refused here
            // with a beep.
            refuseKey();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // FilterKey is given the insertion point and the selection length, so it judges the text as it
    // would be once the selection is replaced.
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const TOVKeyVerdict verdict = TOVEntryRules::FilterKey(
        typed.at(0), text(), from, static_cast<int>(selectedText().size()), m_rules, isReadOnly(), locale());
    if (!verdict.Accepted) {
        refuseKey(verdict.Raison);
        return;
    }
    // The character inserted is the one FilterKey returns, which may differ from the key typed;
    // insert replaces the selection.
    insert(QString(verdict.Character)); // emits textEdited
}

void TOVdxEditNumber::leaveField()
{
    // Rules() rather than m_rules, so the text on leaving knows whether the field is required;
    // ShowText keeps the user's change counted.
    ShowText(TOVEntryRules::TextOnLeaving(text(), Rules(), locale()));
}
