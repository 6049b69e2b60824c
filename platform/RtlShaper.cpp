#include "platform/RtlShaper.h"

#include "platform/HexDigit.h"
#include "platform/Utf.h"

#include <fribidi/fribidi.h>

#include <algorithm>
#include <array>
#include <limits>

namespace morvik::platform {

namespace {

// ---- Which characters keep their order ----

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Latin letters (Basic Latin, Latin-1 without the multiply and divide signs, Latin Extended-A/B) and
// the decimal digits, Arabic-Indic and Persian ones included: numbers read left to right in Persian too.
constexpr std::array<CodeRange, 8> kOrderKeepingRanges{{
    {U'A', U'Z'},
    {U'a', U'z'},
    {0x00C0, 0x00D6},
    {0x00D8, 0x00F6},
    {0x00F8, 0x024F},
    {U'0', U'9'},
    {0x0660, 0x0669},
    {0x06F0, 0x06F9},
}};

// The signs that stay inside a run, so tags ("color=#BF0000FF"), sums, mails and paths stay readable.
constexpr std::u32string_view kOrderKeepingSigns = U"/=#.+-_%@";

bool KeepsOrder(char32_t c) {
    const bool inRange = std::any_of(kOrderKeepingRanges.begin(), kOrderKeepingRanges.end(),
                                     [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
    return inRange || kOrderKeepingSigns.find(c) != std::u32string_view::npos;
}

// ---- Contextual shaping (logical order) ----

struct Glyph {
    char32_t codePoint;
    bool mark;     // combining: belongs to the glyph before it
    size_t source; // index of its code point in the line
};

std::vector<Glyph> ShapeLine(std::u32string_view line) {
    std::vector<Glyph> glyphs;
    glyphs.reserve(line.size());
    if (line.size() > static_cast<size_t>(std::numeric_limits<FriBidiStrIndex>::max())) {
        // NOTE: far beyond any text a widget shows; pass it through unshaped rather than truncate it.
        for (size_t i = 0; i < line.size(); ++i)
            glyphs.push_back({line[i], false, i});
        return glyphs;
    }

    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> props(line.size());

    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        // Joining only compares neighbours' levels; one level for the whole line joins every word.
        std::fill(levels.begin(), levels.end(), FriBidiLevel{1});
    }
    fribidi_get_joining_types(chars.data(), length, props.data());
    fribidi_join_arabic(types.data(), length, levels.data(), props.data());
    fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, levels.data(), length, props.data(), chars.data());

    for (size_t i = 0; i < line.size(); ++i) {
        // A lam-alef ligature takes the alef's place and leaves a fill character where the lam was.
        if ((props[i] & FRIBIDI_MASK_LIGATURED) != 0 && chars[i] == FRIBIDI_CHAR_FILL)
            continue;
        glyphs.push_back({static_cast<char32_t>(chars[i]), FRIBIDI_IS_JOINING_TYPE_T(props[i]), i});
    }
    return glyphs;
}

// ---- Reversal ----

// Units are single characters or order-keeping runs, each with the marks that follow it.
struct Unit {
    size_t begin;
    size_t end;
    bool keepsOrder;
};

std::vector<Unit> UnitsOf(const std::vector<Glyph>& glyphs) {
    std::vector<Unit> units;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const bool keepsOrder = KeepsOrder(glyphs[i].codePoint);
        if (!units.empty() && (glyphs[i].mark || (keepsOrder && units.back().keepsOrder))) {
            units.back().end = i + 1;
            continue;
        }
        units.push_back({i, i + 1, keepsOrder});
    }
    return units;
}

// Adds one line's glyphs to `out` in visual order, with where each of the line's code points went.
void MapLine(std::u32string_view line, size_t lineStart, ShapedText& out) {
    const std::vector<Glyph> glyphs = ShapeLine(line);
    const std::vector<Unit> units = UnitsOf(glyphs);
    const size_t visualStart = out.visual.size();
    // Visual index and direction of each glyph.
    std::vector<size_t> glyphAt(glyphs.size());
    std::vector<bool> glyphLeftToRight(glyphs.size());
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        for (size_t i = unit->begin; i < unit->end; ++i) {
            glyphAt[i] = out.visual.size();
            glyphLeftToRight[i] = unit->keepsOrder;
            out.visual += glyphs[i].codePoint;
        }
    }
    // A mark goes with its base; a code point that left no glyph (a lam joined into the next glyph's
    // ligature) goes with the glyph that took its place.
    std::vector<size_t> ofSource(line.size(), glyphs.size());
    size_t base = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].mark)
            base = i;
        ofSource[glyphs[i].source] = base;
    }
    for (size_t k = line.size(); k-- > 0;) {
        if (ofSource[k] == glyphs.size())
            ofSource[k] = k + 1 < line.size() ? ofSource[k + 1] : glyphs.size();
    }
    for (size_t k = 0; k < line.size(); ++k) {
        const size_t glyph = ofSource[k];
        const bool known = glyph < glyphs.size();
        out.visualIndex[lineStart + k] = known ? glyphAt[glyph] : visualStart;
        out.leftToRight[lineStart + k] = known && glyphLeftToRight[glyph];
    }
}

// ---- Colour tags ----

constexpr std::string_view kOpenTagStart = "<color=#";
constexpr std::string_view kCloseTag = "</color>";

struct Tag {
    bool open;
    size_t length;
    uint32_t rgba;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i])
            return false;
    }
    return true;
}

// The tag at the start of `text`, if it is a well-formed colour tag.
std::optional<Tag> ReadTag(std::string_view text) {
    if (StartsWithNoCase(text, kCloseTag))
        return Tag{false, kCloseTag.size(), 0};
    if (!StartsWithNoCase(text, kOpenTagStart))
        return std::nullopt;
    // At most eight digits before the '>', so a stray "<color=#" does not scan the rest of the text.
    const size_t end = text.substr(0, kOpenTagStart.size() + 9).find('>', kOpenTagStart.size());
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::optional<uint32_t> rgba =
        HexRgba(text.substr(kOpenTagStart.size(), end - kOpenTagStart.size()));
    if (!rgba)
        return std::nullopt;
    return Tag{true, end + 1, *rgba};
}

struct Token {
    size_t begin;
    size_t end;
    std::optional<Tag> tag;
    bool matched = false;
};

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    for (size_t pos = 0; pos < text.size();) {
        const std::optional<Tag> tag = text[pos] == '<' ? ReadTag(text.substr(pos)) : std::nullopt;
        if (!tag) {
            ++pos;
            continue;
        }
        if (pos > textStart)
            tokens.push_back({textStart, pos, std::nullopt});
        tokens.push_back({pos, pos + tag->length, tag});
        pos += tag->length;
        textStart = pos;
    }
    if (textStart < text.size())
        tokens.push_back({textStart, text.size(), std::nullopt});
    return tokens;
}

void MatchTags(std::vector<Token>& tokens) {
    std::vector<size_t> openTags;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].tag)
            continue;
        if (tokens[i].tag->open) {
            openTags.push_back(i);
        } else if (!openTags.empty()) {
            tokens[openTags.back()].matched = true;
            tokens[i].matched = true;
            openTags.pop_back();
        }
    }
}

} // namespace

ShapedText RtlShaper::ShapeMapped(std::u32string_view logical) {
    ShapedText out;
    out.visual.reserve(logical.size());
    out.visualIndex.assign(logical.size(), 0);
    out.leftToRight.assign(logical.size(), false);
    size_t start = 0;
    while (true) {
        const size_t newline = logical.find(U'\n', start);
        std::u32string_view line = logical.substr(
            start, newline == std::u32string_view::npos ? std::u32string_view::npos : newline - start);
        const bool carriageReturn = !line.empty() && line.back() == U'\r';
        if (carriageReturn)
            line.remove_suffix(1);
        MapLine(line, start, out);
        if (carriageReturn) {
            out.visualIndex[start + line.size()] = out.visual.size();
            out.visual += U'\r';
        }
        if (newline == std::u32string_view::npos)
            break;
        out.visualIndex[newline] = out.visual.size();
        out.visual += U'\n';
        start = newline + 1;
    }
    return out;
}

std::u32string RtlShaper::Shape(std::u32string_view logical) {
    return ShapeMapped(logical).visual;
}

std::string RtlShaper::Shape(std::string_view logicalUtf8) {
    return EncodeUtf8(Shape(DecodeUtf8Lossy(logicalUtf8)));
}

bool RtlShaper::HasRightToLeft(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
    });
}

std::string RtlShaper::ShapeIfNeeded(std::string_view logicalUtf8) {
    const std::u32string logical = DecodeUtf8Lossy(logicalUtf8);
    if (HasRightToLeft(logical))
        return EncodeUtf8(Shape(logical));
    return IsValidUtf8(logicalUtf8) ? std::string(logicalUtf8) : EncodeUtf8(logical);
}

std::vector<ColouredRun> RtlShaper::ParseColourTags(std::string_view shaped) {
    std::vector<Token> tokens = Tokenize(shaped);
    MatchTags(tokens);

    std::vector<ColouredRun> runs;
    std::vector<uint32_t> colours;
    const auto append = [&](std::string_view piece) {
        const std::optional<uint32_t> colour =
            colours.empty() ? std::nullopt : std::optional<uint32_t>(colours.back());
        if (!runs.empty() && runs.back().rgba == colour)
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), colour});
    };
    for (const Token& token : tokens) {
        if (!token.tag || !token.matched)
            append(shaped.substr(token.begin, token.end - token.begin));
        else if (token.tag->open)
            colours.push_back(token.tag->rgba);
        else
            colours.pop_back();
    }
    return runs;
}

} // namespace morvik::platform
