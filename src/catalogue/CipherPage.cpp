/*
 * Implements the SQLCipher 3 page format with OpenSSL. DeriveKeys turns a password and a file's
 * salt into the AES key and then, from that key, the HMAC key. DecryptPage checks a page's HMAC
 * before decrypting it, and EncryptPage builds the same layout in reverse. Both work on PageSize
 * pages whose last ReservedSize bytes hold the IV and the HMAC, with page 1 shifted by the salt.
 * Every OpenSSL failure raises EKORError with ChiffrementImpossible.
 */
#include "catalogue/CipherPage.h"

#include "app/KORError.h"
#include "catalogue/FileCheckTexts.h"

#include <cctype>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace KORCipherPage {

namespace {

constexpr int HmacIterations = 2;
constexpr unsigned char HmacSaltMask = 0x3a;
// The first SaltSize bytes of SQLite's header, NUL included; DecryptPage puts them back in place
// of the salt on page 1.
const QByteArray SqliteMagic("SQLite format 3\0", SaltSize);

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

QByteArray pbkdf2(const QByteArray& secret, const QByteArray& salt, int iterations)
{
    QByteArray key(KeySize, '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(secret.constData(), static_cast<int>(secret.size()), bytes(salt),
                               static_cast<int>(salt.size()), iterations, KeySize,
                               reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw EKORError(KORFileCheckTexts::ChiffrementImpossible);
    return key;
}

// The key of a password written as x'<hex>', or nothing for an ordinary password.
std::optional<QByteArray> rawKeyOf(const QByteArray& password)
{
    // The x, the opening quote and the closing quote take 3 characters, so x'<64 digits>' (67
    // characters) gives 64 digits, and a password that also carries the salt gives 96.
    const qsizetype digits = password.size() - 3;
    if (!password.startsWith("x'") && !password.startsWith("X'"))
        return std::nullopt;
    if (!password.endsWith('\'') || (digits != 2 * KeySize && digits != 2 * (KeySize + SaltSize)))
        return std::nullopt;
    const QByteArray hex = password.mid(2, digits);
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    // Only the key digits are used; the salt digits are skipped, and DeriveKeys keeps the file's
    // own salt.
    return QByteArray::fromHex(hex.left(2 * KeySize));
}

// The HMAC of a page: its encrypted bytes and IV, then the page number.
QByteArray pageHmac(const Keys& keys, std::uint32_t pageNumber, const QByteArray& encryptedAndIv)
{
    QByteArray message = encryptedAndIv;
    // Page 1 appends the bytes 01 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        message.append(static_cast<char>((pageNumber >> shift) & 0xFF));
    QByteArray mac(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (!HMAC(EVP_sha1(), keys.Hmac.constData(), static_cast<int>(keys.Hmac.size()), bytes(message),
              static_cast<std::size_t>(message.size()), reinterpret_cast<unsigned char*>(mac.data()), &length))
        throw EKORError(KORFileCheckTexts::ChiffrementImpossible);
    // The buffer is sized for any digest; SHA-1 leaves 20 bytes, which is HmacSize.
    mac.truncate(static_cast<qsizetype>(length));
    return mac;
}

// AES-256-CBC over whole blocks, without padding.
QByteArray aes(const Keys& keys, const QByteArray& iv, const QByteArray& input, bool encrypt)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                          &EVP_CIPHER_CTX_free);
    QByteArray output(input.size(), '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    // Padding is off because pages are whole blocks: 960 bytes (60 blocks) on page 1 and 976 (61
    // blocks) on the other pages. Output of any other length is refused.
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytes(keys.Cipher), bytes(iv), encrypt ? 1 : 0) !=
            1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_CipherUpdate(context.get(), out, &written, bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1 || written + last != input.size())
        throw EKORError(KORFileCheckTexts::ChiffrementImpossible);
    return output;
}

// Where the encrypted part of a page starts: after the salt on page 1.
int startOf(std::uint32_t pageNumber)
{
    return pageNumber == 1 ? SaltSize : 0;
}

} // namespace

Keys DeriveKeys(const QByteArray& password, const QByteArray& salt)
{
    // The last derivation is remembered: the same file opened again (a second attempt, the file
    // just saved) costs no second derivation.
    thread_local QByteArray lastPassword;
    thread_local Keys last;
    // An empty Cipher means nothing has been derived yet on this thread, since every derivation
    // fills it.
    if (!last.Cipher.isEmpty() && last.Salt == salt && lastPassword == password)
        return last;
    Keys keys;
    keys.Salt = salt;
    const std::optional<QByteArray> raw = rawKeyOf(password);
    // A raw key skips the KdfIterations rounds of PBKDF2.
    keys.Cipher = raw ? *raw : pbkdf2(password, salt, KdfIterations);
    QByteArray hmacSalt = salt;
    for (char& c : hmacSalt)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ HmacSaltMask);
    // The HMAC key comes from the cipher key, not from the password, with the XORed salt and only
    // HmacIterations rounds.
    keys.Hmac = pbkdf2(keys.Cipher, hmacSalt, HmacIterations);
    lastPassword = password;
    last = keys;
    return keys;
}

QByteArray RawKey(const Keys& keys)
{
    // 64 key digits followed by 32 salt digits give the 96-digit form that rawKeyOf accepts, so
    // opening with this string needs no new derivation.
    return "x'" + keys.Cipher.toHex() + keys.Salt.toHex() + "'";
}

std::optional<QByteArray> DecryptPage(const Keys& keys, std::uint32_t pageNumber, const QByteArray& page)
{
    if (page.size() != PageSize)
        return std::nullopt;
    const int start = startOf(pageNumber);
    // 1024 − 16 − 48 = 960 on page 1, and 1024 − 48 = 976 on the other pages.
    const int encrypted = PageSize - start - ReservedSize;
    const QByteArray encryptedAndIv = page.mid(start, encrypted + IvSize);
    const QByteArray expected = pageHmac(keys, pageNumber, encryptedAndIv);
    // The stored HMAC follows the IV; the last 12 of the 48 reserved bytes are not read here.
    const QByteArray stored = page.mid(start + encrypted + IvSize, HmacSize);
    // CRYPTO_memcmp takes the same time wherever the bytes differ.
    if (CRYPTO_memcmp(expected.constData(), stored.constData(), HmacSize) != 0)
        return std::nullopt;
    const QByteArray iv = encryptedAndIv.right(IvSize);
    // Putting the magic text in place of the salt keeps page 1 at 16 + 960 + 48 = 1024 bytes.
    QByteArray plain = pageNumber == 1 ? SqliteMagic : QByteArray();
    plain += aes(keys, iv, encryptedAndIv.left(encrypted), false);
    // The reserved area is copied unchanged, so the result is PageSize bytes.
    plain += page.right(ReservedSize);
    return plain;
}

QByteArray EncryptPage(const Keys& keys, std::uint32_t pageNumber, const QByteArray& plain, const QByteArray& iv)
{
    const int start = startOf(pageNumber);
    const int encrypted = PageSize - start - ReservedSize;
    // plain.mid(start, …) skips the first 16 plain bytes of page 1, which the salt replaces.
    QByteArray page = pageNumber == 1 ? keys.Salt : QByteArray();
    page += aes(keys, iv, plain.mid(start, encrypted), true);
    page += iv;
    // The HMAC covers everything after the salt: the encrypted bytes and the IV.
    page += pageHmac(keys, pageNumber, page.mid(start));
    // Page 1 has 16 + 960 + 16 + 20 = 1012 bytes at this point, so 12 zero bytes fill it to 1024;
    // the other pages get the same 12.
    page += QByteArray(PageSize - page.size(), '\0');
    return page;
}

} // namespace KORCipherPage
