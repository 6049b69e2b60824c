#pragma once
// RtlShaper: turns a logical Persian text into what a plain left-to-right renderer draws, the way the
// original phone platform did, because the game's stored texts are written for that rule.
//
// Each line is first shaped into Arabic presentation forms in logical order (FriBidi's joining and
// Arabic shaping with ligatures; the placeholders lam-alef ligatures leave behind are dropped), then
// reversed as a whole, except that each run of Latin letters, digits and the signs / = # . + - _ % @
// keeps its own order and moves as a unit. Brackets are not mirrored: stored texts write them
// mirrored already, so ">/color< ... >color=#BF0000FF<" comes out as "<color=#BF0000FF> ... </color>".
// A combining mark stays after its base letter so the renderer can put it over that letter.
// This is not the Unicode bidirectional algorithm, and must not be replaced by fribidi_log2vis.
//
// Ill-formed UTF-8 becomes U+FFFD; nothing here fails. Pure functions, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::platform {

// A stretch of shaped text drawn in one colour; no colour means the widget's own colour.
struct ColouredRun {
    std::string text;
    std::optional<uint32_t> rgba;

    bool operator==(const ColouredRun&) const = default;
};

// Shape's output with where each logical code point went: the index in `visual` of the glyph that
// draws it (a combining mark: its base's; a lam joined into a lam-alef ligature: the ligature's; a line
// end: its own), and whether that glyph sits in a run that keeps its order, read left to right.
struct ShapedText {
    std::u32string visual;
    std::vector<size_t> visualIndex;
    std::vector<bool> leftToRight;
};

class RtlShaper {
public:
    // Shapes and reorders every line; lines keep their order and their "\n" or "\r\n" ends.
    static std::string Shape(std::string_view logicalUtf8);
    static std::u32string Shape(std::u32string_view logical);
    static ShapedText ShapeMapped(std::u32string_view logical);

    // Shape, but a text without any right-to-left letter is given back as it is (Latin-only texts are
    // not reversed).
    static std::string ShapeIfNeeded(std::string_view logicalUtf8);
    static bool HasRightToLeft(std::u32string_view text);

    // Splits shaped text at "<color=#RRGGBB>" / "<color=#RRGGBBAA>" ... "</color>" (nested tags allowed).
    // A tag without its partner, or a malformed one, stays in the text as written.
    static std::vector<ColouredRun> ParseColourTags(std::string_view shaped);
};

} // namespace morvik::platform
