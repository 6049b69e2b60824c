/*
 * Lays text out in stages that pass byte ranges of one tagless string. FlatText strips the colour
 * tags and splits paragraphs, Wrapper cuts a paragraph into lines, and WrapAt does this for all
 * paragraphs at one font size and tells whether the result fits the box. Lay picks the size, by
 * repeated WrapAt trials when best fit is on, wraps once more at that size, and then turns the
 * ranges into coloured, positioned pieces. Measure shares FlatText but does not wrap.
 */
#include "desktop/lib/TextLayout.h"

#include "platform/RtlShaper.h"
#include "platform/Utf.h"

#include <algorithm>
#include <cmath>

namespace morvik::desktop {

using engine::ui::Vector2;

namespace {

// Rounding in the font's metrics must not push a text that was sized to fit onto a second line.
constexpr float kFitSlack = 0.5f;

struct Span {
    size_t begin;
    size_t end;
    std::optional<uint32_t> rgba;
};

// Half-open byte range into the tagless text; begin == end is an empty line.
struct Range {
    size_t begin;
    size_t end;
};

// The text without its tags, and which colour each stretch of it has.
class FlatText {
public:
    FlatText(std::string_view shown, bool richText) {
        if (!richText) {
            m_plain = std::string(shown);
            m_spans.push_back({0, m_plain.size(), std::nullopt});
            return;
        }
        for (auto& run : platform::RtlShaper::ParseColourTags(shown)) {
            // Spans follow one another without gaps: plain "a" and then a coloured "bc" give [0,1)
            // and [1,3). Pieces relies on this to return text in order with nothing lost.
            size_t begin = m_plain.size();
            m_plain += run.text;
            m_spans.push_back({begin, m_plain.size(), run.rgba});
        }
    }

    const std::string& plain() const { return m_plain; }
    char At(size_t i) const { return m_plain[i]; }

    // Lines as "\n" ends them, a "\r" before it dropped.
    std::vector<Range> Paragraphs() const {
        std::vector<Range> out;
        size_t begin = 0;
        while (true) {
            size_t end = m_plain.find('\n', begin);
            size_t stop = end == std::string::npos ? m_plain.size() : end;
            // "a\r\nb" gives [0,1) and [3,4). The stop > begin test keeps an empty paragraph from
            // looking at the byte before it. Empty text still gives one empty paragraph, and a
            // final "\n" adds another.
            size_t trimmed = stop > begin && m_plain[stop - 1] == '\r' ? stop - 1 : stop;
            out.push_back({begin, trimmed});
            if (end == std::string::npos)
                break;
            begin = end + 1;
        }
        return out;
    }

    std::vector<TextPiece> Pieces(Range range, int fontSize, TextMetrics& metrics) const {
        std::vector<TextPiece> pieces;
        for (const Span& span : m_spans) {
            // Cuts the range along colour borders: [1,4) over spans [0,2) and [2,5) gives [1,2)
            // and [2,4). An empty range gives no pieces.
            size_t begin = std::max(range.begin, span.begin);
            size_t end = std::min(range.end, span.end);
            if (begin >= end)
                continue;
            std::string text = m_plain.substr(begin, end - begin);
            float width = metrics.Width(text, fontSize);
            pieces.push_back({std::move(text), span.rgba, width});
        }
        return pieces;
    }

    float Width(Range range, int fontSize, TextMetrics& metrics) const {
        float width = 0;
        // Pieces are measured one by one, as Lay places them, so the wrapping decision and the
        // drawn width agree.
        for (auto& piece : Pieces(range, fontSize, metrics))
            width += piece.width;
        return width;
    }

    bool IsRightToLeft(Range range) const {
        return platform::RtlShaper::HasRightToLeft(platform::DecodeUtf8Lossy(
            std::string_view(m_plain).substr(range.begin, range.end - range.begin)));
    }

private:
    std::string m_plain;
    std::vector<Span> m_spans;
};

class Wrapper {
public:
    // The slack is added here once, so Fits compares without adding it again.
    Wrapper(const FlatText& flat, int fontSize, float maxWidth, TextMetrics& metrics)
        : m_flat(flat), m_fontSize(fontSize), m_maxWidth(maxWidth + kFitSlack), m_metrics(metrics) {}

    // A paragraph that fits keeps its spaces as they are. An empty one measures 0, so it still
    // takes up a line.
    void Wrap(Range paragraph, std::vector<Range>& out) const {
        if (Fits(paragraph))
            out.push_back(paragraph);
        else if (m_flat.IsRightToLeft(paragraph))
            FromTheRight(paragraph, out);
        else
            FromTheLeft(paragraph, out);
    }

private:
    bool Fits(Range range) const { return m_flat.Width(range, m_fontSize, m_metrics) <= m_maxWidth; }
    // Testing single bytes works in UTF-8, as no byte of a multi-byte character equals a space;
    // cutting beside spaces therefore splits no character.
    bool IsSpace(size_t i) const { return m_flat.At(i) == ' '; }

    // Takes the longest run of whole words from the start that fits; a word wider than the rect
    // stands alone on its line.
    void FromTheLeft(Range paragraph, std::vector<Range>& out) const {
        size_t pos = paragraph.begin;
        while (pos < paragraph.end) {
            size_t best = std::string::npos;
            size_t first = std::string::npos;
            // At 10 pixels a character and a limit of 50, "aa bb cc" tries ends 2 and 5, which
            // fit, and 8, which does not. The lines are [0,5) and [6,8).
            for (size_t j = pos + 1; j <= paragraph.end; ++j) {
                if (j != paragraph.end && !IsSpace(j))
                    continue;
                if (first == std::string::npos)
                    first = j;
                if (!Fits({pos, j}))
                    break;
                best = j;
            }
            // When not even the first word fits, the cut falls after it. Since j starts at pos +
            // 1, the cut lies past pos and the loop moves on.
            size_t cut = best != std::string::npos ? best : first;
            size_t end = cut;
            while (end > pos && IsSpace(end - 1))
                --end;
            out.push_back({pos, end});
            pos = cut;
            while (pos < paragraph.end && IsSpace(pos))
                ++pos;
        }
    }

    // The mirror image: words are taken from the end, since in visual order that is where the text
    // begins.
    void FromTheRight(Range paragraph, std::vector<Range>& out) const {
        size_t end = paragraph.end;
        while (end > paragraph.begin) {
            size_t best = std::string::npos;
            size_t first = std::string::npos;
            for (size_t i = end; i-- > paragraph.begin;) {
                // With the same text and limit as in FromTheLeft, the starts 6 and 3 fit and 0
                // does not, so the upper line is [3,8) and the lower [0,2).
                bool wordStart = !IsSpace(i) && (i == paragraph.begin || IsSpace(i - 1));
                if (!wordStart)
                    continue;
                if (first == std::string::npos)
                    first = i;
                if (!Fits({i, end}))
                    break;
                best = i;
            }
            // With no word start left, the cut drops to the paragraph's beginning, which takes the
            // rest and ends the loop.
            size_t cut =
                best != std::string::npos ? best : (first != std::string::npos ? first : paragraph.begin);
            out.push_back({cut, end});
            end = cut;
            while (end > paragraph.begin && IsSpace(end - 1))
                --end;
        }
    }

    const FlatText& m_flat;
    int m_fontSize;
    float m_maxWidth;
    TextMetrics& m_metrics;
};

struct Wrapped {
    std::vector<Range> lines;
    bool fits = true;
};

Wrapped WrapAt(const FlatText& flat, const std::vector<Range>& paragraphs, int fontSize, Vector2 box,
               TextMetrics& metrics) {
    Wrapped wrapped;
    Wrapper wrapper(flat, fontSize, box.x, metrics);
    for (Range paragraph : paragraphs)
        wrapper.Wrap(paragraph, wrapped.lines);
    float height = static_cast<float>(wrapped.lines.size()) * metrics.LineHeight(fontSize);
    wrapped.fits = height <= box.y + kFitSlack;
    // A word wider than the box still gets a line from Wrapper, so the height test alone would
    // accept it; this check makes best fit go on to a smaller size.
    for (Range line : wrapped.lines)
        if (wrapped.fits && flat.Width(line, fontSize, metrics) > box.x + kFitSlack)
            wrapped.fits = false;
    return wrapped;
}

// The largest size whose wrapped lines fit; the smallest when none does.
int BestFitSize(const FlatText& flat, const std::vector<Range>& paragraphs, const engine::ui::TextDraw& draw,
                Vector2 box, TextMetrics& metrics) {
    // A minimum below 1 becomes 1 and a maximum below the minimum becomes the minimum, so at least
    // one size is tried.
    int low = std::max(1, draw.minSize);
    int high = std::max(low, draw.maxSize);
    int best = low;
    while (low <= high) {
        // Halving assumes that a text which fits at one size also fits at smaller ones. For 10 to
        // 20 with 13 the largest that fits, it tries 15, 12, 13 and 14 and returns 13.
        int mid = low + (high - low) / 2;
        if (WrapAt(flat, paragraphs, mid, box, metrics).fits) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

} // namespace

Vector2 TextLayout::BoxOf(const engine::ui::Rect& rect) {
    return {std::round(rect.width), std::round(rect.height)};
}

TextBlock TextLayout::Lay(std::string_view shown, const engine::ui::TextDraw& draw, Vector2 box,
                          TextMetrics& metrics) {
    FlatText flat(shown, draw.richText);
    std::vector<Range> paragraphs = flat.Paragraphs();
    TextBlock block;
    block.fontSize =
        draw.bestFit ? BestFitSize(flat, paragraphs, draw, box, metrics) : std::max(1, draw.fontSize);
    block.lineHeight = metrics.LineHeight(block.fontSize);

    Wrapped wrapped = WrapAt(flat, paragraphs, block.fontSize, box, metrics);
    std::vector<Range>& lines = wrapped.lines;
    // fits and needed describe all wrapped lines, so they are taken before the lines below the box
    // are dropped.
    block.fits = wrapped.fits;
    for (Range range : lines)
        block.needed.x = std::max(block.needed.x, flat.Width(range, block.fontSize, metrics));
    block.needed.y = static_cast<float>(lines.size()) * block.lineHeight;
    // A box 50 high with lines of 20 has room for 2, so of three lines the last goes, while
    // needed.y stays 60.
    size_t room = block.lineHeight > 0
                      ? static_cast<size_t>(std::floor((box.y + kFitSlack) / block.lineHeight))
                      : lines.size();
    lines.resize(std::min(lines.size(), std::max<size_t>(1, room)));

    auto factors = engine::ui::FactorsOf(draw.alignment);
    for (Range range : lines) {
        TextLine line;
        line.pieces = flat.Pieces(range, block.fontSize, metrics);
        for (auto& piece : line.pieces)
            line.width += piece.width;
        // A line of 60 in a box of 100 with factor 0.5 starts at 20. A line wider than the box
        // gets a negative x for any factor above 0.
        line.x = (box.x - line.width) * factors.horizontal;
        line.begin = range.begin;
        line.end = range.end;
        block.lines.push_back(std::move(line));
    }
    // Counts just the kept lines, so dropped ones do not shift the block upwards.
    block.top = (box.y - static_cast<float>(block.lines.size()) * block.lineHeight) * factors.vertical;
    return block;
}

// Widths carry no slack here, and empty text still measures one line high.
Vector2 TextLayout::Measure(std::string_view shown, int fontSize, bool richText, TextMetrics& metrics) {
    FlatText flat(shown, richText);
    std::vector<Range> paragraphs = flat.Paragraphs();
    float width = 0;
    for (Range paragraph : paragraphs)
        width = std::max(width, flat.Width(paragraph, fontSize, metrics));
    return {width, static_cast<float>(paragraphs.size()) * metrics.LineHeight(fontSize)};
}

} // namespace morvik::desktop
