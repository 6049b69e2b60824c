#pragma once
// UTF-8, UTF-16 and code point conversions for texts from outside (network, files, user input).
// Validation follows the Unicode well-formed byte table: overlong forms, surrogates and values past
// U+10FFFF are rejected. The lossy forms replace each maximal ill-formed subpart with U+FFFD, so a
// bad byte never hides the valid text after it. Pure functions, any thread.

#include "platform/Result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace morvik::platform {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

bool IsValidUtf8(std::string_view text);

// Fails with "Utf: invalid UTF-8 at byte N" on the first ill-formed sequence.
Result<std::u32string> DecodeUtf8(std::string_view text);
// Never fails: ill-formed sequences become U+FFFD.
std::u32string DecodeUtf8Lossy(std::string_view text);

// Surrogates and values past U+10FFFF are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);

Result<std::u16string> Utf8ToUtf16(std::string_view text);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// UTF-16 units the text takes; an ill-formed sequence counts as one U+FFFD.
size_t Utf16Length(std::string_view utf8);

// The cut point at or before `at` that does not split a surrogate pair; `at` past the end gives the length.
size_t Utf16SafeCut(std::u16string_view text, size_t at);

} // namespace morvik::platform
