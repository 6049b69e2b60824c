#include "platform/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace morvik::platform {

namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct CipherFree {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct DigestFree {
    void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};

// Fetched once: the legacy EVP_aes_256_cbc() handle makes OpenSSL look the provider up again on every
// init. A fetched algorithm is immutable and may be shared by all threads.
const EVP_CIPHER* Aes256Cbc() {
    static const std::unique_ptr<EVP_CIPHER, CipherFree> cipher{
        EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)};
    return cipher.get();
}

const EVP_MD* Sha256Digest() {
    static const std::unique_ptr<EVP_MD, DigestFree> md{EVP_MD_fetch(nullptr, "SHA256", nullptr)};
    return md.get();
}

// A context is not shareable, but re-initialising one is much cheaper than allocating it, so each
// thread keeps its own.
EVP_CIPHER_CTX* ThreadCipherContext() {
    thread_local const std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx{EVP_CIPHER_CTX_new()};
    return ctx.get();
}

// Takes OpenSSL's reason off this thread's error queue, so it cannot leak into a later, unrelated call.
Error OpenSslError(std::string_view what) {
    std::string message = "Crypto: ";
    message += what;
    if (unsigned long code = ERR_get_error(); code != 0) {
        std::array<char, 256> reason{};
        ERR_error_string_n(code, reason.data(), reason.size());
        message += " (";
        message += reason.data();
        message += ")";
    }
    ERR_clear_error();
    return Error{std::move(message)};
}

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each byte as a Base64 digit, -1 where it is none.
constexpr std::array<int8_t, 256> kBase64Values = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i)
        values[static_cast<uint8_t>(kBase64Alphabet[i])] = static_cast<int8_t>(i);
    return values;
}();

// EVP's block functions take int lengths; chunks keep any size within range. Each chunk is whole
// groups (3 bytes in, 4 characters out) so the chunks join seamlessly.
constexpr std::size_t kEncodeChunk = 3 * (std::size_t{1} << 20);
constexpr std::size_t kDecodeChunk = 4 * (std::size_t{1} << 20);

// Only on failure: finds which character EVP_DecodeBlock refused, for the message.
Error BadBase64Character(std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (kBase64Values[static_cast<uint8_t>(digits[i])] < 0)
            return MakeError("Crypto: character at offset " + std::to_string(i) + " is not Base64");
    }
    return MakeError("Crypto: Base64 could not be decoded");
}

constexpr std::size_t kMaxCipherInput = INT_MAX - Crypto::kBlockSize;

} // namespace

Result<std::vector<uint8_t>> Crypto::Aes256CbcEncrypt(std::span<const uint8_t> plain,
                                                      std::span<const uint8_t, kKeySize> key,
                                                      std::span<const uint8_t, kIvSize> iv) {
    if (plain.size() > kMaxCipherInput)
        return MakeError("Crypto: plain text too large to encrypt");
    EVP_CIPHER_CTX* ctx = ThreadCipherContext();
    const EVP_CIPHER* cipher = Aes256Cbc();
    if (ctx == nullptr || cipher == nullptr)
        return OpenSslError("AES-256-CBC is not available");
    if (EVP_EncryptInit_ex2(ctx, cipher, key.data(), iv.data(), nullptr) != 1)
        return OpenSslError("cannot start encryption");

    // Padding adds one to sixteen bytes.
    std::vector<uint8_t> out(plain.size() + kBlockSize);
    int written = 0;
    if (!plain.empty() &&
        EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1)
        return OpenSslError("encryption failed");
    int last = 0;
    if (EVP_EncryptFinal_ex(ctx, out.data() + written, &last) != 1)
        return OpenSslError("encryption failed");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

Result<std::vector<uint8_t>> Crypto::Aes256CbcDecrypt(std::span<const uint8_t> cipherText,
                                                      std::span<const uint8_t, kKeySize> key,
                                                      std::span<const uint8_t, kIvSize> iv) {
    if (cipherText.empty() || cipherText.size() % kBlockSize != 0)
        return MakeError("Crypto: cipher text length " + std::to_string(cipherText.size()) +
                         " is not a positive multiple of 16");
    if (cipherText.size() > kMaxCipherInput)
        return MakeError("Crypto: cipher text too large to decrypt");
    EVP_CIPHER_CTX* ctx = ThreadCipherContext();
    const EVP_CIPHER* cipher = Aes256Cbc();
    if (ctx == nullptr || cipher == nullptr)
        return OpenSslError("AES-256-CBC is not available");
    if (EVP_DecryptInit_ex2(ctx, cipher, key.data(), iv.data(), nullptr) != 1)
        return OpenSslError("cannot start decryption");

    // OpenSSL asks for one block of room beyond the input.
    std::vector<uint8_t> out(cipherText.size() + kBlockSize);
    int written = 0;
    if (EVP_DecryptUpdate(ctx, out.data(), &written, cipherText.data(),
                          static_cast<int>(cipherText.size())) != 1)
        return OpenSslError("decryption failed");
    int last = 0;
    if (EVP_DecryptFinal_ex(ctx, out.data() + written, &last) != 1) {
        ERR_clear_error();
        return MakeError("Crypto: bad padding (wrong key or damaged cipher text)");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::array<uint8_t, 32> Crypto::Sha256(std::span<const uint8_t> data) {
    std::array<uint8_t, 32> digest{};
    unsigned int size = 0;
    const EVP_MD* md = Sha256Digest();
    // Only a broken OpenSSL installation or exhausted memory gets here; no input can.
    if (md == nullptr || EVP_Digest(data.data(), data.size(), digest.data(), &size, md, nullptr) != 1 ||
        size != digest.size()) {
        ERR_clear_error();
        throw std::runtime_error("Crypto: SHA-256 is not available");
    }
    return digest;
}

std::string Crypto::Base64Encode(std::span<const uint8_t> data) {
    const std::size_t length = (data.size() + 2) / 3 * 4;
    // EVP_EncodeBlock ends each chunk with a NUL, hence the extra byte dropped at the end.
    std::string text(length + 1, '\0');
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < data.size()) {
        const std::size_t chunk = std::min(kEncodeChunk, data.size() - in);
        out += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + out),
                                                        data.data() + in, static_cast<int>(chunk)));
        in += chunk;
    }
    text.resize(length);
    return text;
}

Result<std::vector<uint8_t>> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return MakeError("Crypto: Base64 length " + std::to_string(text.size()) + " is not a multiple of 4");
    if (text.empty())
        return std::vector<uint8_t>{};

    // EVP_DecodeBlock reads "=" anywhere as a zero digit and does not report padding, so "=" may only
    // close the text: one or two of them.
    const std::size_t firstPad = text.find('=');
    const std::size_t padding = firstPad == std::string_view::npos ? 0 : text.size() - firstPad;
    if (padding > 2 || (padding == 2 && text.back() != '='))
        return MakeError("Crypto: misplaced \"=\" padding in Base64 at offset " + std::to_string(firstPad));

    // Every other character is left to EVP_DecodeBlock, which fails on one outside the alphabet, except
    // that it first trims blanks and line ends off both ends: a trimmed text decodes short.
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < text.size()) {
        const std::size_t chunk = std::min(kDecodeChunk, text.size() - in);
        const int decoded =
            EVP_DecodeBlock(bytes.data() + out, reinterpret_cast<const unsigned char*>(text.data() + in),
                            static_cast<int>(chunk));
        if (decoded < 0 || static_cast<std::size_t>(decoded) != chunk / 4 * 3)
            return BadBase64Character(text.substr(0, text.size() - padding));
        out += static_cast<std::size_t>(decoded);
        in += chunk;
    }

    // The canonical encoder leaves the bits below the last byte zero; other texts would alias it.
    const int lastDigit = kBase64Values[static_cast<uint8_t>(text[text.size() - padding - 1])];
    if ((padding == 2 && (lastDigit & 0x0F) != 0) || (padding == 1 && (lastDigit & 0x03) != 0))
        return MakeError("Crypto: Base64 is not canonical (bits set in its padding)");
    bytes.resize(out - padding);
    return bytes;
}

} // namespace morvik::platform
