// Where the caret and the selection of an input field go, measured with the real fonts.
#include "desktop/lib/TextCaret.h"

#include "desktop/lib/FontLibrary.h"
#include "desktop/lib/TextLayout.h"
#include "platform/RtlShaper.h"
#include "platform/Utf.h"
#include "tests/desktop/FacesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace morvik;
using namespace morvik::desktop;
using engine::ui::Alignment;
using engine::ui::CaretDraw;
using engine::ui::Rect;
using engine::ui::Vector2;

constexpr int kSize = 24;
constexpr Vector2 kBox{400, 120};

// A field's text laid out as the renderer lays it out: shaped when right-to-left, right-aligned then.
struct Field {
    std::string logical;
    bool rightToLeft;
    std::string shown;
    TextBlock block;
    std::unique_ptr<TextCaret> caret;

    Field(std::string text, bool rtl, TextMetrics& metrics) : logical(std::move(text)), rightToLeft(rtl) {
        shown = rtl ? platform::RtlShaper::Shape(logical) : logical;
        engine::ui::TextDraw draw;
        draw.text = shown;
        draw.fontSize = kSize;
        draw.richText = false;
        draw.alignment = rtl ? Alignment::UpperRight : Alignment::UpperLeft;
        block = TextLayout::Lay(shown, draw, kBox, metrics);
        CaretDraw info;
        info.active = true;
        info.logical = logical;
        info.rightToLeft = rtl;
        caret = std::make_unique<TextCaret>(block, shown, info, metrics);
    }
};

class TextCaretTest : public test::FacesTest {
protected:
    // x of the boundary after the first `count` shown code points of a line.
    float EdgeAfter(const Field& field, size_t line, size_t count) {
        const TextLine& laid = field.block.lines.at(line);
        std::u32string text = platform::DecodeUtf8Lossy(
            std::string_view(field.shown).substr(laid.begin, laid.end - laid.begin));
        return laid.x + fonts->Width(platform::EncodeUtf8(text.substr(0, count)), kSize);
    }
};

// Per boundary: its line, and how many of that line's shown (visual) code points are left of it.
struct Place {
    size_t line;
    size_t shownBefore;
};

TEST_F(TextCaretTest, BoundariesSitAtGlyphEdgesTrailingTheCharacterBefore) {
    struct Case {
        const char* name;
        std::string text;
        bool rightToLeft;
        std::vector<Place> places;
        // +1: x never shrinks from one boundary to the next, -1: it never grows, 0: mixed directions.
        int monotonic;
    };
    const Case cases[] = {
        {"Latin", "Morvik", false, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, +1},
        // The lam-alef ligature is one glyph: both of its letters end at its left edge.
        {"Persian",
         "سلام دنیا",
         true,
         {{0, 8}, {0, 7}, {0, 6}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}},
         -1},
        // Shown "50% یار": the digits read left to right inside the right-to-left text.
        {"Persian then digits",
         "رای 50%",
         true,
         {{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 1}, {0, 2}, {0, 3}},
         0},
        // Shown "abc ملاس".
        {"Persian then Latin",
         "سلام abc",
         true,
         {{0, 7}, {0, 6}, {0, 5}, {0, 5}, {0, 4}, {0, 3}, {0, 1}, {0, 2}, {0, 3}},
         0},
        {"Latin lines", "ab\ncd", false, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, 0},
        // Each paragraph is shaped on its own; after "\n" the caret starts at the next line's right end.
        {"Persian lines", "من\nتو", true, {{0, 2}, {0, 1}, {0, 0}, {1, 2}, {1, 1}, {1, 0}}, 0},
        {"empty lines", "\n\na", false, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field field(c.text, c.rightToLeft, *fonts);
        const std::vector<CaretStop>& stops = field.caret->stops();
        ASSERT_EQ(stops.size(), c.places.size());
        for (size_t i = 0; i < stops.size(); ++i) {
            SCOPED_TRACE("boundary " + std::to_string(i));
            EXPECT_EQ(stops[i].line, c.places[i].line);
            EXPECT_FLOAT_EQ(stops[i].x, EdgeAfter(field, c.places[i].line, c.places[i].shownBefore));
        }
        for (size_t i = 1; c.monotonic != 0 && i < stops.size(); ++i)
            EXPECT_GE((stops[i].x - stops[i - 1].x) * static_cast<float>(c.monotonic), 0) << "boundary " << i;
    }
}

TEST_F(TextCaretTest, AnEmptyFieldHasItsCaretAtTheStartOfItsAlignment) {
    Field left("", false, *fonts);
    Field right("", true, *fonts);
    EXPECT_EQ(left.caret->stops(), (std::vector<CaretStop>{{0, 0}}));
    EXPECT_EQ(right.caret->stops(), (std::vector<CaretStop>{{0, kBox.x}}));
    Rect bar = right.caret->CaretRect(0, 2);
    EXPECT_FLOAT_EQ(bar.x, kBox.x - 1);
    EXPECT_FLOAT_EQ(bar.height, fonts->LineHeight(kSize));
}

TEST_F(TextCaretTest, SelectionCoversExactlyTheSelectedGlyphs) {
    struct Span {
        size_t line;
        size_t fromShown;
        size_t toShown;
    };
    struct Case {
        const char* name;
        std::string text;
        bool rightToLeft;
        size_t from;
        size_t to;
        std::vector<Span> spans;
    };
    const Case cases[] = {
        {"Latin middle", "Morvik", false, 1, 4, {{0, 1, 4}}},
        {"Persian first word", "سلام دنیا", true, 0, 4, {{0, 5, 8}}},
        {"Persian last word", "سلام دنیا", true, 5, 9, {{0, 0, 4}}},
        {"Latin run with its space", "سلام abc", true, 4, 8, {{0, 0, 4}}},
        // Logically one stretch, shown in two: part of the Persian word and the first digit.
        {"across a direction change", "رای 50%", true, 2, 5, {{0, 0, 1}, {0, 3, 5}}},
        {"across lines", "ab\ncd", false, 1, 4, {{0, 1, 2}, {1, 0, 1}}},
        {"nothing", "Morvik", false, 2, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field field(c.text, c.rightToLeft, *fonts);
        std::vector<Rect> rects = field.caret->SelectionRects(c.from, c.to);
        ASSERT_EQ(rects.size(), c.spans.size());
        float lineHeight = fonts->LineHeight(kSize);
        for (size_t i = 0; i < rects.size(); ++i) {
            const Span& span = c.spans[i];
            float left = EdgeAfter(field, span.line, span.fromShown);
            float right = EdgeAfter(field, span.line, span.toShown);
            EXPECT_FLOAT_EQ(rects[i].x, left);
            EXPECT_FLOAT_EQ(rects[i].width, right - left);
            EXPECT_FLOAT_EQ(rects[i].y, field.block.top + static_cast<float>(span.line) * lineHeight);
            EXPECT_FLOAT_EQ(rects[i].height, lineHeight);
        }
    }
}

TEST_F(TextCaretTest, APointGoesToTheNearestBoundaryOnItsLine) {
    struct Probe {
        // x: shown code points before the point's glyph edge, plus a pixel offset.
        size_t line;
        size_t shownBefore;
        float offset;
        size_t boundary;
    };
    struct Case {
        const char* name;
        std::string text;
        bool rightToLeft;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"Latin",
         "Morvik",
         false,
         {{0, 0, -30, 0}, {0, 1, -2, 1}, {0, 1, 2, 1}, {0, 3, 0, 3}, {0, 6, 50, 6}}},
        {"Persian", "سلام دنیا", true, {{0, 8, 30, 0}, {0, 7, -1, 1}, {0, 4, 0, 5}, {0, 0, -30, 9}}},
        {"mixed", "سلام abc", true, {{0, 1, 0, 6}, {0, 2, 1, 7}, {0, 7, 5, 0}}},
        // Below the last line counts as the last line.
        {"lines", "ab\ncd", false, {{0, 2, 10, 2}, {1, 0, -5, 3}, {1, 1, 0, 4}, {3, 2, 0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field field(c.text, c.rightToLeft, *fonts);
        float lineHeight = fonts->LineHeight(kSize);
        for (const Probe& probe : c.probes) {
            size_t line = std::min(probe.line, field.block.lines.size() - 1);
            Vector2 point{EdgeAfter(field, line, probe.shownBefore) + probe.offset,
                          field.block.top + (static_cast<float>(probe.line) + 0.5f) * lineHeight};
            EXPECT_EQ(field.caret->Nearest(point), probe.boundary)
                << "line " << probe.line << ", after " << probe.shownBefore << " shown, " << probe.offset
                << " px";
        }
    }
}

TEST_F(TextCaretTest, LocatesThroughACommandOnScreen) {
    std::string text = "Morvik";
    engine::ui::DrawCommand command;
    command.kind = engine::ui::DrawKind::Text;
    command.rect = {100, 200, kBox.x, kBox.y};
    command.text.text = text;
    command.text.fontSize = kSize;
    command.text.richText = false;
    command.caret.active = true;
    command.caret.logical = text;
    float afterMor = fonts->Width("Mor", kSize);
    EXPECT_EQ(TextCaret::Locate(command, {100 + afterMor + 1, 210}, *fonts), 3u);
    EXPECT_EQ(TextCaret::Locate(command, {90, 210}, *fonts), 0u);
}

} // namespace
