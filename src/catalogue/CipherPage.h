#pragma once
// The page format of the program's database files: SQLCipher 3 with the settings TOVDatabase pins
// (AES-256-CBC, PBKDF2-HMAC-SHA1 with 64 000 iterations, HMAC-SHA1, 1 024-byte pages).
//
// Page 1 begins with the 16-byte salt of the key derivation, in place of SQLite's magic text; the
// rest of the page and every other page are encrypted, except their last 48 bytes (SQLite's
// reserved area), which hold the page's IV (16 bytes) and its HMAC (20 bytes). The HMAC covers the
// encrypted bytes, the IV and the page number (4 bytes, little-endian), with a second key derived
// from the first (2 iterations, salt XOR 0x3a).
//
// The opener decrypts page 1 itself to check its header before SQLite reads it; tests and the fuzz
// program also encrypt pages, to make damaged files whose pages still authenticate.
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace KORCipherPage {

constexpr int PageSize = 1024;
constexpr int SaltSize = 16;
constexpr int IvSize = 16;
constexpr int HmacSize = 20;
constexpr int ReservedSize = 48; // IV and HMAC, rounded up to whole AES blocks
constexpr int KeySize = 32;
constexpr int KdfIterations = 64000;

struct Keys
{
    QByteArray Salt;
    QByteArray Cipher;
    QByteArray Hmac;
};

// Derives both keys from the password and the file's salt. A password written as a raw key
// ("x'" followed by 64 hexadecimal digits, or 96 with the salt, then "'") is taken as the key
// itself, as SQLCipher does. The last derivation is remembered.
Keys DeriveKeys(const QByteArray& password, const QByteArray& salt);

// The key in the form SQLCipher takes without deriving it again: x'<key><salt>'.
QByteArray RawKey(const Keys& keys);

// Decrypts page `pageNumber` (from 1) of PageSize bytes. Nothing when its HMAC does not match:
// another key, or a page that was damaged or altered. Page 1 comes back with SQLite's magic text
// in place of the salt, as SQLite reads it.
std::optional<QByteArray> DecryptPage(const Keys& keys, std::uint32_t pageNumber, const QByteArray& page);

// Encrypts a decrypted page with the given IV (IvSize bytes); page 1 gets the salt in front.
QByteArray EncryptPage(const Keys& keys, std::uint32_t pageNumber, const QByteArray& plain, const QByteArray& iv);

} // namespace KORCipherPage
