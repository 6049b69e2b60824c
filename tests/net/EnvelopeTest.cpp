#include "net/Envelope.h"

#include <gtest/gtest.h>

using namespace morvik::net;

namespace {

const EnvelopeKey kPass = Envelope::DeriveKey("pass");
constexpr EnvelopeIv kIv = Envelope::ZeroIv();

TEST(Envelope, KnownAnswersAndRoundTrips) {
    struct Case {
        std::string plain;
        std::string cipher; // empty: only the length is known
        size_t base64Length;
    };
    const Case cases[] = {
        {"Ping", "uYTgnRvyebqGKuVAbX418A==", 24},
        {"سلام", "X0titvpbl7VjuhswufU9Ww==", 24},
        {"123456789012345", "", 24},
        {"1234567890123456", "", 44},
    };
    for (auto& c : cases) {
        auto cipher = Envelope::EncryptString(c.plain, kPass, kIv);
        if (!c.cipher.empty()) {
            EXPECT_EQ(cipher, c.cipher) << c.plain;
        }
        EXPECT_EQ(cipher.size(), c.base64Length) << c.plain;
        EXPECT_EQ(Envelope::EncryptString(c.plain, kPass, kIv), cipher) << "equal lines, equal cipher texts";
        EXPECT_EQ(Envelope::DecryptString(cipher, kPass, kIv), c.plain);
    }
}

TEST(Envelope, NonAsciiPasswordCharactersBecomeQuestionMarks) {
    EXPECT_EQ(Envelope::DeriveKey("é"), Envelope::DeriveKey("?"));
    EXPECT_EQ(Envelope::DeriveKey("aéb"), Envelope::DeriveKey("a?b"));
    EXPECT_NE(Envelope::DeriveKey("pass"), Envelope::DeriveKey("?"));
}

TEST(Envelope, UndecodableTextsRaise) {
    auto otherKey = Envelope::DeriveKey("other");
    auto ping = Envelope::EncryptString("Ping", kPass, kIv);
    // 0xFF alone is not UTF-8; encrypting it gives a cipher text that decrypts to invalid UTF-8.
    auto notUtf8 = Envelope::EncryptString("\xff", kPass, kIv);
    struct Case {
        std::string text;
        EnvelopeKey key;
    };
    // A wrong key almost always breaks the padding.
    const Case bad[] = {{"not base64!", kPass},
                        {"AAAA", kPass},
                        {ping.substr(0, 20) + "====", kPass},
                        {notUtf8, kPass},
                        {ping, otherKey}};
    for (auto& c : bad) {
        // Text, block and padding faults all say the same: nothing tells the sender which it was.
        try {
            (void)Envelope::DecryptString(c.text, c.key, kIv);
            ADD_FAILURE() << "decoded: " << c.text;
        } catch (const DecodeError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "undecodable line (length " + std::to_string(c.text.size()) + ")")
                << c.text;
            EXPECT_EQ(e.length(), c.text.size());
        }
    }
}

} // namespace
