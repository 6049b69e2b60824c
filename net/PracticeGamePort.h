#pragma once

#include <string_view>

namespace morvik::net {

// The game server port the menu walkthrough stores for the scripted practice match: the game link then
// opens no connection at all.
inline constexpr std::string_view PracticeGamePort = "8888885";

} // namespace morvik::net
