#pragma once
// The value of one hexadecimal digit, either case; -1 for any other character. And colours written as
// hexadecimal digits, as colour tags and theme files give them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace morvik::platform {

constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA" as 0xRRGGBBAA, opaque when the alpha is left out; nullopt for anything else.
constexpr std::optional<uint32_t> HexRgba(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        const int hex = HexDigitValue(c);
        if (hex < 0)
            return std::nullopt;
        value = (value << 4) | static_cast<uint32_t>(hex);
    }
    return digits.size() == 6 ? (value << 8) | 0xFF : value;
}

} // namespace morvik::platform
