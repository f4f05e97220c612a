#pragma once
// TSeuilBar: the programme's threshold bar ("Seuil minimal", a progress bar of the share of the
// threshold reached, the threshold's text coloured by admissibility, and "Projet non admissible" while
// the project is not admissible). The step-2 page shows it;
// the step-3 summary refreshes the same widget class. It reads the project at each refresh and keeps
// nothing of it.
#include <QWidget>

class QLabel;
class QProgressBar;
class TOVKORProject;

class TSeuilBar : public QWidget
{
    Q_OBJECT
public:
    explicit TSeuilBar(QWidget* parent = nullptr);

    // The figures of `project`, or an empty bar without a project.
    void Refresh(const TOVKORProject* project);

private:
    QLabel* lblSeuilMinimal = nullptr;
    QProgressBar* pbSeuil = nullptr;
    QLabel* lblSeuil = nullptr;
    QLabel* lblNonAdmissible = nullptr;
};
