#pragma once
// TfrmChangementsCalcul: the dialog "Changements depuis le dernier enregistrement". It keeps the list
// of what moved in the open project when it was opened with a catalogue other than the one of its
// last save (model/ChangementsCalcul.h), shows it as a document in the report viewer (printed, saved
// as HTML or PDF by the viewer's own buttons, like the reports) and copies it as text. The main window owns one for the whole run,
// gives it the list after each open, and clears it when the project is saved or closed; until then
// the ribbon's "Changements du calcul" (group "Outils") shows it again.
#include "model/ChangementsCalcul.h"
#include "ui/ReportViewer.h"

#include <QString>
#include <optional>

namespace ChangementsCalculTexts {
inline const QString Action = QStringLiteral("Changements du calcul");
inline const QString ActionHint =
    QStringLiteral("Ce qui a changé dans le calcul depuis le dernier enregistrement du projet");
inline const QString Copier = QStringLiteral("Copier");
inline const QString Aide = QStringLiteral("Aide");
} // namespace ChangementsCalculTexts

class TfrmChangementsCalcul : public TfrmHTMLReportView
{
    Q_OBJECT
public:
    // The help page of the dialog.
    static constexpr int HelpContext = 10900;

    explicit TfrmChangementsCalcul(QWidget* parent = nullptr);

    // Keeps `changements` of the project numbered `noDossier` (an empty list keeps nothing).
    void SetChangements(const TOVKORChangementsCalcul& changements, const QString& noDossier);
    // Forgets the list (the project was saved or closed) and hides the dialog.
    void Effacer();
    // The list kept, or null when nothing moved or the project was saved since.
    const TOVKORChangementsCalcul* Changements() const { return m_changements ? &*m_changements : nullptr; }

    // Shows the list kept, without blocking; false when there is none.
    bool Afficher();
    // Puts the list on the clipboard, as text and as HTML.
    void Btn_CopierClick();

signals:
    // The list was kept or forgotten (the ribbon's action follows).
    void changementsChanged();

private:
    std::optional<TOVKORChangementsCalcul> m_changements;
};
