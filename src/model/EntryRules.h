#pragma once
// The rules of the entry fields, without any widget: how a number field reads its text (the locale's
// separators, nothing but a number accepted), bounds and rounds it, shows it, what it shows when the
// user leaves it, which typed key it accepts, whether a pasted text may go in; and the value of a masked
// text field. The widgets of src/ui (TOVdxEdit, TOVdxEditNumber) only apply them.
#include <QChar>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <set>

// Display option of a field, and the set a field holds.
enum class TOVControlOption
{
    coUndefined,
    coInexistant,
    coNormal,
    coDeleted,
    coHidden,
    coFreezed,
    coNotUsed,
    coPrescribed,
    coToBeCompute,
    coComputed,
    coError,
};
using TOVControlOptions = std::set<TOVControlOption>;

// Settings of one number field (the published properties of TOVdxEditNumber).
struct TOVNumberFieldRules
{
    int Decimals = 0;
    double MinValue = -1.7e308;
    double MaxValue = 1.7e308;
    bool PositiveOnly = false;
    bool FormatValue = true;
    bool Required = false;
    // A number typed beyond the bounds stays shown when the field is left (its page warns about it);
    // the value read is bounded all the same.
    bool KeepBeyondBounds = false;

    // MinValue, raised to 0 when PositiveOnly.
    double EffectiveMin() const;
};

// What the number field does with one typed character.
struct TOVKeyVerdict
{
    bool Accepted = false;
    QChar Character; // the character to insert (the "." key becomes the locale's decimal separator)
    QString Raison;  // why a key was refused, shown at the field; empty when accepted or read-only
};

// Why a number field refuses a key or a paste (shown at the field, beside the beep).
namespace TOVEntryTexts {
inline const QString VirguleRefusee = QStringLiteral("Nombre entier : la virgule n’est pas acceptée");
inline const QString NombrePositif = QStringLiteral("Nombre positif");
inline const QString UneDecimale = QStringLiteral("Au plus 1 décimale");
// %1: the number of decimals (2 or more).
inline const QString DecimalesMax = QStringLiteral("Au plus %1 décimales");
inline const QString UneSeuleVirgule = QStringLiteral("Le nombre a déjà sa virgule");
inline const QString SigneAuDebut = QStringLiteral("Le signe « - » se place au début du nombre");
inline const QString ChiffresSeulement = QStringLiteral("Chiffres seulement");
inline const QString EspacesAutomatiques = QStringLiteral("Chiffres seulement : les espaces s’ajoutent d’eux-mêmes");
inline const QString PasUnNombre = QStringLiteral("Le texte collé n’est pas un nombre");
// %1: the limit with its unit ("9 999 m²").
inline const QString Maximum = QStringLiteral("Maximum : %1");
inline const QString Minimum = QStringLiteral("Minimum : %1");
} // namespace TOVEntryTexts

namespace TOVEntryRules {

// The number a text holds: blanks around it and the locale's group separators and every space inside
// are ignored; a leading decimal separator reads as "0" before it; otherwise only an optional leading
// "-", digits and one decimal separator are allowed. Empty or anything else: none.
std::optional<double> ParseNumber(const QString& text, const QLocale& locale = QLocale());
// ParseNumber, 0 for an empty or unreadable text.
double StrToNumber(const QString& text, const QLocale& locale = QLocale());

// The value to `decimals` digits, halves away from zero, on the value's shortest decimal writing (so
// that 2.345 gives 2.35 although its binary value lies just below).
double RoundHalfAwayFromZero(double value, int decimals);
// The larger of the value and the effective minimum, then the smaller of that and the maximum.
double Bound(double value, const TOVNumberFieldRules& rules);
// The value a text reads as: parsed (0 when unreadable), bounded, rounded to Decimals.
double ReadValue(const QString& text, const TOVNumberFieldRules& rules, const QLocale& locale = QLocale());
// A value as the field shows it: rounded to Decimals; grouped ("#,##0", with the decimals) when
// FormatValue, else without grouping.
QString DisplayText(double value, const TOVNumberFieldRules& rules, const QLocale& locale = QLocale());
// The text shown when the user leaves a field whose text changed: an empty required field stays empty
// (so that the checks list it); another empty field shows the larger of the effective minimum and 0;
// a number beyond the bounds of a field that keeps it, that number rounded; otherwise the value read,
// shown again.
QString TextOnLeaving(const QString& text, const TOVNumberFieldRules& rules, const QLocale& locale = QLocale());

// The verdict on one typed printable character, the field holding `text` with the selection
// [selectionStart, selectionStart + selectionLength).
TOVKeyVerdict FilterKey(QChar typed, const QString& text, int selectionStart, int selectionLength,
                        const TOVNumberFieldRules& rules, bool readOnly, const QLocale& locale = QLocale());
// The text a paste gives, the pasted text replacing the selection, with "." read as the decimal
// separator where the locale's separators are not "."; none when the result is not a number (an empty
// result, a lone "-" or a lone decimal separator are allowed: the user is still typing).
std::optional<QString> TextAfterPaste(const QString& pasted, const QString& text, int selectionStart,
                                      int selectionLength, bool readOnly, const QLocale& locale = QLocale());

// The text a field may hold while the user types or pastes, with "." read as the decimal separator
// where the locale's separators are not "."; none when it is not a number (an empty text, a lone "-"
// or a lone decimal separator are allowed: the user is still typing).
std::optional<QString> AcceptableText(const QString& text, const QLocale& locale = QLocale());

// The option in force of a set: the first of coDeleted, coHidden, coNotUsed, coFreezed, coPrescribed,
// coComputed, coToBeCompute present, otherwise coNormal.
TOVControlOption OptionInForce(const TOVControlOptions& options);
// Whether a field under that option is shown, and whether it may be typed into.
bool OptionShows(TOVControlOption option);
bool OptionEditable(TOVControlOption option);

// The value of a masked text field: its text without surrounding blanks, or empty when it holds no
// letter and no digit (an empty field returns the mask's literals alone, such as "-" or " ").
QString MaskedValue(const QString& text);

// The floor area a building must take under a programme when the area entered is out of the
// programme's range: 9 999 m² under code 2 (below 10 000), 10 000 m² under code 3 (at least 10 000);
// none for an area of 0 or less, an area in range, or another programme.
std::optional<double> AreaLimitFor(std::uint8_t programme, double area);
// The limit that area passed, as its warning states it: "Maximum : 9 999 m²" under code 2,
// "Minimum : 10 000 m²" under code 3; none when AreaLimitFor gives none.
std::optional<QString> AreaLimitNotice(std::uint8_t programme, double area, const QLocale& locale = QLocale());

} // namespace TOVEntryRules
