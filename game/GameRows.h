#pragma once
// The handlers of the game link's table, one per received command, each in the rows file of
// its owner (GameReceivedList.h names it).

#include "game/GameReceived.h"

namespace morvik::net {
class CSvLink;
class MessageLine;
} // namespace morvik::net

#define MORVIK_GAME_RECEIVED(owner, name)                                                                    \
    namespace morvik::game::rows::owner {                                                                    \
    void On##name(net::CSvLink&, const net::MessageLine&);                                                   \
    }
#include "game/GameReceivedList.h"
#undef MORVIK_GAME_RECEIVED
