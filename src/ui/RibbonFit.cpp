#include "ui/RibbonFit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QWidget>

TRibbonFit::TRibbonFit(QWidget* page) : QObject(page), m_page(page)
{
    page->installEventFilter(this);
}

void TRibbonFit::AddForms(QBoxLayout* group, QWidget* full, QWidget* narrow)
{
    group->addWidget(full);
    group->addWidget(narrow);
    m_forms.push_back({full, narrow});
    full->setVisible(!m_narrow);
    narrow->setVisible(m_narrow);
}

bool TRibbonFit::eventFilter(QObject* watched, QEvent* event)
{
    // A resize changes the room; a layout request follows a group shown or hidden, or a caption changed.
    if (watched == m_page && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        Fit();
    return QObject::eventFilter(watched, event);
}

void TRibbonFit::Fit()
{
    if (!m_page->layout())
        return;
    // The width the groups would ask for in their full forms, whichever forms show now. A form
    // whose group is hidden asks for nothing.
    int full = m_page->layout()->sizeHint().width();
    if (m_narrow)
        for (const Forms& forms : m_forms)
            if (forms.Narrow->isVisibleTo(m_page))
                full += forms.Full->sizeHint().width() - forms.Narrow->sizeHint().width();
    const bool narrow = full > m_page->width();
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    for (const Forms& forms : m_forms) {
        forms.Full->setVisible(!narrow);
        forms.Narrow->setVisible(narrow);
    }
}
