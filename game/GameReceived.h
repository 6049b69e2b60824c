/*
 * Expands the command list once into enumerators and once into their spellings, so a command's
 * value is also the index of its name.
 */
#pragma once
// GameReceived: the commands the game server sends and the client accepts, made from GameReceivedList.h.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace morvik::game {

enum class GameReceived {
#define MORVIK_GAME_RECEIVED(owner, name) name,
#include "game/GameReceivedList.h"
#undef MORVIK_GAME_RECEIVED
    // Takes the value after the last command and so equals their number; it has no name, and
    // NameOf must not be given it.
    Count
};

inline constexpr size_t kGameReceivedCount = static_cast<size_t>(GameReceived::Count);

inline constexpr std::array<std::string_view, kGameReceivedCount> kGameReceivedNames = {
#define MORVIK_GAME_RECEIVED(owner, name) #name,
#include "game/GameReceivedList.h"
#undef MORVIK_GAME_RECEIVED
};
static_assert(std::none_of(kGameReceivedNames.begin(), kGameReceivedNames.end(),
                           [](std::string_view n) { return n.empty(); }),
              "one name per command");

constexpr std::string_view NameOf(GameReceived command) {
    return kGameReceivedNames[static_cast<size_t>(command)];
}

} // namespace morvik::game
