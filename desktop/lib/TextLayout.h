#pragma once
// TextLayout: where the pieces of a Text command go in its rect. The text arrives shaped, in visual
// order, to be drawn left to right; colour tags are read into coloured pieces, "\n" breaks lines, and
// a line wider than the rect wraps at spaces. A line holding right-to-left letters is in visual order,
// so its first words (logically) are at its right end: it wraps from the right, and the rightmost
// words make the upper line. With best fit the font size is the largest in the range at which every
// line fits the rect's width and all lines its height. Lines below the rect's bottom are dropped, as a
// truncating text does, except the first, which is kept so a rect made for a slightly smaller font
// still says something. Pure; any thread, given metrics that are.

#include "desktop/lib/TextMetrics.h"
#include "engine/ui/DrawList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::desktop {

struct TextPiece {
    std::string text;
    // 0xRRGGBBAA from a colour tag; none means the widget's colour.
    std::optional<uint32_t> rgba;
    float width = 0;

    bool operator==(const TextPiece&) const = default;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    // Left edge of the line in the rect, from its alignment.
    float x = 0;
    // Where the line is in the shown text without its tags, in bytes.
    size_t begin = 0;
    size_t end = 0;
};

struct TextBlock {
    int fontSize = 0;
    float lineHeight = 0;
    // Top of the first line in the rect, from the vertical alignment.
    float top = 0;
    std::vector<TextLine> lines;
    // Whether every wrapped line fits the rect's width and all of them its height; what they need.
    bool fits = true;
    engine::ui::Vector2 needed{};
};

class TextLayout {
public:
    TextLayout() = delete;

    // The box a command's rect lays out in: whole pixels, so a rect that drifts by a fraction lays out
    // the same.
    static engine::ui::Vector2 BoxOf(const engine::ui::Rect& rect);
    static TextBlock Lay(std::string_view shown, const engine::ui::TextDraw& draw, engine::ui::Vector2 box,
                         TextMetrics& metrics);
    // The unwrapped size (widest line, all lines), what layout groups are told a Text prefers.
    static engine::ui::Vector2 Measure(std::string_view shown, int fontSize, bool richText,
                                       TextMetrics& metrics);
};

} // namespace morvik::desktop
