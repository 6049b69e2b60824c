#pragma once
// The event assets shipped in resources/ (under "Events/", by stem), which the built-in catalogue
// "DefaultEventsJson" names.

#include <array>
#include <string_view>

namespace morvik::startup {

inline constexpr std::array<std::string_view, 2> kBuiltInEventFiles = {"EMD1.png", "Em1.mp3"};

inline constexpr std::string_view kDefaultEventsJson = "DefaultEventsJson";

} // namespace morvik::startup
