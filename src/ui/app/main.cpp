// kor: the desktop program. The diagnostic filter and the check for a graphical session come before the
// widget application (Qt aborts without a display); then the start-up and the event loop of RunKORGui().
#include "app/Startup.h"
#include "app/Texts.h"
#include "ui/KORStartup.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    // A write beyond the file-size limit then fails with its error, which the save reports and
    // cleans up after, instead of ending the process on the spot with a partial file left.
    std::signal(SIGXFSZ, SIG_IGN);
    ApplyDiagnosticFilter();
    if (!HasGraphicalSession(QProcessEnvironment::systemEnvironment())) {
        std::fprintf(stderr, "%s\n", AppTexts::SessionGraphiqueRequise.toUtf8().constData());
        return 1;
    }
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvalie"));
    QCoreApplication::setApplicationName(QStringLiteral("KOR"));
    return RunKORGui();
}
