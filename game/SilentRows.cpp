// The rows of the game link's table for accepted without effect: one handler On<command> each.
#include "game/GameRowSupport.h"
#include "game/GameRows.h"

namespace morvik::game::rows::silent {

void OnConnectedUsers(CSvLink&, const MessageLine&) {}
void OnHack(CSvLink&, const MessageLine&) {}
void OnUnHack(CSvLink&, const MessageLine&) {}
void OnPoison(CSvLink&, const MessageLine&) {}
void OnUnPoison(CSvLink&, const MessageLine&) {}
void OnLynch(CSvLink&, const MessageLine&) {}
void OnRolesInfo(CSvLink&, const MessageLine&) {}
void OnEndStats(CSvLink&, const MessageLine&) {}

} // namespace morvik::game::rows::silent
