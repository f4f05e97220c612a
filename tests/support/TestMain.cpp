// Entry point of every test program: a Qt application object (some core code needs
// an event loop or the locale), test mode for standard paths, and the French (Canada)
// number formats the expected figures are written in.
#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

#ifdef KOR_TEST_WITH_WIDGETS
#include <QApplication>
#elif defined(KOR_TEST_WITH_GUI)
#include <QGuiApplication>
#endif

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
#ifdef KOR_TEST_WITH_WIDGETS
    // Widget tests never need a display, also when CTest only lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#elif defined(KOR_TEST_WITH_GUI)
    // Rich-text layout and PDF rendering need fonts, hence a GUI application, offscreen even when
    // CTest lists the tests (the test environment is not set then).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
