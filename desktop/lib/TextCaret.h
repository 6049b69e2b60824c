#pragma once
// TextCaret: where a focused input field's caret and selection are in its laid-out text, and which
// caret boundary a point is nearest. Indices count code points of the field's logical text. A
// right-to-left text is drawn shaped and reversed (RtlShaper), so each code point is found through the
// shaper's map to the glyph that draws it; a glyph's edges are the widths of its line up to it and up
// to past it, measured in the real font.
//
// A boundary sits at the trailing edge of the character before it: the right edge of a character read
// left to right (any character of a left-to-right text, and Latin and digit runs in a right-to-left
// one), the left edge of a right-to-left one. So the caret stays beside what was just typed, also where
// a Latin run meets Persian. At the start of the text or of a line after "\n" it sits at the leading
// edge of the character after it. A space the wrap left out at a line break has no edges; its
// neighbour's stand in. Pure; any thread, given metrics that are.

#include "desktop/lib/TextLayout.h"
#include "desktop/lib/TextMetrics.h"
#include "engine/ui/DrawList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::desktop {

// A caret place: which line of the block, and x from the rect's left edge.
struct CaretStop {
    size_t line = 0;
    float x = 0;

    bool operator==(const CaretStop&) const = default;
};

class TextCaret {
public:
    // `block` is `shown` laid out without colour tags.
    TextCaret(const TextBlock& block, std::string_view shown, const engine::ui::CaretDraw& caret,
              TextMetrics& metrics);

    // The boundary of the command's caret text nearest a screen point, laid out as the renderer does.
    static size_t Locate(const engine::ui::DrawCommand& command, engine::ui::Vector2 screenPoint,
                         TextMetrics& metrics);

    // One per boundary: 0 to the logical text's code point count.
    const std::vector<CaretStop>& stops() const { return m_stops; }
    // Rects from the rect's top-left corner: a bar `width` wide centred on the boundary, a line high.
    engine::ui::Rect CaretRect(size_t boundary, float width) const;
    // What covers the glyphs of code points [from, to): one rect per unbroken stretch of a line.
    std::vector<engine::ui::Rect> SelectionRects(size_t from, size_t to) const;
    size_t Nearest(engine::ui::Vector2 inRect) const;

private:
    struct Cell {
        size_t line;
        float left;
        float right;
        bool leftToRight;
        float Leading() const { return leftToRight ? left : right; }
        float Trailing() const { return leftToRight ? right : left; }
    };

    CaretStop StopAt(size_t boundary, std::u32string_view logical, const TextBlock& block,
                     const std::vector<size_t>& emptyLines) const;

    float m_top = 0;
    float m_lineHeight = 0;
    size_t m_lineCount = 0;
    // Per logical code point; none for a line end or a character no line shows.
    std::vector<std::optional<Cell>> m_cells;
    std::vector<CaretStop> m_stops;
};

} // namespace morvik::desktop
