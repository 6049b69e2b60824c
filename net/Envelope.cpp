/*
 * Turns text into Base64 cipher text and back, under a key hashed from a password. Decryption
 * undoes the encryption steps in reverse order and then checks that the result is UTF-8, so both
 * ends have to use the same password and IV.
 */
#include "net/Envelope.h"

#include "platform/Crypto.h"
#include "platform/Utf.h"

namespace morvik::net {

using platform::Crypto;

DecodeError::DecodeError(size_t length)
    : std::runtime_error(std::string(kText) + " (length " + std::to_string(length) + ")"), m_length(length) {}

EnvelopeKey Envelope::DeriveKey(std::string_view passwordUtf8) {
    std::string ascii;
    for (char32_t c : platform::DecodeUtf8Lossy(passwordUtf8)) {
        if (c < 0x80)
            ascii.push_back(static_cast<char>(c));
        else
            ascii.append(c > 0xFFFF ? "??" : "?");
    }
    return Crypto::Sha256(Crypto::AsBytes(ascii));
}

std::string Envelope::EncryptString(std::string_view text, const EnvelopeKey& key, const EnvelopeIv& iv) {
    auto cipher = Crypto::Aes256CbcEncrypt(Crypto::AsBytes(text), key, iv);
    // Encryption with a valid key and IV cannot fail short of memory exhaustion.
    if (!cipher)
        throw std::runtime_error(cipher.error());
    // Padding adds at least one byte: 16 bytes of text become 32 of cipher text, or 44 Base64
    // characters.
    return Crypto::Base64Encode(*cipher);
}

std::string Envelope::DecryptString(std::string_view cipherText, const EnvelopeKey& key,
                                    const EnvelopeIv& iv) {
    auto bytes = Crypto::Base64Decode(cipherText);
    if (!bytes)
        throw DecodeError(cipherText.size());
    auto plain = Crypto::Aes256CbcDecrypt(*bytes, key, iv);
    if (!plain)
        throw DecodeError(cipherText.size());
    std::string text(plain->begin(), plain->end());
    if (!platform::IsValidUtf8(text))
        throw DecodeError(cipherText.size());
    return text;
}

} // namespace morvik::net
