/*
 * Expands one name list twice, into an enum and a table of texts, so an enumerator's value is also
 * its index in the table. NameOf reads the text at that index, without a search.
 */
#pragma once
// GameSent: the commands the client sends to the game server, made from GameSentList.h.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace morvik::net {

enum class GameSent {
#define MORVIK_GAME_SENT(name) name,
#include "net/GameSentList.h"
#undef MORVIK_GAME_SENT
    // Has to stay last: its value is the number of commands.
    Count
};

inline constexpr size_t kGameSentCount = static_cast<size_t>(GameSent::Count);

inline constexpr std::array<std::string_view, kGameSentCount> kGameSentNames = {
#define MORVIK_GAME_SENT(name) #name,
#include "net/GameSentList.h"
#undef MORVIK_GAME_SENT
};
static_assert(std::none_of(kGameSentNames.begin(), kGameSentNames.end(),
                           [](std::string_view n) { return n.empty(); }),
              "one name per command");

constexpr std::string_view NameOf(GameSent command) {
    return kGameSentNames[static_cast<size_t>(command)];
}

} // namespace morvik::net
