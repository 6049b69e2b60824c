#pragma once
// One settings value: the type it was stored with is part of it, so an int is never read as a string.

#include <string>
#include <variant>

namespace morvik::engine {

using PrefsValue = std::variant<int, float, std::string>;

} // namespace morvik::engine
