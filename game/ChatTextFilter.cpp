/*
 * Works on code points instead of bytes: the text is decoded, filtered in place, trimmed and
 * encoded again.
 */
#include "game/ChatTextFilter.h"

#include "platform/Utf.h"

namespace morvik::game {

namespace {

constexpr std::string_view kValid =
    "qwertyuiop[]asdfghjkl;'zxcvbnm,./ASDFGHJKL:QWERTYUIOP{}|ZXCVBNM<>?٠١٢٣٤٥٦٧٨٩1234567890-=!@#$%^&*()_+"
    "`"
    "~ظطزرذدئشسیبلاتنمک؟!«»ـآۀ:[],؛،ةيژؤإأء<>گضصثقوءةيفغعهخحجچپ÷آةيژ۰۹۸۷۶۵۴۳۲۱";

} // namespace

std::string_view ChatValidCharacters() {
    return kValid;
}

std::string FilterChatText(std::string_view text) {
    auto decoded = platform::DecodeUtf8(text);
    if (!decoded)
        return {};
    // Decoded once, on the first call; the language makes this initialisation safe between
    // threads.
    static const std::u32string valid = platform::DecodeUtf8Lossy(kValid);
    std::u32string out = std::move(decoded).value();
    // One blank per character, with inner runs kept: "€a€€b" ends as "a", two blanks and "b". Tabs
    // and line breaks become blanks too.
    for (char32_t& c : out)
        if (valid.find(c) == std::u32string::npos)
            c = U' ';
    const size_t first = out.find_first_not_of(U' ');
    if (first == std::u32string::npos)
        return {};
    const size_t last = out.find_last_not_of(U' ');
    return platform::EncodeUtf8(std::u32string_view(out).substr(first, last - first + 1));
}

} // namespace morvik::game
