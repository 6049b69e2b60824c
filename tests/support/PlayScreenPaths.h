#pragma once
// Where the play screen's parts stand in the menu scene, for the tests that go through it.

#include <string_view>

namespace morvik::test {

inline constexpr std::string_view kPlayBody = "Canvas/Play/main/playObj/";
inline constexpr std::string_view kPlayPages = "Canvas/Play/main/playObj/Pages/";

} // namespace morvik::test
