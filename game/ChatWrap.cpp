/*
 * Turns one chat message into one, two or three lines, choosing by its length in UTF-16 units.
 * Longer text is decoded, cut and encoded again piece by piece. WrapChat inserts blanks into one
 * growing buffer, so each cut position builds on the one before it, while SplitDeadChat slices the
 * untouched units at fixed places.
 */
#include "game/ChatWrap.h"

#include "net/MessageLine.h"
#include "platform/Utf.h"

namespace morvik::game {

namespace {

constexpr size_t kOneLine = 45;
constexpr size_t kTwoLines = 95;
constexpr size_t kFirstBlank = 41;
constexpr size_t kFirstCut = 42;
constexpr size_t kSecondCut = 90;
constexpr size_t kSecondLine = 48; // units of the middle line, its blanks included

std::u16string Units(std::string_view text) {
    auto units = platform::Utf8ToUtf16(text);
    if (!units)
        throw net::LineError("Game: chat text is not UTF-8: " + units.error());
    return std::move(units).value();
}

std::string Text(std::u16string_view units) {
    return platform::Utf16ToUtf8(units);
}

} // namespace

std::vector<WrappedLine> WrapChat(std::string_view text) {
    auto units = Units(text);
    if (units.size() <= kOneLine)
        return {{" " + std::string(text), "NORMAL"}};
    // The leading blank shifts the text by one. 100 units give a first line of 40 with a blank on
    // both sides, a second of 46 likewise, and a third of one blank and the last 14.
    std::u16string w = u" " + units;
    auto insertBlank = [&w](size_t at) {
        at = platform::Utf16SafeCut(w, at);
        w.insert(at, 1, u' ');
        return at;
    };
    const size_t first = insertBlank(kFirstBlank);
    std::vector<WrappedLine> lines{{Text(std::u16string_view(w).substr(0, first + 1)), "NORMAL"}};
    // Measured with two blanks already in w, so three lines start at 94 units of text. The next
    // insert would raise the size by one.
    const bool three = w.size() > kTwoLines;
    const size_t second = insertBlank(first + 1);
    if (!three) {
        lines.push_back({Text(std::u16string_view(w).substr(second)), "NEWLINE"});
        return lines;
    }
    const size_t secondEnd = insertBlank(second + kSecondLine - 1);
    lines.push_back({Text(std::u16string_view(w).substr(second, secondEnd + 1 - second)), "NEWLINE"});
    const size_t third = insertBlank(secondEnd + 1);
    lines.push_back({Text(std::u16string_view(w).substr(third)), "NEWLINE"});
    return lines;
}

std::vector<WrappedLine> SplitDeadChat(std::string_view text) {
    auto units = Units(text);
    if (units.size() <= kOneLine)
        return {{std::string(text), "DEAD"}};
    const std::u16string_view u(units);
    const size_t first = platform::Utf16SafeCut(u, kFirstCut);
    std::vector<WrappedLine> lines{{Text(u.substr(0, first)), "DEAD"}};
    // 100 units are cut into 42, 48 and 10; 95 still make two lines, 42 and 53.
    if (units.size() > kTwoLines) {
        const size_t second = platform::Utf16SafeCut(u, kSecondCut);
        lines.push_back({Text(u.substr(first, second - first)), "DEAD2"});
        lines.push_back({Text(u.substr(second)), "DEAD2"});
    } else {
        lines.push_back({Text(u.substr(first)), "DEAD2"});
    }
    return lines;
}

} // namespace morvik::game
