/*
 * Fills in a player's record and turns a change of phase into a pose or visibility call on the
 * slot it sits in. The slot is held as a handle set by SetupPlayer; without a live slot a phase
 * change does nothing.
 */
#include "game/Player.h"

#include "game/PlayerSlot.h"

#include <string>

namespace morvik::game {

void Player::SetupPlayer(PlayerSlot& seat, int32_t character, int32_t house, int32_t animation, int32_t tomb,
                         std::string playerName, int32_t server, bool alive) {
    slot = engine::Handle<PlayerSlot>(seat);
    charID = character;
    houseID = house;
    animID = animation;
    tombID = tomb;
    name = std::move(playerName);
    serverID = server;
    isAlive = alive;
}

void Player::ChangePlayerPhase(PlayerPhase phase) {
    auto* s = slot.Get();
    if (!s)
        return;
    switch (phase) {
    case PlayerPhase::Night:
        s->Pose("lala");
        return;
    case PlayerPhase::Day:
        if (isOnDeathReport)
            s->OnDeathReport();
        else
            s->Pose("sob");
        return;
    case PlayerPhase::Defence:
        s->Pose("judge");
        return;
    case PlayerPhase::Lastwords:
        // The trigger carries the player's animation id: animID 3 fires "3_lw", and "3_exe" in the
        // next case.
        s->Pose(std::to_string(animID) + "_lw");
        return;
    case PlayerPhase::Exe:
        s->Pose(std::to_string(animID) + "_exe");
        return;
    case PlayerPhase::Death:
        s->ShowFigure(false);
        return;
    }
}

} // namespace morvik::game
