#pragma once
// The size of a match: at most twelve players, seated by client index 0 to 11.

#include <cstddef>

namespace morvik::game {

inline constexpr size_t kMaxPlayers = 12;

} // namespace morvik::game
