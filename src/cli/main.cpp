// kor-cli: the command-line face of the program; everything happens in RunKorCli().
#include "app/Startup.h"
#include "cli/KorCli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    // A write beyond the file-size limit then fails with its error, which the save reports and
    // cleans up after, instead of ending the process on the spot with a partial file left.
    std::signal(SIGXFSZ, SIG_IGN);
    // kor-cli's stderr carries only the system's messages unless QT_LOGGING_RULES asks for more;
    // the filter comes first, since the application object may warn while it starts.
    ApplyDiagnosticFilter(TDiagnosticAudience::CommandLine);
    // kor-cli never shows a window, but a report (its pictures, and its PDF with --pdf) needs the
    // fonts of a GUI application: only then is one created, on the offscreen platform unless the
    // user chose one.
    bool gui = false;
    for (int i = 1; i < argc; ++i)
        gui = gui || std::strcmp(argv[i], "--pdf") == 0 || std::strcmp(argv[i], "report") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (gui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = RunKorCli(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
