#pragma once
// The encrypted envelope of every message and of the encrypted HTTP bodies: AES-256-CBC with PKCS#7
// padding under a key derived from a password, the all-zero IV, the cipher text as Base64 text.
// Shared by the client's links, the start-up record and the local server.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvik::net {

using EnvelopeKey = std::array<uint8_t, 32>;
using EnvelopeIv = std::array<uint8_t, 16>;

// Raised when a received text does not decode: not Base64, a bad block length, bad padding, or
// plain text that is not UTF-8. It says one fixed text and the length, never which of these it was:
// telling a padding fault from a text fault would hand a sender a padding oracle.
class DecodeError : public std::runtime_error {
public:
    static constexpr std::string_view kText = "undecodable line";
    explicit DecodeError(size_t length);
    size_t length() const { return m_length; }

private:
    size_t m_length;
};

class Envelope {
public:
    // SHA-256 of the password's characters as ASCII: each character outside 7-bit ASCII becomes "?"
    // (one per UTF-16 unit, as the servers derive it).
    static EnvelopeKey DeriveKey(std::string_view passwordUtf8);
    static constexpr EnvelopeIv ZeroIv() { return {}; }

    // Each text is encrypted on its own from the given IV, so equal texts give equal cipher texts.
    static std::string EncryptString(std::string_view text, const EnvelopeKey& key, const EnvelopeIv& iv);
    // Throws DecodeError.
    static std::string DecryptString(std::string_view cipherText, const EnvelopeKey& key,
                                     const EnvelopeIv& iv);
};

} // namespace morvik::net
