/*
 * Conversions between UTF-8, UTF-16 and UTF-32 are checked in two manners: the strict decoders
 * return an error naming the offending byte, and the lossy functions put U+FFFD in place of what
 * they can't convert. Inputs sit on both sides of the limits of well-formed text, and functions
 * that judge the same bytes must agree with each other.
 */
#include "platform/Utf.h"

#include <gtest/gtest.h>

#include <string>

namespace morvik::platform {
namespace {

struct ValidityCase {
    const char* name;
    // Built from a literal, so it ends at the first NUL; a row that contains one would need an
    // explicit length.
    std::string bytes;
    bool valid;
};

// The invalid rows lie just past a limit: C0 AF would be '/' in two bytes instead of one, E0 9F BF
// would be U+07FF in three instead of two, ED A0 80 is U+D800, and F4 90 80 80 would be U+110000.
const ValidityCase kValidityCases[] = {
    {"empty", "", true},
    {"ascii", "abc", true},
    {"two bytes", "\xC3\xA9", true},
    {"three bytes", "\xE2\x82\xAC", true},
    {"four bytes", "\xF0\x9F\x98\x80", true},
    {"last before surrogates", "\xED\x9F\xBF", true},
    {"first after surrogates", "\xEE\x80\x80", true},
    {"last code point", "\xF4\x8F\xBF\xBF", true},
    {"overlong slash", "\xC0\xAF", false},
    {"overlong two bytes", "\xC1\xBF", false},
    {"overlong three bytes", "\xE0\x9F\xBF", false},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
    {"high surrogate", "\xED\xA0\x80", false},
    {"low surrogate", "\xED\xBF\xBF", false},
    {"past U+10FFFF", "\xF4\x90\x80\x80", false},
    {"lead F5", "\xF5\x80\x80\x80", false},
    {"lone continuation", "a\x80", false},
    {"byte FF", "\xFF", false},
    {"truncated at end", "ab\xE2\x82", false},
    {"ascii breaks sequence",
     "\xE2\x82"
     "a",
     false},
};

TEST(UtfTest, ValidationRejectsOverlongsSurrogatesAndOutOfRange) {
    for (const ValidityCase& c : kValidityCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
        const Result<std::u32string> decoded = DecodeUtf8(c.bytes);
        EXPECT_EQ(decoded.ok(), c.valid);
        const Result<std::u16string> utf16 = Utf8ToUtf16(c.bytes);
        EXPECT_EQ(utf16.ok(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(decoded.error().rfind("Utf: invalid UTF-8 at byte ", 0), 0u) << decoded.error();
            // Both strict decoders must report the same byte with the same words.
            EXPECT_EQ(utf16.error(), decoded.error());
        }
    }
}

TEST(UtfTest, ErrorNamesTheFirstBadByte) {
    const Result<std::u32string> decoded = DecodeUtf8("ab\xC3\xA9\xFF");
    ASSERT_FALSE(decoded.ok());
    // The offset counts bytes from zero: "ab" takes 0 and 1, C3 A9 takes 2 and 3, so FF is at 4,
    // although it is the fourth character.
    EXPECT_EQ(decoded.error(), "Utf: invalid UTF-8 at byte 4");
}

TEST(UtfTest, RoundTripsEveryEncodingLength) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::u32string codePoints = U"a\u00E9\u20AC\U0001F600";
    const Result<std::u32string> decoded = DecodeUtf8(text);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(*decoded, codePoints);
    EXPECT_EQ(EncodeUtf8(codePoints), text);

    const Result<std::u16string> utf16 = Utf8ToUtf16(text);
    ASSERT_TRUE(utf16.ok());
    EXPECT_EQ(*utf16, u"a\u00E9\u20AC\U0001F600");
    EXPECT_EQ(Utf16ToUtf8(*utf16), text);
    // The first three characters take one unit each and the emoji takes a surrogate pair, 1 + 1 +
    // 1 + 2.
    EXPECT_EQ(Utf16Length(text), 5u);
}

// Each maximal ill-formed subpart becomes one U+FFFD, as Unicode recommends.
TEST(UtfTest, LossyDecodeReplacesIllFormedSubparts) {
    // E2 82 is a good start cut short, so it is replaced as one piece. C0 can't start a sequence
    // and A0 can't follow ED, so in those rows each byte is replaced on its own.
    const struct {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xE2\x82"
         "a",
         U"\uFFFDa"},
        {"\xF0\x9F\x98", U"\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8Lossy(c.bytes), c.expected);
        // Utf16Length counts the replacements too. The sizes match because no expected character
        // lies above U+FFFF; one that did would count as two units.
        EXPECT_EQ(Utf16Length(c.bytes), c.expected.size());
    }
}

TEST(UtfTest, EncodeWritesInvalidCodePointsAsReplacement) {
    // Both ends of the surrogate range and the first value past U+10FFFF, then a letter to show
    // that encoding carries on.
    const std::u32string codePoints{0xD800, 0xDFFF, 0x110000, U'a'};
    EXPECT_EQ(EncodeUtf8(codePoints), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                                      "a");
}

TEST(UtfTest, Utf16ToUtf8ReplacesUnpairedSurrogates) {
    // In the last row the first D83D has no partner, yet the second still pairs with DE00: after a
    // lone surrogate, reading resumes at the very next unit.
    const struct {
        std::u16string units;
        std::string expected;
    } cases[] = {
        {{0xD83D, u'a'},
         "\xEF\xBF\xBD"
         "a"},
        {{u'a', 0xD83D}, "a\xEF\xBF\xBD"},
        {{0xDE00}, "\xEF\xBF\xBD"},
        {{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {{0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf16ToUtf8(c.units), c.expected);
}

TEST(UtfTest, SafeCutNeverSplitsASurrogatePair) {
    // A cut at 2 would fall between D83D and DE00, so it moves back to 1; a cut at 100 is brought
    // down to the length, 4.
    const std::u16string text = u"a\U0001F600b"; // a, D83D, DE00, b
    const struct {
        size_t at;
        size_t expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 4}, {100, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(Utf16SafeCut(text, c.at), c.expected) << "at " << c.at;

    // The unit before the cut is not a high surrogate, so there is no pair to protect and the cut
    // stays at 1.
    const std::u16string loneLows{0xDE00, 0xDE00};
    EXPECT_EQ(Utf16SafeCut(loneLows, 1), 1u);
    EXPECT_EQ(Utf16SafeCut(u"", 0), 0u);
}

} // namespace
} // namespace morvik::platform
