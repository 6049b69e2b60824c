#pragma once
// Crypto: AES-256-CBC, SHA-256 and Base64 on OpenSSL's EVP interface, nothing hand-written.
// Every function is safe to call from any thread: the only reused state is a per-thread cipher context.
// Base64 is the standard alphabet with "=" padding and no line breaks; decoding accepts canonical text
// only, so that two different texts never decode to the same bytes.

#include "platform/Result.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::platform {

class Crypto {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;
    static constexpr std::size_t kBlockSize = 16;

    // PKCS#7 padded; the cipher text is always a non-empty multiple of the block size.
    static Result<std::vector<uint8_t>> Aes256CbcEncrypt(std::span<const uint8_t> plain,
                                                         std::span<const uint8_t, kKeySize> key,
                                                         std::span<const uint8_t, kIvSize> iv);
    // Fails on a length that is not a positive multiple of the block size and on bad padding.
    static Result<std::vector<uint8_t>> Aes256CbcDecrypt(std::span<const uint8_t> cipherText,
                                                         std::span<const uint8_t, kKeySize> key,
                                                         std::span<const uint8_t, kIvSize> iv);

    // Throws std::runtime_error only when the OpenSSL installation lacks SHA-256.
    static std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data);

    static std::string Base64Encode(std::span<const uint8_t> data);
    static Result<std::vector<uint8_t>> Base64Decode(std::string_view text);

    // The bytes of a text as they are (UTF-8 stays UTF-8).
    static std::span<const uint8_t> AsBytes(std::string_view text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
};

} // namespace morvik::platform
