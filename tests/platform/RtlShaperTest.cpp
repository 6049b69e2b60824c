/*
 * Fixed tables of logical-order text go through the shaper, and its glyph order, index maps and
 * coloured runs are compared with literal answers. Both the UTF-8 and the UTF-32 form of Shape
 * must give the same result, and ShapeMapped must return the same visual text plus its two maps.
 * Colour tags are parsed from shaped text: stored labels hold their tags back to front, and
 * reordering makes them readable. The cases share no state, so rows can be added or moved freely.
 */
#include "platform/RtlShaper.h"

#include "platform/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvik::platform {
namespace {

// Expected output is written as presentation-form code points in visual (left to right) order.
struct ShapeCase {
    const char* name;
    std::string logical;
    // Index 0 is the leftmost glyph, so the last letter of a right-to-left word comes first here.
    std::u32string visual;
};

// Brackets change sides but keep their own code point: the first '>' of ">/color<" ends up as the
// last character of "</color>". Runs such as "/color", "color=#BF0000FF" and "50%" move as a whole
// without being reversed inside, which is what leaves the tags readable after shaping.
const ShapeCase kShapeCases[] = {
    // seen initial, lam-alef final ligature, meem isolated; reversed.
    {"salam", "سلام", U"\uFEE1\uFEFC\uFEB3"},
    {"lam-alef alone", "لا", U"\uFEFB"},
    {"mirrored brackets", ")3(", U"(3)"},
    {"digits keep order", "12 رای", U"\uFBFC\uFE8D\uFEAD 12"},
    {"signs stay in the run", "رای 50%", U"50% \uFBFC\uFE8D\uFEAD"},
    {"red label", ">/color< نوچه مافیا >color=#BF0000FF<",
     U"<color=#BF0000FF> \uFE8E\uFBFF\uFED3\uFE8E\uFEE3 \uFEEA\uFB7C\uFEEE\uFEE7 </color>"},
    {"black label", ">/color<پاک شده >color=#000000<",
     U"<color=#000000> \uFEE9\uFEAA\uFEB7 \uFB8E\uFE8E\uFB58</color>"},
    {"yeh isolated", "ی", U"\uFBFC"},
    {"yeh final", "کی", U"\uFBFD\uFB90"},
    {"yeh initial", "یک", U"\uFB8F\uFBFE"},
    {"yeh medial", "بیب", U"\uFE90\uFBFF\uFE91"},
    {"zwnj breaks joining", "می\u200Cشود", U"\uFEA9\uFEEE\uFEB7\u200C\uFBFD\uFEE3"},
    {"mark stays after its base", "بَب", U"\uFE90\uFE91\u064E"},
    {"mark keeps lam and alef apart", "لَا", U"\uFE8E\uFEDF\u064E"},
    {"lines keep their order", "سلام\r\nلا\n12", U"\uFEE1\uFEFC\uFEB3\r\n\uFEFB\n12"},
    {"empty", "", U""},
};

TEST(RtlShaperTest, ShapesAndReordersLikeTheStoredTextsExpect) {
    for (const ShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.name);
        const std::string shaped = RtlShaper::Shape(c.logical);
        EXPECT_EQ(DecodeUtf8Lossy(shaped), c.visual);
        // The UTF-32 form takes the same text already decoded and must agree with the UTF-8 form
        // above.
        EXPECT_EQ(RtlShaper::Shape(DecodeUtf8Lossy(c.logical)), c.visual);
    }
}

// Where each logical code point is drawn, and whether its glyph reads left to right: what a caret needs.
TEST(RtlShaperTest, MapsEveryLogicalCodePointToTheGlyphThatDrawsIt) {
    struct Case {
        const char* name;
        std::string logical;
        // One entry per logical code point, not per glyph: "سلام" has four entries for three
        // glyphs. A mark gets the index of its base, so in the mark row no entry points at index
        // 2, where the fatha itself stands.
        std::vector<size_t> visualIndex;
        std::vector<bool> leftToRight;
    };
    // Indexes count through the whole text and don't restart on a new line: in the three-line row
    // the first line fills 0 to 2, "\r\n" takes 3 and 4, the lam-alef 5, "\n" 6 and the digits 7
    // and 8.
    const Case cases[] = {
        // Shown: meem, lam-alef, seen. Lam and alef both point at their ligature.
        {"salam", "سلام", {2, 1, 1, 0}, {false, false, false, false}},
        // Shown "یار 12".
        {"digits keep order", "12 رای", {4, 5, 3, 2, 1, 0}, {true, true, false, false, false, false}},
        {"Latin only", "ab", {0, 1}, {true, true}},
        // Shown: beh, beh, fatha; the mark goes with its base.
        {"mark with its base", "بَب", {1, 1, 0}, {false, false, false}},
        {"line ends in place",
         "سلام\r\nلا\n12",
         {2, 1, 1, 0, 3, 4, 5, 5, 6, 7, 8},
         {false, false, false, false, false, false, false, false, false, true, true}},
        {"empty", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShapedText shaped = RtlShaper::ShapeMapped(DecodeUtf8Lossy(c.logical));
        // Asking for the maps must not change the text that is drawn.
        EXPECT_EQ(shaped.visual, RtlShaper::Shape(DecodeUtf8Lossy(c.logical)));
        EXPECT_EQ(shaped.visualIndex, c.visualIndex);
        EXPECT_EQ(shaped.leftToRight, c.leftToRight);
    }
}

// FriBidi's table must cover the Persian letters Arabic lacks; a missing one would stay a base letter.
TEST(RtlShaperTest, PersianLettersGetTheirPresentationForms) {
    const char32_t letters[] = {0x067E, 0x0686, 0x0698, 0x06A9, 0x06AF, 0x06CC};
    for (char32_t letter : letters) {
        // A single letter asks for the isolated form; three in a row also bring in the joined
        // forms of the letters that join on both sides.
        for (const std::u32string& word : {std::u32string(1, letter), std::u32string(3, letter)}) {
            const std::u32string shaped = RtlShaper::Shape(word);
            // None of these letters may merge or vanish, so the glyph count has to equal the
            // letter count.
            ASSERT_EQ(shaped.size(), word.size());
            for (char32_t c : shaped)
                EXPECT_TRUE(c >= 0xFB50 && c <= 0xFBFF)
                    << std::hex << "letter " << static_cast<uint32_t>(letter) << " gave "
                    << static_cast<uint32_t>(c);
        }
    }
}

TEST(RtlShaperTest, ShapeIfNeededLeavesLeftToRightTextAlone) {
    // Accented Latin and the euro sign are here to show that bytes above ASCII alone don't trigger
    // shaping, and the tag and brackets that readable markup keeps its order.
    const std::string untouched[] = {"", "Hello World 12", "<color=#ff0000>Hi</color> (3)",
                                     "caf\xC3\xA9 \xE2\x82\xAC"};
    for (const std::string& text : untouched)
        EXPECT_EQ(RtlShaper::ShapeIfNeeded(text), text);

    // One Arabic-script word is enough to lay out the whole line right to left, so "Ali", first in
    // logical order, ends up at the right.
    EXPECT_EQ(DecodeUtf8Lossy(RtlShaper::ShapeIfNeeded("Ali سلام")), U"\uFEE1\uFEFC\uFEB3 Ali");
    // Ill-formed bytes are replaced even when nothing needs shaping. The literal is split because
    // "\xFFb" would be read as a single hex escape.
    EXPECT_EQ(RtlShaper::ShapeIfNeeded("a\xFF"
                                       "b"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(RtlShaperTest, IllFormedInputBecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8Lossy(RtlShaper::Shape("\xFF"
                                               "سلام")),
              U"\uFEE1\uFEFC\uFEB3\uFFFD");
    // The three bytes encode a surrogate, and each one becomes its own U+FFFD. They come first in
    // the input yet end up right of "ab", since Shape lays out a line right to left even without
    // Arabic letters.
    EXPECT_EQ(DecodeUtf8Lossy(RtlShaper::Shape("\xED\xA0\x80"
                                               "ab")),
              U"ab\uFFFD\uFFFD\uFFFD");

    // Every cut of a multi-byte text, including cuts inside a letter, still shapes to valid UTF-8.
    const std::string label = ">/color<پاک شده >color=#000000<";
    // The bound is inclusive, so the empty prefix and the whole label are both tried.
    for (size_t length = 0; length <= label.size(); ++length) {
        const std::string shaped = RtlShaper::Shape(std::string_view(label).substr(0, length));
        EXPECT_TRUE(IsValidUtf8(shaped)) << "cut at " << length;
    }
}

struct TagCase {
    const char* name;
    // Already in visual order, so tags read from left to right as "<color=...>".
    std::string shaped;
    std::vector<ColouredRun> runs;
};

// Colours are 0xRRGGBBAA: "#ff0000" gains an FF alpha and gives 0xFF0000FF, while "#00FF0080"
// keeps its 80. A closing tag pairs with the nearest open one, and a tag that is malformed or has
// no partner stays in the text as it was written.
const TagCase kTagCases[] = {
    {"plain", "abc", {{"abc", std::nullopt}}},
    {"empty", "", {}},
    {"six digits are opaque", "a<color=#ff0000>b</color>c", {{"a", {}}, {"b", 0xFF0000FF}, {"c", {}}}},
    {"eight digits carry alpha", "<color=#BF0000FF>x</color>", {{"x", 0xBF0000FF}}},
    {"nested",
     "<color=#ff0000>a<color=#00FF0080>b</color>c</color>",
     {{"a", 0xFF0000FF}, {"b", 0x00FF0080}, {"c", 0xFF0000FF}}},
    {"tag name in any case", "<COLOR=#abcdef>x</Color>", {{"x", 0xABCDEFFF}}},
    {"empty coloured run dropped", "a<color=#ff0000></color>b", {{"ab", {}}}},
    {"unclosed open", "<color=#ff0000>x", {{"<color=#ff0000>x", {}}}},
    {"stray close", "x</color>y", {{"x</color>y", {}}}},
    {"unmatched inner open",
     "<color=#ff0000><color=#00ff00>x</color>",
     {{"<color=#ff0000>", {}}, {"x", 0x00FF00FF}}},
    {"four digits", "<color=#ff00>x</color>", {{"<color=#ff00>x</color>", {}}}},
    {"nine digits", "<color=#123456789>x</color>", {{"<color=#123456789>x</color>", {}}}},
    {"named colour", "<color=red>x</color>", {{"<color=red>x</color>", {}}}},
    {"truncated", "x<color=#ff0000", {{"x<color=#ff0000", {}}}},
    {"lone bracket", "<", {{"<", {}}}},
};

TEST(RtlShaperTest, ParsesColourTagsIntoRuns) {
    for (const TagCase& c : kTagCases) {
        SCOPED_TRACE(c.name);
        const std::vector<ColouredRun> runs = RtlShaper::ParseColourTags(c.shaped);
        // Stops the test on a mismatch, because the loop below indexes both vectors with the same
        // i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << "run " << i;
            EXPECT_EQ(runs[i].rgba, c.runs[i].rgba) << "run " << i;
        }
    }
}

TEST(RtlShaperTest, StoredLabelsGiveOneColouredRun) {
    const struct {
        std::string stored;
        // The spaces belong to the run: a blank stored between the words and a tag must survive
        // both shaping and parsing.
        std::u32string words;
        uint32_t rgba;
    } labels[] = {
        {">/color< نوچه مافیا >color=#BF0000FF<",
         U" \uFE8E\uFBFF\uFED3\uFE8E\uFEE3 \uFEEA\uFB7C\uFEEE\uFEE7 ", 0xBF0000FF},
        {">/color<پاک شده >color=#000000<", U" \uFEE9\uFEAA\uFEB7 \uFB8E\uFE8E\uFB58", 0x000000FF},
    };
    for (const auto& label : labels) {
        // Shape has to run first: it turns the stored ">color=#000000<" into "<color=#000000>" and
        // brings it in front of the words, where the parser can match it with "</color>".
        const std::vector<ColouredRun> runs = RtlShaper::ParseColourTags(RtlShaper::Shape(label.stored));
        ASSERT_EQ(runs.size(), 1u) << label.stored;
        EXPECT_EQ(DecodeUtf8Lossy(runs[0].text), label.words);
        // Comparing the optional with a plain number also fails when the run has no colour at all.
        EXPECT_EQ(runs[0].rgba, label.rgba);
    }
}

} // namespace
} // namespace morvik::platform
