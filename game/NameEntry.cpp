/*
 * Turns typed text into the name to send plus a verdict: separators are stripped, the result is
 * decoded to code points, and the first rule that fails decides. NameLogLine then maps a verdict
 * to its message.
 */
#include "game/NameEntry.h"

#include "net/MessageLine.h"
#include "platform/Utf.h"

#include <array>

namespace morvik::game {

namespace {

constexpr std::u32string_view kAllowed = U"ضصثقفغعهخحجچشسیبلاتنمکگپظطزژرذدئو\u064Eةء۰۹۸۷۶۵۴۳۲۱1234567890آ";

struct LogRow {
    NameVerdict verdict;
    std::string_view line;
};
constexpr std::array<LogRow, 3> kLogLines = {{
    {NameVerdict::Latin, "لطفا اسم را فارسی تایپ کنید."},
    {NameVerdict::NotPersian, "لطفا تنها از حروف فارسی استفاده کنید."},
    {NameVerdict::Empty, "در صورت خالي گذاشتن، يک نام تصادفي به شما تعلق خواهد گرفت."},
}};

bool IsLatin(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

} // namespace

NameCheck CheckName(std::string_view typed) {
    std::string name = net::TT(typed);
    // Text that is not UTF-8 cannot be a Persian name.
    auto decoded = platform::DecodeUtf8(name);
    if (!decoded)
        return {NameVerdict::NotPersian, std::move(name)};
    // The whole text is searched for Latin before the allowed set is tried, so "!a" is Latin
    // although its first character is already outside the set.
    for (char32_t c : *decoded)
        if (IsLatin(c))
            return {NameVerdict::Latin, std::move(name)};
    for (char32_t c : *decoded)
        if (kAllowed.find(c) == std::u32string_view::npos)
            return {NameVerdict::NotPersian, std::move(name)};
    // Both scans pass over an empty text, so it gets here.
    if (decoded->empty())
        return {NameVerdict::Empty, std::move(name)};
    return {NameVerdict::Accepted, std::move(name)};
}

std::string_view NameLogLine(NameVerdict verdict) {
    for (const auto& row : kLogLines)
        if (row.verdict == verdict)
            return row.line;
    return {};
}

} // namespace morvik::game
