/*
 * Builds the threshold bar as one horizontal row: a caption, a progress bar from 0 to 100, the
 * threshold text, and a "Projet non admissible" notice that starts hidden. Each call to Refresh
 * fills the row again from the project it is given. No figure is stored between calls: the
 * percentage, the threshold text and the admissibility are read from the project every time. A
 * null project puts the row back in its empty state.
 */
#include "ui/SeuilBar.h"

#include "model/Project.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace {
const QString SeuilMinimal = QStringLiteral("Seuil minimal");
const QString ProjetNonAdmissible = QStringLiteral("Projet non admissible");
const QString StyleAdmissible = QStringLiteral("color: #1f3b63; font-weight: bold;");
const QString StyleNonAdmissible = QStringLiteral("color: #c01c28; font-weight: bold;");
} // namespace

TSeuilBar::TSeuilBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lcgSeuil"));
    lblSeuilMinimal = new QLabel(SeuilMinimal, this);
    lblSeuilMinimal->setObjectName(QStringLiteral("lblSeuilMinimal"));
    pbSeuil = new QProgressBar(this);
    pbSeuil->setObjectName(QStringLiteral("pbSeuil"));
    pbSeuil->setAccessibleName(SeuilMinimal);
    // The bar runs from 0 to 100, so the value from GetPourcentageSeuil is shown as a share of the
    // threshold.
    pbSeuil->setRange(0, 100);
    pbSeuil->setValue(0);
    pbSeuil->setMaximumWidth(220);
    lblSeuil = new QLabel(this);
    lblSeuil->setObjectName(QStringLiteral("lblSeuil"));
    // The caption is made the buddy of the bar, which ties the caption to the bar as its label.
    lblSeuilMinimal->setBuddy(pbSeuil);
    lblNonAdmissible = new QLabel(ProjetNonAdmissible, this);
    lblNonAdmissible->setObjectName(QStringLiteral("lblProjetNonAdmissible"));
    lblNonAdmissible->setStyleSheet(StyleNonAdmissible);
    lblNonAdmissible->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblSeuilMinimal);
    layout->addWidget(pbSeuil);
    layout->addWidget(lblSeuil);
    layout->addSpacing(16);
    layout->addWidget(lblNonAdmissible);
}

void TSeuilBar::Refresh(const TOVKORProject* project)
{
    // With no project, the bar, the text and the notice go back to the state the constructor set.
    if (!project) {
        pbSeuil->setValue(0);
        lblSeuil->clear();
        lblNonAdmissible->hide();
        return;
    }
    pbSeuil->setValue(project->GetPourcentageSeuil());
    lblSeuil->setText(project->GetSeuilAdmissibiliteString());
    // The text style is chosen again on every refresh, so a project whose admissibility changes is
    // recoloured without any reset.
    lblSeuil->setStyleSheet(project->GetIsAdmissible() ? StyleAdmissible : StyleNonAdmissible);
    lblNonAdmissible->setVisible(!project->GetIsAdmissible());
}
