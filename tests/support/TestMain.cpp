// Entry point of every test program: a Qt application object (some core code needs
// an event loop or the locale), test mode for standard paths, and the French (Canada)
// number formats the expected figures are written in.
#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

#ifdef KOR_TEST_WITH_WIDGETS
#include <QApplication>
#endif

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
#ifdef KOR_TEST_WITH_WIDGETS
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
