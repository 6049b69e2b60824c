#pragma once
// CheckList: the player ids and on/off flags of the last "Checks1" or "Checks2" the game server sent,
// kept by the game link because the end of a replay applies the first list once more.

#include "net/MessageLine.h"

#include <cstdint>
#include <vector>

namespace morvik::net {

struct CheckList {
    std::vector<int32_t> ids;
    std::vector<int32_t> isOn;

    bool empty() const { return ids.empty(); }
    // Empties the list and fills it from the message's records (player id, on/off). A record with an
    // empty player id, or whose values are missing or not numbers, is skipped; the others are kept.
    void Refill(const MessageLine& line);
};

} // namespace morvik::net
