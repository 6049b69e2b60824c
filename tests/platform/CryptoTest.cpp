/*
 * Pins the crypto helpers to fixed answers: AES-256-CBC with padding, SHA-256 and strict Base64,
 * first one by one and then combined into the password envelope. Known vectors catch an encoder
 * and decoder that agree with each other but not with the standard, and round trips cover the
 * lengths and byte values the vectors miss. Hex helpers turn results into text so that a failure
 * prints readably. The refusal tests match the start of each message, offsets included, so they
 * also fix the order in which the checks run.
 */
#include "platform/Crypto.h"

#include <openssl/err.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace morvik::platform {
namespace {

// Reads two digits per byte, so "2b73" gives 0x2b, 0x73. A leftover odd digit is ignored, and a
// pair that does not start with a number makes std::stoi throw.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Digits are lower case because results are compared as text with lower-case constants.
std::string ToHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0x0F];
    }
    return hex;
}

// Copies the bytes into a vector, so they can be compared directly with what decrypting or
// decoding returns.
std::vector<uint8_t> ToBytes(std::string_view text) {
    auto bytes = Crypto::AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt) and F.2.6 (CBC-AES256.Decrypt).
constexpr std::string_view kNistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr std::string_view kNistIv = "000102030405060708090a0b0c0d0e0f";
// These 128 digits are 64 bytes, exactly four blocks. Padding is added even to whole blocks, which
// is why a fifth block appears in the expected cipher text.
constexpr std::string_view kNistPlain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr std::string_view kNistCipher = "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
// The full padding block that follows the NIST text, from `openssl enc -aes-256-cbc` with the same key.
constexpr std::string_view kNistPaddingBlock = "3f461796d6b0d6b2e0c2a72b4d80e644";

class CryptoAesTest : public ::testing::Test {
protected:
    std::vector<uint8_t> keyBytes = FromHex(kNistKey);
    std::vector<uint8_t> ivBytes = FromHex(kNistIv);
    // The spans only point into the vectors above, so those must be declared first and not
    // resized. The fixed extents of 32 and 16 must match what the hex strings yield.
    std::span<const uint8_t, 32> key{keyBytes.data(), 32};
    std::span<const uint8_t, 16> iv{ivBytes.data(), 16};
};

TEST_F(CryptoAesTest, NistVectorsEncryptAndDecrypt) {
    auto cipher = Crypto::Aes256CbcEncrypt(FromHex(kNistPlain), key, iv);
    ASSERT_TRUE(cipher) << cipher.error();
    // CBC output is prefix-stable, so the padded text is the NIST cipher text plus one padding block.
    EXPECT_EQ(ToHex(*cipher), std::string(kNistCipher) + std::string(kNistPaddingBlock));

    auto plain =
        Crypto::Aes256CbcDecrypt(FromHex(std::string(kNistCipher) + std::string(kNistPaddingBlock)), key, iv);
    ASSERT_TRUE(plain) << plain.error();
    // Decryption has to strip the whole padding block and leave just the 64 bytes of the original
    // text.
    EXPECT_EQ(ToHex(*plain), kNistPlain);
}

TEST_F(CryptoAesTest, PaddedKnownAnswers) {
    // Cipher texts made with `openssl enc -aes-256-cbc -K <NIST key> -iv <NIST iv>`.
    struct Case {
        std::string_view plain;
        std::string_view cipherHex;
    };
    // Empty text still yields one block, all padding. The 18-character text needs 14 bytes of
    // padding and yields two blocks.
    constexpr Case kCases[] = {
        {"", "7e9248e5d829ca7593f0c549db2f5b8c"},
        {"Morvik padded test", "c260274abb08a013d19d3a46b21818c96d7f7c14dfbcdbe864b8c5cc64600323"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.plain));
        auto cipher = Crypto::Aes256CbcEncrypt(Crypto::AsBytes(c.plain), key, iv);
        ASSERT_TRUE(cipher) << cipher.error();
        EXPECT_EQ(ToHex(*cipher), c.cipherHex);
        auto plain = Crypto::Aes256CbcDecrypt(FromHex(c.cipherHex), key, iv);
        ASSERT_TRUE(plain) << plain.error();
        EXPECT_EQ(*plain, ToBytes(c.plain));
    }
}

TEST_F(CryptoAesTest, RoundTripsEveryLengthAroundBlockEdges) {
    // Lengths up to 49 cover both sides of the block edges at 16, 32 and 48.
    for (std::size_t length = 0; length <= 49; ++length) {
        std::vector<uint8_t> plain(length);
        for (std::size_t i = 0; i < length; ++i)
            plain[i] = static_cast<uint8_t>(i * 37 + 1);
        auto cipher = Crypto::Aes256CbcEncrypt(plain, key, iv);
        ASSERT_TRUE(cipher) << cipher.error();
        // Padding adds 1 to 16 bytes: length 15 gives 16, length 16 gives 32 and length 49 gives
        // 64.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
        auto back = Crypto::Aes256CbcDecrypt(*cipher, key, iv);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, plain) << length;
    }
}

TEST_F(CryptoAesTest, DecryptRejectsBadInputClearly) {
    struct Case {
        std::string_view name;
        std::vector<uint8_t> cipher;
        std::string_view expected;
    };
    // The first three are refused for their length. The last has a valid length of one block, so
    // it gets as far as the padding check.
    const Case cases[] = {
        {"empty", {}, "Crypto: cipher text length 0 is not a positive multiple of 16"},
        {"short", std::vector<uint8_t>(15, 1),
         "Crypto: cipher text length 15 is not a positive multiple of 16"},
        {"ragged", std::vector<uint8_t>(17, 1),
         "Crypto: cipher text length 17 is not a positive multiple of 16"},
        // Decrypts to "0123456789abcdef": its last byte is no padding length.
        {"bad padding", FromHex("af7982f678f498be053f0ec06bc547ca"), "Crypto: bad padding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        auto plain = Crypto::Aes256CbcDecrypt(c.cipher, key, iv);
        ASSERT_FALSE(plain);
        // Only the start is compared, so the message may carry further detail after it.
        EXPECT_EQ(plain.error().rfind(c.expected, 0), 0u) << plain.error();
        // A failure must not leave OpenSSL errors behind for the next caller on this thread.
        EXPECT_EQ(ERR_peek_error(), 0u);
    }
}

TEST(CryptoSha256Test, PublishedDigests) {
    // Empty input is valid and has a digest of its own.
    EXPECT_EQ(ToHex(Crypto::Sha256(Crypto::AsBytes(""))),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ToHex(Crypto::Sha256(Crypto::AsBytes("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CryptoBase64Test, Rfc4648VectorsBothWays) {
    struct Case {
        std::string_view plain;
        std::string_view encoded;
    };
    // The three remainders modulo 3 are covered: one byte left over gives "==", two give "=", none
    // gives no padding. For "f", 0x66 splits into 25 and 32, which are Z and g.
    constexpr Case kCases[] = {{"", ""},
                               {"f", "Zg=="},
                               {"fo", "Zm8="},
                               {"foo", "Zm9v"},
                               {"foob", "Zm9vYg=="},
                               {"fooba", "Zm9vYmE="},
                               {"foobar", "Zm9vYmFy"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.plain));
        EXPECT_EQ(Crypto::Base64Encode(Crypto::AsBytes(c.plain)), c.encoded);
        auto decoded = Crypto::Base64Decode(c.encoded);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(*decoded, ToBytes(c.plain));
    }
}

TEST(CryptoBase64Test, RoundTripsEveryByteValue) {
    // 256 is 85 * 3 + 1, so the last group is padded. The first characters of the groups run
    // through the whole 64-symbol alphabet, including + and /.
    std::vector<uint8_t> all(256);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<uint8_t>(i);
    auto decoded = Crypto::Base64Decode(Crypto::Base64Encode(all));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(*decoded, all);
}

TEST(CryptoBase64Test, DecodeRefusesAnythingNotCanonical) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // The expected messages imply an order of checks: length, then padding position, then
    // alphabet, then canonical form. The text with a tab at offset 4 and three "=" reports offset
    // 5, because padding is judged before the tab is noticed. With a single final "=" the padding
    // is fine, so the space at offset 4 is reported. Whitespace is refused, not skipped. "Zh=="
    // would decode to the same byte as "Zg==", but its unused low bits are not zero; "Zm9=" stands
    // in the same relation to "Zm8=".
    constexpr Case kCases[] = {
        {"Zg=", "Crypto: Base64 length 3 is not a multiple of 4"},
        {"Zg", "Crypto: Base64 length 2 is not a multiple of 4"},
        {"Zm9vY", "Crypto: Base64 length 5 is not a multiple of 4"},
        {"Z===", "Crypto: misplaced \"=\" padding in Base64 at offset 1"},
        {"====", "Crypto: misplaced \"=\" padding in Base64 at offset 0"},
        {"Zg==Zg==", "Crypto: misplaced \"=\" padding in Base64 at offset 2"},
        {"Zg=A", "Crypto: misplaced \"=\" padding in Base64 at offset 2"},
        {"Zm9v\t===", "Crypto: misplaced \"=\" padding in Base64 at offset 5"},
        {"Zm9v   =", "Crypto: character at offset 4 is not Base64"},
        {"Zm9vZm9v    ", "Crypto: character at offset 8 is not Base64"},
        {"Zm9-", "Crypto: character at offset 3 is not Base64"},
        {" Zm9", "Crypto: character at offset 0 is not Base64"},
        {"Zm9\n", "Crypto: character at offset 3 is not Base64"},
        {"Zm9vZm9v\r\nZm", "Crypto: character at offset 8 is not Base64"},
        {std::string_view("Zm\0v", 4), "Crypto: character at offset 2 is not Base64"},
        {"Zm\xC3\xA9", "Crypto: character at offset 2 is not Base64"},
        {"Zh==", "Crypto: Base64 is not canonical"},
        {"Zm9=", "Crypto: Base64 is not canonical"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        auto decoded = Crypto::Base64Decode(c.text);
        ASSERT_FALSE(decoded);
        EXPECT_EQ(decoded.error().rfind(c.expected, 0), 0u) << decoded.error();
    }
}

// The game's line envelope: key = SHA-256 of the password, IV all zero, Base64 of the cipher text.
class CryptoEnvelopeTest : public ::testing::Test {
protected:
    std::array<uint8_t, 32> key = Crypto::Sha256(Crypto::AsBytes("pass"));
    std::array<uint8_t, 16> iv{};

    // A failure is returned as text, so a comparison prints the reason. It cannot pass for a
    // sealed line, since ":" and the space are not Base64 characters.
    std::string Seal(std::string_view plain) {
        auto cipher = Crypto::Aes256CbcEncrypt(Crypto::AsBytes(plain), key, iv);
        return cipher ? Crypto::Base64Encode(*cipher) : "error: " + cipher.error();
    }
    // Undoes Seal in reverse order. An error from either step comes back with its own message, and
    // the damaged-line test depends on that to tell them apart.
    Result<std::string> Open(std::string_view text) {
        MORVIK_TRY(cipher, Crypto::Base64Decode(text));
        MORVIK_TRY(plain, Crypto::Aes256CbcDecrypt(cipher, key, iv));
        return std::string(plain.begin(), plain.end());
    }
};

TEST_F(CryptoEnvelopeTest, PasswordEnvelopeKnownLines) {
    struct Case {
        std::string_view plain;
        std::string_view sealed;
    };
    // Both texts fit in one padded block: "Ping" is 4 bytes plus 12 of padding. Sixteen bytes of
    // cipher text become 24 Base64 characters ending in "==".
    constexpr Case kCases[] = {
        {"Ping", "uYTgnRvyebqGKuVAbX418A=="},
        {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "X0titvpbl7VjuhswufU9Ww=="}, // "سلام" in UTF-8
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.sealed));
        // Key and IV are the same on each call, so sealing is repeatable and can be compared with
        // a stored line.
        EXPECT_EQ(Seal(c.plain), c.sealed);
        auto opened = Open(c.sealed);
        ASSERT_TRUE(opened) << opened.error();
        EXPECT_EQ(*opened, c.plain);
    }
}

TEST_F(CryptoEnvelopeTest, OpeningDamagedLinesGivesClearErrors) {
    struct Case {
        std::string_view sealed;
        std::string_view expected;
    };
    // The cases fail one step later each time. The first has 12 characters, so its length passes
    // and the space at offset 3 is caught; the second is proper Base64 for 6 bytes; the third
    // decrypts, but its last byte is 65, more than a block.
    constexpr Case kCases[] = {
        {"not Base64!!", "Crypto: character at offset 3 is not Base64"},
        {"Zm9vYmFy", "Crypto: cipher text length 6 is not a positive multiple of 16"},
        // Sealed with this key but without padding ("AAAAAAAAAAAAAAAA"): no valid padding length.
        {"APzmJQSFGrX2h+8axb2+zA==", "Crypto: bad padding"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.sealed));
        auto opened = Open(c.sealed);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().rfind(c.expected, 0), 0u) << opened.error();
    }
}

TEST_F(CryptoEnvelopeTest, ThreadsEncryptIndependently) {
    // Each thread has its own cipher context; a shared one would mix up keys or state.
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        // The index is captured by value because the loop changes it. Each thread writes only its
        // own element of results, which is sized beforehand and not resized, so no lock is needed.
        threads.emplace_back([&, t] {
            std::array<uint8_t, 32> ownKey = Crypto::Sha256(Crypto::AsBytes(std::to_string(t)));
            // Key, letter and length differ by thread, from 100 "a" to 103 "d", so state leaking
            // between threads would change the outcome.
            std::string plain(100 + t, static_cast<char>('a' + t));
            for (int i = 0; i < 200; ++i) {
                auto cipher = Crypto::Aes256CbcEncrypt(Crypto::AsBytes(plain), ownKey, iv);
                // If encryption failed, its failed result is passed on, so the check below covers
                // both steps.
                auto back = cipher ? Crypto::Aes256CbcDecrypt(*cipher, ownKey, iv) : cipher;
                if (!back || std::string(back->begin(), back->end()) != plain) {
                    results[t] = "mismatch";
                    return;
                }
            }
            results[t] = "ok";
        });
    }
    // Joining comes before the results are read. It is also required before the vector goes away,
    // because destroying a joinable std::thread terminates the program.
    for (auto& thread : threads)
        thread.join();
    for (const auto& result : results)
        EXPECT_EQ(result, "ok");
}

} // namespace
} // namespace morvik::platform
