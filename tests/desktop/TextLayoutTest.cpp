/*
 * Lays out short strings with TextLayout and checks where lines break, where they sit and which
 * font size is chosen. A fake font with plain arithmetic for its widths makes the expected values
 * exact, so they can be worked out by hand. The layout tests pass a TextDraw, a rect and the
 * metrics to Lay and compare the returned TextBlock, either field by field or joined back into one
 * string a line. Measuring is checked apart from that, since it takes no rect. No state is shared
 * between the tests.
 */
#include "desktop/lib/TextLayout.h"

#include "platform/RtlShaper.h"
#include "platform/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::desktop;
using engine::ui::Alignment;
using engine::ui::TextDraw;

namespace {

// Every code point is half an em wide; lines are 1.25 em apart.
class FixedMetrics final : public TextMetrics {
public:
    float Width(std::string_view utf8, int fontSize) override {
        // Decoding comes first so that a letter of several bytes counts once: "یک" is four bytes
        // but two code points, 20 px at size 20. The product is a float before it is halved, so
        // odd sizes keep their half: three code points at size 15 give 22.5.
        return static_cast<float>(platform::DecodeUtf8Lossy(utf8).size()) * static_cast<float>(fontSize) / 2;
    }
    float LineHeight(int fontSize) override { return static_cast<float>(fontSize) * 1.25f; }
};

// Fields not set here keep the defaults of TextDraw. The colour test relies on rich text being on
// by default, and the wrapping test on best fit being off, as it expects size 20 back.
TextDraw Draw(int fontSize, Alignment alignment = Alignment::UpperLeft) {
    TextDraw draw;
    draw.fontSize = fontSize;
    draw.alignment = alignment;
    return draw;
}

// Joins the pieces of a line, so a line split by colour compares as one string: the pieces "bb"
// and "cc" give "bbcc". Positions, widths and colours are lost here and have to be checked on the
// block itself.
std::vector<std::string> LineTexts(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const TextLine& line : block.lines) {
        std::string text;
        for (const TextPiece& piece : line.pieces)
            text += piece.text;
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayout, BreaksAndWrapsLinesFromTheStartOfTheirDirection) {
    FixedMetrics metrics;
    struct Case {
        const char* name;
        std::string shown;
        float width;
        std::vector<std::string> lines;
    };
    // At size 20 a code point is 10 px.
    const Case cases[] = {
        {"fits on one line", "aaa bbb", 200, {"aaa bbb"}},
        {"line breaks, with and without a carriage return", "aa\r\nbb\ncc", 200, {"aa", "bb", "cc"}},
        {"left to right wraps from the left", "aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"spaces at a wrap are dropped", "aaa   bbb", 50, {"aaa", "bbb"}},
        {"a word wider than the rect stands alone", "aaaaaaaa bb", 50, {"aaaaaaaa", "bb"}},
        {"an empty text is one empty line", "", 50, {""}},
        // Visual order: the words a reader meets first are on the right, so they make the top line.
        {"right to left wraps from the right",
         platform::RtlShaper::Shape("یک دو سه"),
         55,
         {platform::RtlShaper::Shape("یک دو"), platform::RtlShaper::Shape("سه")}},
        {"mixed right to left keeps Latin runs whole",
         platform::RtlShaper::Shape("سلام Ali 12"),
         75,
         {platform::RtlShaper::Shape("سلام Ali"), platform::RtlShaper::Shape("12")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The height of 1000 keeps the vertical cut out of these cases, as three lines need only
        // 75 px. A width of 75 holds seven code points: "aaa bbb" takes 70, and " ccc" would make
        // it 110. The shaped "سلام Ali" fits the same 75 only because lam and alef become one code
        // point; unshaped it has eight and would need 80.
        TextBlock block = TextLayout::Lay(c.shown, Draw(20), {c.width, 1000}, metrics);
        EXPECT_EQ(LineTexts(block), c.lines);
        EXPECT_EQ(block.fontSize, 20);
    }
}

TEST(TextLayout, ColourTagsBecomePiecesThatCarryAcrossLines) {
    FixedMetrics metrics;
    // The tag opens on the first line and closes in the middle of the second, so the colour has to
    // survive the line break.
    TextBlock block = TextLayout::Lay("<color=#FF0000FF>aa\nbb</color>cc", Draw(20), {200, 200}, metrics);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.lines[0].pieces, (std::vector<TextPiece>{{"aa", 0xFF0000FF, 20}}));
    // The text after the closing tag has no colour of its own, which is nullopt and not some
    // default colour. The line's width of 40 below is four letters of 10 px: tags add nothing to
    // it.
    EXPECT_EQ(block.lines[1].pieces,
              (std::vector<TextPiece>{{"bb", 0xFF0000FF, 20}, {"cc", std::nullopt, 20}}));
    EXPECT_EQ(block.lines[1].width, 40);

    TextDraw plain = Draw(20);
    plain.richText = false;
    EXPECT_EQ(LineTexts(TextLayout::Lay("<b>x</b>", plain, {400, 200}, metrics)),
              (std::vector<std::string>{"<b>x</b>"}))
        << "without rich text the tags are letters";
}

// A word too wide for the rect still gets a line of its own, so best fit has to count such an
// overflow as not fitting. Ten letters without a space are 5 em wide: size 20 fills the 100 px
// exactly, and 21 would need 105.
TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    FixedMetrics metrics;
    struct Case {
        const char* name;
        std::string shown;
        float width;
        float height;
        int expected;
    };
    const Case cases[] = {
        // Four letters are 2 em wide: 100 px holds size 50, capped at 40.
        {"capped at the largest size", "abcd", 100, 100, 40},
        {"the width decides", "abcdefghij", 100, 100, 20},
        // Two lines need 2.5 em of height: 50 px holds size 20.
        {"the height decides", "ab\ncd", 400, 50, 20},
        // One line holds up to size 22; wrapped into two it holds 24, and 25 is too tall.
        {"wrapping is part of fitting", "aaaa bbbb", 100, 60, 24},
        {"nothing fits: the smallest size", "abcdefghijklmnopqrstuvwxyz", 20, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 14 is a size that no case expects, so a result that merely kept the requested size
        // would fail in all of them.
        TextDraw draw = Draw(14);
        draw.bestFit = true;
        draw.minSize = 10;
        draw.maxSize = 40;
        EXPECT_EQ(TextLayout::Lay(c.shown, draw, {c.width, c.height}, metrics).fontSize, c.expected);
    }
}

TEST(TextLayout, AlignsLinesAndDropsThoseBelowTheRect) {
    FixedMetrics metrics;
    // At size 20 the lines are 40 and 20 px wide, which leaves (100 - 40) / 2 = 30 and (100 - 20)
    // / 2 = 40 on their left. Each line is centred by its own width, while top is set once for the
    // block: (100 - 50) / 2 = 25.
    TextBlock centred = TextLayout::Lay("aaaa\nbb", Draw(20, Alignment::MiddleCenter), {100, 100}, metrics);
    ASSERT_EQ(centred.lines.size(), 2u);
    EXPECT_EQ(centred.lines[0].x, 30);
    EXPECT_EQ(centred.lines[1].x, 40);
    EXPECT_EQ(centred.top, 25);

    // The far corner takes all the free space: 100 - 20 = 80 across and 100 - 25 = 75 down.
    TextBlock right = TextLayout::Lay("aa", Draw(20, Alignment::LowerRight), {100, 100}, metrics);
    EXPECT_EQ(right.lines[0].x, 80);
    EXPECT_EQ(right.top, 75);

    // Lines are 25 px apart.
    EXPECT_EQ(LineTexts(TextLayout::Lay("a\nb\nc", Draw(20), {100, 60}, metrics)),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(LineTexts(TextLayout::Lay("a\nb", Draw(20), {100, 5}, metrics)),
              (std::vector<std::string>{"a"}))
        << "the first line is kept even when the rect is too short for it";
}

TEST(TextLayout, MeasureGivesTheUnwrappedSizeWithoutTags) {
    FixedMetrics metrics;
    // The widest line sets the width, four letters or 40 px, and two lines of 25 px set the
    // height.
    EXPECT_EQ(TextLayout::Measure("<color=#00FF00>abcd</color>\nab", 20, true, metrics),
              (engine::ui::Vector2{40, 50}));
    // With rich text off the tags are measured as letters: 15 + 2 + 8 = 25 code points, 250 px.
    EXPECT_EQ(TextLayout::Measure("<color=#00FF00>ab</color>", 20, false, metrics),
              (engine::ui::Vector2{250, 25}));
}

} // namespace
