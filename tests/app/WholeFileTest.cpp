#include "app/WholeFile.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(WholeFile, ReplacesTheFileOnlyOnceAllOfItIsWritten)
{
    TempDir dir;
    const QString path = dir.path() + QStringLiteral("/rapport.html");
    ASSERT_TRUE(WriteWholeFile(path, "ancien"));
    EXPECT_EQ(readAll(path), QByteArray("ancien"));

    // A file size limit stands for a full disk (root's permissions cannot fake one): the buffered
    // bytes are refused at the flush, which must keep the old file.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString reason;
    const bool written = WriteWholeFile(path, QByteArray(4096, 'x'), &reason);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("ancien"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rapport.html")});

    EXPECT_FALSE(WriteWholeFile(dir.path() + QStringLiteral("/absent/rapport.html"), "x"));
}
