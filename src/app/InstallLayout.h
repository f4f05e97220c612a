#pragma once
// Where the program's files are. A build folder (or any unpacked copy) keeps everything beside the
// executable. A package installs the executables in "<root>/usr/bin/", the data (catalogue, help pages,
// resources) in "<root>/usr/share/kor/" and the configuration in "<root>/etc/kor/"; <root> is "/" on a
// real installation, the folder the package was unpacked into otherwise. Every lookup tries the
// executable's folder first, so a build folder runs exactly as before; the installed folders are only
// fallbacks, and only for an executable that sits in a "usr/bin" folder.
#include <QString>
#include <QStringList>

class TKorInstallLayout
{
public:
    static inline const QString BinFolder = QStringLiteral("usr/bin/");
    static inline const QString DataFolderName = QStringLiteral("usr/share/kor/");
    static inline const QString ConfigFolderName = QStringLiteral("etc/kor/");

    TKorInstallLayout() = default;
    // `executableFolder` ends with a separator.
    explicit TKorInstallLayout(const QString& executableFolder);

    // True when the executable sits in "<root>/usr/bin/".
    bool IsInstalled() const { return !m_root.isEmpty(); }
    // "<root>/" of an installed program, with its separator; empty otherwise.
    const QString& Root() const { return m_root; }
    // Folders that may hold the program's data, in lookup order: the executable's, then
    // "<root>/usr/share/kor/" when installed.
    const QStringList& DataFolders() const { return m_dataFolders; }
    // Folders that may hold the configuration file, in lookup order: the executable's, then
    // "<root>/etc/kor/" when installed.
    const QStringList& ConfigFolders() const { return m_configFolders; }

    // The first of `folders` + `relativePath` that exists (a file or a folder); the first candidate when
    // none does, so that a message names the usual place.
    static QString FindFirst(const QStringList& folders, const QString& relativePath);

private:
    QString m_root;
    QStringList m_dataFolders;
    QStringList m_configFolders;
};
