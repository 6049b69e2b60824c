#pragma once
// Player: one seated player of the match, by client index: the slot it sits in, its looks, name, server
// id and life, and its revealed role once dead. A plain record owned by CSpawn.

#include "engine/Handle.h"
#include "game/RoleItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace morvik::game {

class PlayerSlot;

class Player {
public:
    // The pose of a figure.
    enum class PlayerPhase { Night = 0, Day = 1, Defence = 2, Lastwords = 3, Exe = 4, Death = 5 };

    engine::Handle<PlayerSlot> slot;
    int32_t charID = 0;
    int32_t houseID = 0;
    int32_t animID = 0;
    int32_t tombID = 0;
    std::string name;
    int32_t serverID = 0;
    bool isAlive = true;
    bool isOnDeathReport = false;
    std::optional<RoleItem> role;

    void SetupPlayer(PlayerSlot& seat, int32_t character, int32_t house, int32_t animation, int32_t tomb,
                     std::string playerName, int32_t server, bool alive);
    void ChangePlayerPhase(PlayerPhase phase);
};

} // namespace morvik::game
