#include "app/KORError.h"
#include "catalogue/Database.h"
#include "support/TempDir.h"
#include "test_database_fixtures.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// A query remembers its column lookups by name between rows; whatever the order and the spelling
// of the reads, row after row, each name must keep giving its own column.
TEST(QueryColumns, LookupsByNameStayRightAcrossRowsInAnyOrder)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("columns.sdb"));
    dbtest::makeEncrypted(path, dbtest::Key,
                          QStringLiteral("CREATE TABLE t(a INTEGER, b INTEGER, c INTEGER);"
                                         "INSERT INTO t VALUES(1, 10, 100);"
                                         "INSERT INTO t VALUES(2, 20, 200);"
                                         "INSERT INTO t VALUES(3, 30, 300);"
                                         "INSERT INTO t VALUES(4, 40, 400);"));
    TOVDatabase db(path, dbtest::Key, TOVDatabase::OpenMode::ReadOnly);
    // Two columns named x (letter case aside): the first one is meant.
    TOVQuery q = db.prepare(QStringLiteral("SELECT a, b, c, b AS x, c AS X FROM t ORDER BY a"));

    ASSERT_TRUE(q.next()); // the usual order
    EXPECT_EQ(q.readInt(QStringLiteral("a")), 1);
    EXPECT_EQ(q.readInt(QStringLiteral("b")), 10);
    EXPECT_EQ(q.readInt(QStringLiteral("c")), 100);

    ASSERT_TRUE(q.next()); // another order, another spelling, a name read twice
    EXPECT_EQ(q.readInt(QStringLiteral("c")), 200);
    EXPECT_EQ(q.readInt(QStringLiteral("A")), 2);
    EXPECT_EQ(q.readInt(QStringLiteral("c")), 200);
    EXPECT_EQ(q.readInt(QStringLiteral("b")), 20);

    ASSERT_TRUE(q.next()); // duplicate names, then an absent column in the middle of the reads
    EXPECT_EQ(q.readInt(QStringLiteral("X")), 30);
    EXPECT_EQ(q.readInt(QStringLiteral("x")), 30);
    EXPECT_THROW(q.readInt(QStringLiteral("d")), EKORError);
    EXPECT_EQ(q.readInt(QStringLiteral("a")), 3);
    EXPECT_THROW(q.readInt(QStringLiteral("d")), EKORError);

    ASSERT_TRUE(q.next()); // a moved query keeps its lookups right
    TOVQuery moved = std::move(q);
    EXPECT_EQ(moved.readInt(QStringLiteral("b")), 40);
    EXPECT_EQ(moved.readInt(QStringLiteral("a")), 4);
    EXPECT_EQ(moved.readInt(QStringLiteral("x")), 40);
    EXPECT_EQ(moved.columnIndex(QStringLiteral("C")), 2);
    EXPECT_FALSE(moved.next());
}

} // namespace
