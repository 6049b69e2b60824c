#pragma once
// What the rows of the game link's tables share: the managers they reach and a few helpers.

#include "engine/Log.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CInGameRoleGuideUIHandler.h"
#include "game/CMapManager.h"
#include "game/CRole2Handler.h"
#include "game/CSpawn.h"
#include "game/CSponserHandler.h"
#include "game/CTheEndHandler.h"
#include "game/CUIHandler.h"
#include "game/ChatWrap.h"
#include "game/EndPanel.h"
#include "game/MatchSingleton.h"
#include "net/CSvLink.h"
#include "net/GameLinkSeams.h"
#include "net/MessageLine.h"
#include "net/ProfileInfoLine.h"
#include <random>
#include <string>
#include <vector>

namespace morvik::game::rows {

using net::CSvLink;
using net::LineError;
using net::MessageLine;
using net::ParseInt;
using net::Record;

// A "PhaseChanged" carrying this exact text is not a phase change at all.
inline constexpr std::string_view kIgnoredPhaseText = "11";
inline constexpr int32_t kPhaseNight = 4;
inline constexpr int32_t kPhaseLastWord = 8;
inline constexpr int32_t kPhaseIgnoredWhileRejoining = 11;

inline CGameManager& GM() {
    return RequireManager(CGameManager::GameManager, "CGameManager");
}
inline CUIHandler& UI() {
    return RequireManager(CUIHandler::UIHandler, "CUIHandler");
}
inline CSpawn& Spawn() {
    return RequireManager(CSpawn::CSPAWN, "CSpawn");
}
inline CMapManager& Map() {
    return RequireManager(CMapManager::MapManager, "CMapManager");
}
inline CChatManager& Chat() {
    return RequireManager(CChatManager::ChatManager, "CChatManager");
}
inline CTheEndHandler& TheEnd() {
    return RequireManager(CTheEndHandler::instance, "CTheEndHandler");
}
inline EndPanel& End() {
    return RequireManager(EndPanel::instance, "EndPanel");
}
inline CSponserHandler& Sponsors() {
    return RequireManager(CSponserHandler::Sponser, "CSponserHandler");
}
inline CInGameRoleGuideUIHandler& RoleGuide() {
    return RequireManager(CInGameRoleGuideUIHandler::instance, "CInGameRoleGuideUIHandler");
}
inline CRole2Handler& Roles() {
    return RequireManager(CRole2Handler::Roles2, "CRole2Handler");
}

// The match screen's effects go one way: through the scene's seams the link holds.
inline net::GameLinkSeams* Screen(CSvLink& link) {
    return link.seams.Get();
}

inline int32_t ClientOf(int32_t playerId) {
    int32_t c = GM().GetClientID(playerId);
    if (c < 0)
        throw LineError("Game: no seat holds player " + std::to_string(playerId));
    return c;
}

inline size_t Seat(int32_t client) {
    return static_cast<size_t>(client);
}

} // namespace morvik::game::rows
