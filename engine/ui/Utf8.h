#pragma once
// UTF-8 helpers for text that comes from outside (typed, pasted, received): limits count code points,
// and malformed bytes are dropped rather than trusted.

#include <string>
#include <string_view>

namespace morvik::engine::ui {

// The code points of `text`; malformed or overlong sequences and surrogates are skipped.
std::u32string Utf8Decode(std::string_view text);
void Utf8Append(std::string& out, char32_t codePoint);
std::string Utf8Encode(std::u32string_view codePoints);
size_t Utf8Length(std::string_view text);
// `text` without its last code point (malformed tails go first, byte by byte).
std::string_view Utf8DropLast(std::string_view text);

} // namespace morvik::engine::ui
