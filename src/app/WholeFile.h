#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path` under a temporary name and puts it in place only once all of it is on
// disk: a full disk or a refused write leaves the previous file as it was. Returns false on failure,
// with the system's reason in `reason` when given.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
