#include "platform/Utf.h"

#include <array>
#include <cstdint>

namespace morvik::platform {

namespace {

// Well-formed UTF-8 by lead byte (Unicode table 3-7). The second byte's range is what shuts out
// overlong forms (E0, F0), surrogates (ED) and values past U+10FFFF (F4); later bytes are 80..BF.
struct LeadRow {
    uint8_t first;
    uint8_t last;
    uint8_t length;
    uint8_t payloadMask;
    uint8_t secondLow;
    uint8_t secondHigh;
};

constexpr std::array<LeadRow, 8> kLeadRows{{
    {0xC2, 0xDF, 2, 0x1F, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0x0F, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x0F, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x0F, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x0F, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x07, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x07, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x07, 0x80, 0x8F},
}};

// One decoded code point, or an ill-formed subpart of `length` bytes.
struct Step {
    char32_t codePoint;
    size_t length;
    bool valid;
};

const LeadRow* FindLeadRow(uint8_t lead) {
    for (const LeadRow& row : kLeadRows) {
        if (lead >= row.first && lead <= row.last)
            return &row;
    }
    return nullptr;
}

Step DecodeAt(std::string_view text, size_t pos) {
    const auto lead = static_cast<uint8_t>(text[pos]);
    if (lead < 0x80)
        return {lead, 1, true};
    const LeadRow* row = FindLeadRow(lead);
    if (row == nullptr)
        return {kReplacementChar, 1, false};
    char32_t codePoint = lead & row->payloadMask;
    for (size_t k = 1; k < row->length; ++k) {
        if (pos + k >= text.size())
            return {kReplacementChar, k, false};
        const auto byte = static_cast<uint8_t>(text[pos + k]);
        const uint8_t low = k == 1 ? row->secondLow : 0x80;
        const uint8_t high = k == 1 ? row->secondHigh : 0xBF;
        if (byte < low || byte > high)
            return {kReplacementChar, k, false};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, row->length, true};
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}
bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (IsSurrogate(c) || c > 0x10FFFF)
        c = kReplacementChar;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (c >> 10));
        out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

Error InvalidAt(size_t pos) {
    return MakeError("Utf: invalid UTF-8 at byte " + std::to_string(pos));
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const Step step = DecodeAt(text, pos);
        if (!step.valid)
            return false;
        pos += step.length;
    }
    return true;
}

Result<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const Step step = DecodeAt(text, pos);
        if (!step.valid)
            return InvalidAt(pos);
        out += step.codePoint;
        pos += step.length;
    }
    return out;
}

std::u32string DecodeUtf8Lossy(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const Step step = DecodeAt(text, pos);
        out += step.codePoint;
        pos += step.length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints)
        AppendUtf8(out, c);
    return out;
}

Result<std::u16string> Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const Step step = DecodeAt(text, pos);
        if (!step.valid)
            return InvalidAt(pos);
        AppendUtf16(out, step.codePoint);
        pos += step.length;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, IsSurrogate(unit) ? kReplacementChar : unit);
        }
    }
    return out;
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const Step step = DecodeAt(utf8, pos);
        units += step.codePoint >= 0x10000 ? 2 : 1;
        pos += step.length;
    }
    return units;
}

size_t Utf16SafeCut(std::u16string_view text, size_t at) {
    if (at >= text.size())
        return text.size();
    if (at > 0 && IsHighSurrogate(text[at - 1]) && IsLowSurrogate(text[at]))
        return at - 1;
    return at;
}

} // namespace morvik::platform
