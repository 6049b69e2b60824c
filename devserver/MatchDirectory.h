#pragma once
// What the menu server asks the game server: a new match for a player who searched, and whether a
// player has a match running that they could rejoin.

#include <cstdint>
#include <optional>
#include <string>

namespace morvik::devserver {

class MatchDirectory {
public:
    virtual ~MatchDirectory() = default;
    // The game id of a new match that waits for userId to connect.
    virtual std::string NewMatch(int32_t userId) = 0;
    // The seconds left of the running match that seats userId, if there is one.
    virtual std::optional<int32_t> SecondsLeftFor(int32_t userId) const = 0;
};

} // namespace morvik::devserver
