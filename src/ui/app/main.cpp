// kor: the desktop program. The widget application first (every window and message box needs it),
// then the start-up and the event loop of RunKORGui().
#include "ui/KORStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvalie"));
    QCoreApplication::setApplicationName(QStringLiteral("KOR"));
    return RunKORGui();
}
