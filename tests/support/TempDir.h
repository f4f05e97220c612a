#pragma once
// A temporary folder removed with its content when the test ends.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TempDir
{
public:
    TempDir() { m_dir.setAutoRemove(true); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

private:
    QTemporaryDir m_dir;
};
