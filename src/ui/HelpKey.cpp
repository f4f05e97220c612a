#include "ui/HelpKey.h"

#include "app/OrvalieApplication.h"
#include "catalogue/AppKOR.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// F1 pressed in the dialog (on the dialog, or on a control that leaves the key to it) opens its page.
class THelpKey : public QObject
{
public:
    THelpKey(QWidget* dialog, int context) : QObject(dialog), m_context(context) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            KORApp().ShowHelp(m_context);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int m_context;
};

} // namespace

void AddHelpKey(QWidget* dialog, int context)
{
    dialog->setProperty(TOrvalieApplication::HelpContextProperty, context);
    dialog->installEventFilter(new THelpKey(dialog, context));
}
