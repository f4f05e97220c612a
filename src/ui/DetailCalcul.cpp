/*
 * Opens a read-only window that shows a measure's calculation trace. The constructor builds the
 * text once with Texte, which is a heading line followed by the measure's explanation, and puts it
 * in a plain text editor above a Close button. TexteAffiche reads back the text as the editor
 * holds it.
 */
#include "ui/DetailCalcul.h"

#include "model/MesureImplantee.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

TDetailCalcul::TDetailCalcul(const TOVKORMesureImplantee& mesure, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetailCalcul"));
    setWindowTitle(DetailCalculTexts::Titre);
    // The dialog deletes itself once closed, so no caller may keep a pointer to it after that.
    setAttribute(Qt::WA_DeleteOnClose);

    edDetailCalcul = new QPlainTextEdit(this);
    edDetailCalcul->setObjectName(QStringLiteral("edDetailCalcul"));
    edDetailCalcul->setAccessibleName(DetailCalculTexts::Titre);
    edDetailCalcul->setReadOnly(true);
    edDetailCalcul->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text is taken only here, so later changes to the measure do not show until a new window
    // is opened.
    edDetailCalcul->setPlainText(Texte(mesure));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(DetailCalculTexts::Fermer);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edDetailCalcul);
    layout->addWidget(buttons);
    resize(640, 360);
}

QString TDetailCalcul::Texte(const TOVKORMesureImplantee& mesure)
{
    QStringList lignes;
    lignes << DetailCalculTexts::Entete.arg(mesure.NoSequentiel()).arg(mesure.NomAffiche());
    lignes << mesure.GetExplication();
    return lignes.join(QLatin1Char('\n'));
}

QString TDetailCalcul::TexteAffiche() const
{
    // The raw text keeps the non-breaking spaces of the figures (toPlainText would not).
    QString texte = edDetailCalcul->document()->toRawText();
    // Paragraphs in the raw text are separated by U+2029, so they are turned back into the '\n'
    // that Texte joined them with.
    texte.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return texte;
}
