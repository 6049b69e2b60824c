/*
 * Turns a laid-out block into caret stops and selection stretches, in three passes run by the
 * constructor. It measures the edges of the shown code points line by line, hands them to the
 * logical code points through the glyph map as m_cells, and then asks StopAt for the place of each
 * boundary and keeps it in m_stops. StopAt reads m_cells, so that pass must come last. CaretRect
 * and Nearest work from m_stops, SelectionRects from m_cells, and Locate builds a temporary caret
 * for one point.
 */
#include "desktop/lib/TextCaret.h"

#include "desktop/lib/TextScale.h"
#include "platform/RtlShaper.h"
#include "platform/Utf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvik::desktop {

using engine::ui::Rect;
using engine::ui::Vector2;

namespace {

// Selection stretches closer than this are one.
constexpr float kJoinGap = 0.5f;

// UTF-8 marks the later bytes of a character with the top bits 10, so a byte without them starts a
// code point.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where each code point of `text` starts, in bytes, and the text's size last.
std::vector<size_t> CodePointOffsets(std::string_view text) {
    std::vector<size_t> offsets;
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsContinuationByte(text[i]))
            offsets.push_back(i);
    // The closing entry gives the last code point an end: "aé" yields 0, 1, 3. An empty text
    // yields just 0, so the count taken as size() - 1 is then 0.
    offsets.push_back(text.size());
    return offsets;
}

// Which shown code point draws each logical one, and whether it reads left to right.
struct GlyphMap {
    std::vector<size_t> visualIndex;
    std::vector<bool> leftToRight;
};

GlyphMap MapOf(std::u32string_view logical, std::string_view shown, bool rightToLeft) {
    if (rightToLeft) {
        platform::ShapedText shaped = platform::RtlShaper::ShapeMapped(logical);
        // Shown through the shaper the host installs; any other text was shown as it is.
        if (platform::EncodeUtf8(shaped.visual) == shown)
            return {std::move(shaped.visualIndex), std::move(shaped.leftToRight)};
    }
    // Identity map: code point i is drawn by shown code point i and reads left to right. It also
    // serves a right-to-left text whose shaped form differs from what is shown.
    GlyphMap map;
    for (size_t i = 0; i < logical.size(); ++i)
        map.visualIndex.push_back(i);
    map.leftToRight.assign(logical.size(), true);
    return map;
}

} // namespace

TextCaret::TextCaret(const TextBlock& block, std::string_view shown, const engine::ui::CaretDraw& caret,
                     TextMetrics& metrics)
    : m_top(block.top), m_lineHeight(block.lineHeight), m_lineCount(block.lines.size()) {
    const std::u32string logical = platform::DecodeUtf8Lossy(caret.logical);
    const std::vector<size_t> offsets = CodePointOffsets(shown);
    const size_t shownCount = offsets.size() - 1;

    // The edges of every shown code point that a line holds.
    std::vector<std::optional<Cell>> shownCells(shownCount);
    for (size_t line = 0; line < block.lines.size(); ++line) {
        const TextLine& laid = block.lines[line];
        // The closing offset is kept out of the search, as it starts no code point.
        auto first = std::lower_bound(offsets.begin(), offsets.end() - 1, laid.begin);
        float left = laid.x;
        for (auto at = first; at + 1 < offsets.end() && *at < laid.end; ++at) {
            size_t next = std::min(*(at + 1), laid.end);
            // Measured from the line's start instead of adding up single characters, so the edges
            // follow the font's width for the whole run, including any kerning.
            float right = laid.x + metrics.Width(shown.substr(laid.begin, next - laid.begin), block.fontSize);
            shownCells[static_cast<size_t>(at - offsets.begin())] = Cell{line, left, right, true};
            left = right;
        }
    }

    GlyphMap map = MapOf(logical, shown, caret.rightToLeft);
    m_cells.resize(logical.size());
    for (size_t i = 0; i < logical.size(); ++i) {
        size_t visual = map.visualIndex[i];
        // The cell stays empty for a line end, for an index past the shown text, and for a glyph
        // on no line, such as a space dropped at a wrap or text below the last kept line.
        if (logical[i] == U'\n' || visual >= shownCount || !shownCells[visual])
            continue;
        Cell cell = *shownCells[visual];
        // The measured cells were all marked left to right; the real direction is known only per
        // logical code point.
        cell.leftToRight = map.leftToRight[i];
        m_cells[i] = cell;
    }

    // An empty line (an empty text, an empty paragraph) has no cells: its start is where the caret goes.
    // By paragraph, its line if it is empty, else past the last line.
    std::vector<size_t> emptyLines;
    size_t paragraphStart = 0;
    while (true) {
        // For "a\n\nb" the paragraphs start at bytes 0, 2 and 3 and the lines are [0,1), [2,2) and
        // [3,4), so emptyLines becomes 3, 1, 3, where 3 means that the paragraph is not empty.
        auto found = std::find_if(block.lines.begin(), block.lines.end(), [&](const TextLine& line) {
            return line.begin == paragraphStart && line.end == paragraphStart;
        });
        emptyLines.push_back(found == block.lines.end() ? block.lines.size()
                                                        : static_cast<size_t>(found - block.lines.begin()));
        size_t newline = shown.find('\n', paragraphStart);
        if (newline == std::string_view::npos)
            break;
        paragraphStart = newline + 1;
    }
    for (size_t boundary = 0; boundary <= logical.size(); ++boundary)
        m_stops.push_back(StopAt(boundary, logical, block, emptyLines));
}

CaretStop TextCaret::StopAt(size_t boundary, std::u32string_view logical, const TextBlock& block,
                            const std::vector<size_t>& emptyLines) const {
    bool lineStart = boundary == 0 || logical[boundary - 1] == U'\n';
    // The order of these cases decides where the caret goes at a wrap. In "ab cd" broken at the
    // space, boundary 2 takes the right edge of b on the first line; boundary 3 follows the space,
    // which has no cell, and takes the left edge of c on the second.
    if (!lineStart && m_cells[boundary - 1])
        return {m_cells[boundary - 1]->line, m_cells[boundary - 1]->Trailing()};
    if (boundary < logical.size() && m_cells[boundary])
        return {m_cells[boundary]->line, m_cells[boundary]->Leading()};
    if (lineStart) {
        size_t paragraph =
            static_cast<size_t>(std::count(logical.begin(), logical.begin() + boundary, U'\n'));
        size_t line = paragraph < emptyLines.size() ? emptyLines[paragraph] : block.lines.size();
        if (line < block.lines.size())
            return {line, block.lines[line].x};
    }
    // Reached when neither neighbour has a cell, as between two spaces dropped at a wrap; the
    // nearest earlier character with edges stands in.
    for (size_t i = boundary; i-- > 0;)
        if (m_cells[i])
            return {m_cells[i]->line, m_cells[i]->Trailing()};
    return {0, block.lines.empty() ? 0 : block.lines.front().x};
}

size_t TextCaret::Locate(const engine::ui::DrawCommand& command, Vector2 screenPoint, TextMetrics& metrics) {
    // Scale, box and layout must match those TextRenderer::Draw uses, or a press would land on a
    // different character from the one on screen.
    engine::ui::TextDraw draw = TextScale::OnScreen(command.text, TextScale::Of(command));
    TextBlock block = TextLayout::Lay(draw.text, draw, TextLayout::BoxOf(command.rect), metrics);
    TextCaret caret(block, draw.text, command.caret, metrics);
    return caret.Nearest({screenPoint.x - command.rect.x, screenPoint.y - command.rect.y});
}

Rect TextCaret::CaretRect(size_t boundary, float width) const {
    // The constructor stores at least the stop for boundary 0, so size() - 1 does not wrap round;
    // a boundary past the end uses the last stop.
    const CaretStop& stop = m_stops[std::min(boundary, m_stops.size() - 1)];
    return {stop.x - width / 2, m_top + static_cast<float>(stop.line) * m_lineHeight, width, m_lineHeight};
}

std::vector<Rect> TextCaret::SelectionRects(size_t from, size_t to) const {
    std::vector<Cell> cells;
    for (size_t i = from; i < std::min(to, m_cells.size()); ++i)
        if (m_cells[i] && m_cells[i]->right > m_cells[i]->left)
            cells.push_back(*m_cells[i]);
    // Neighbours in logical order may lie apart on screen where directions mix, so cells are put
    // in screen order before joining.
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.line != b.line ? a.line < b.line : a.left < b.left;
    });
    std::vector<Rect> rects;
    size_t lastLine = std::numeric_limits<size_t>::max();
    for (const Cell& cell : cells) {
        float top = m_top + static_cast<float>(cell.line) * m_lineHeight;
        // No cell has the initial lastLine value, so rects.back() is not read while rects is
        // empty. Cells 0 to 10 and 10.3 to 18 on one line join into 0 to 18; one starting at 19
        // would open a new rect.
        if (cell.line == lastLine && cell.left <= rects.back().x + rects.back().width + kJoinGap) {
            Rect& joined = rects.back();
            joined.width = std::max(joined.width, cell.right - joined.x);
            continue;
        }
        rects.push_back({cell.left, top, cell.right - cell.left, m_lineHeight});
        lastLine = cell.line;
    }
    return rects;
}

size_t TextCaret::Nearest(Vector2 inRect) const {
    float row = m_lineHeight > 0 ? std::floor((inRect.y - m_top) / m_lineHeight) : 0;
    size_t line =
        static_cast<size_t>(std::clamp(row, 0.0f, static_cast<float>(std::max<size_t>(m_lineCount, 1) - 1)));
    size_t best = 0;
    // Lines apart first, then pixels apart.
    std::pair<size_t, float> bestDistance{std::numeric_limits<size_t>::max(), 0};
    for (size_t i = 0; i < m_stops.size(); ++i) {
        size_t lines = m_stops[i].line > line ? m_stops[i].line - line : line - m_stops[i].line;
        std::pair<size_t, float> distance{lines, std::abs(m_stops[i].x - inRect.x)};
        // Pairs compare their first members first, so a stop on the pressed line beats a closer x
        // on another. The strict comparison keeps the lower boundary on a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace morvik::desktop
