#pragma once
// A database file as the pages SQLite reads once they are decrypted, and back. The tests and the
// fuzz program alter decrypted pages, header included, then encrypt them again with valid page
// authentication: the file reaches SQLite as a hostile file would, past the cipher's checks.
#include "catalogue/CipherPage.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kor::test {

struct CipherImage
{
    KORCipherPage::Keys Keys;
    QByteArray Pages; // the decrypted pages, one after the other
};

// The decrypted pages of an encrypted file; nothing when a page does not decrypt with `password`.
inline std::optional<CipherImage> DecryptFile(const QByteArray& file, const QString& password)
{
    using namespace KORCipherPage;
    if (file.size() < PageSize || file.size() % PageSize != 0)
        return std::nullopt;
    CipherImage image{DeriveKeys(password.toUtf8(), file.left(SaltSize)), {}};
    for (qsizetype offset = 0; offset < file.size(); offset += PageSize) {
        const auto number = static_cast<std::uint32_t>(offset / PageSize + 1);
        const std::optional<QByteArray> page = DecryptPage(image.Keys, number, file.mid(offset, PageSize));
        if (!page)
            return std::nullopt;
        image.Pages += *page;
    }
    return image;
}

// The encrypted file of decrypted pages (the last one completed with zeros), each with an IV made
// from its number so that the same pages always give the same file.
inline QByteArray EncryptImage(const KORCipherPage::Keys& keys, QByteArray pages)
{
    using namespace KORCipherPage;
    if (pages.isEmpty() || pages.size() % PageSize != 0)
        pages.append(QByteArray(PageSize - pages.size() % PageSize, '\0'));
    QByteArray file;
    for (qsizetype offset = 0; offset < pages.size(); offset += PageSize) {
        const auto number = static_cast<std::uint32_t>(offset / PageSize + 1);
        const QByteArray iv = QByteArray::number(number).leftJustified(IvSize, '.');
        file += EncryptPage(keys, number, pages.mid(offset, PageSize), iv);
    }
    return file;
}

} // namespace kor::test
