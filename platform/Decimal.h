#pragma once
// Decimal integers read from catalogue texts: the whole text, digits with an optional leading "-",
// nothing before or after, in the type's range; no locale.

#include "platform/Result.h"

#include <charconv>
#include <string>
#include <string_view>

namespace morvik::platform {

// `module` and `what` name the failure: "Item: FileSize \"12a\" is not a decimal integer".
template <typename T>
Result<T> ReadDecimal(std::string_view text, std::string_view module, std::string_view what) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end)
        return MakeError(std::string(module) + ": " + std::string(what) + " \"" + std::string(text) +
                         "\" is not a decimal integer");
    return value;
}

} // namespace morvik::platform
