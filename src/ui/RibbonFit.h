#pragma once
// A ribbon whose groups keep every caption whole at any width the window allows. Some groups come in
// two forms: the full one (large buttons, captions under their pictures) and a narrower one (small
// buttons in a column, or a picture alone named for screen readers). While the ribbon's page is
// narrower than its groups in their full forms, the narrow forms show instead; they go back to full
// as soon as the page has the room again (after a resize, or when a group is shown or hidden).
#include <QObject>

#include <vector>

class QBoxLayout;
class QWidget;

class TRibbonFit : public QObject
{
    Q_OBJECT

public:
    // Watches `page`, the widget whose horizontal layout holds the ribbon's groups.
    explicit TRibbonFit(QWidget* page);

    // Adds `full` and `narrow`, which hold the same actions, to `group`, a group's layout on the page.
    // The full form shows until the page is too narrow for it.
    void AddForms(QBoxLayout* group, QWidget* full, QWidget* narrow);

    bool Narrow() const { return m_narrow; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    struct Forms
    {
        QWidget* Full;
        QWidget* Narrow;
    };
    QWidget* m_page;
    std::vector<Forms> m_forms;
    bool m_narrow = false;
};
