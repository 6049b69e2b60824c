/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and dropping the last character
 * share DecodeOne, so they agree on what a valid sequence is. Encoding goes through Utf8Append.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>

namespace morvik::engine::ui {

namespace {

// Decodes one code point at `at`, advancing it; returns false (and skips one byte) on bad input.
bool DecodeOne(std::string_view text, size_t& at, char32_t& out) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t lead = byte(at);
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this many bytes; anything below it is an overlong form. C0 80
    // decodes to 0, under 0x80, and is refused.
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        ++at;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++at;
        return false;
    }
    // The sequence is cut off by the end of the text. This check keeps the reads below in bounds.
    if (at + static_cast<size_t>(extra) >= text.size()) {
        ++at;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        uint8_t next = byte(at + static_cast<size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is tried again:
            // C3 41 still yields the letter A.
            ++at;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return false;
    }
    at += static_cast<size_t>(extra) + 1;
    out = cp;
    return true;
}

} // namespace

std::u32string Utf8Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        char32_t cp;
        if (DecodeOne(text, at, cp))
            out.push_back(cp);
    }
    return out;
}

// Picks the shortest form for the value: U+00E9 becomes C3 A9. The value is written without a
// validity check.
void Utf8Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints)
        Utf8Append(out, cp);
    return out;
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    size_t at = 0;
    while (at < text.size()) {
        char32_t cp;
        if (DecodeOne(text, at, cp))
            ++count;
    }
    return count;
}

std::string_view Utf8DropLast(std::string_view text) {
    if (text.empty())
        return text;
    size_t start = text.size() - 1;
    // Back up over at most three continuation bytes to the lead byte.
    for (int i = 0; i < 3 && start > 0 && (static_cast<uint8_t>(text[start]) & 0xC0) == 0x80; ++i)
        --start;
    size_t at = start;
    char32_t cp;
    // The last character is removed whole only if it decodes and ends exactly at the end of the
    // text. With 61 C3 A9 the start backs up to 1 and "a" remains; with 61 80 the decode of 61
    // stops at 1, short of 2, so just the stray byte goes.
    if (DecodeOne(text, at, cp) && at == text.size())
        return text.substr(0, start);
    return text.substr(0, text.size() - 1);
}

} // namespace morvik::engine::ui
