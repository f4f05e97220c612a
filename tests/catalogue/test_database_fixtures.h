#pragma once
// Small database files made by the catalogue tests: encrypted with a key, plain SQLite, and the
// damaged forms a catalogue can take on a user's disk.
#include "catalogue/Database.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

namespace dbtest {

inline const QString Key = QStringLiteral("Tamarisk-42");

// An encrypted database holding what `sql` creates.
inline void makeEncrypted(const QString& path, const QString& key, const QString& sql)
{
    TOVDatabase db(path, key, TOVDatabase::OpenMode::Create);
    db.exec(sql);
}

// A plain (unencrypted) SQLite database.
inline void makePlain(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cuts a file to `size` bytes.
inline void truncateFile(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.resize(size));
}

// Overwrites every byte from `offset` to the end with a pattern, keeping the size.
inline void damageFrom(const QString& path, qint64 offset)
{
    QByteArray bytes = readFile(path);
    for (qsizetype i = offset; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + 13);
    writeFile(path, bytes);
}

// SQL that fills enough pages for truncation and damage to hit data beyond the first page.
inline QString bulkSql(int rows)
{
    QString sql = QStringLiteral("BEGIN; CREATE TABLE bulk(id INTEGER PRIMARY KEY, txt TEXT);");
    for (int i = 0; i < rows; ++i)
        sql += QStringLiteral("INSERT INTO bulk(txt) VALUES('%1');").arg(QString(200, QLatin1Char('a' + i % 26)));
    return sql + QStringLiteral("COMMIT;");
}

// Whether a connection without any key can read the file (a plain SQLite reader).
inline int plainReadResult(const QString& path)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

} // namespace dbtest
