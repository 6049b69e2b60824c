/*
 * Attaches the managers to one object in a fixed order. Apart from CRoleHandler, each is looked up
 * by the message handlers through its class's static pointer and not through this object. EndPanel
 * is reached in the same way but is not added here.
 */
#include "game/MatchManagers.h"

#include "engine/GameObject.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CInGameRoleGuideUIHandler.h"
#include "game/CMapManager.h"
#include "game/CRoleHandler.h"
#include "game/CSpawn.h"
#include "game/CSponserHandler.h"
#include "game/CTheEndHandler.h"
#include "game/CUIHandler.h"

namespace morvik::game {

void AddMatchManagers(engine::GameObject& managers) {
    // First: the screen's role names and reveal read it from their first frame.
    managers.AddComponent<CRoleHandler>();
    managers.AddComponent<CGameManager>();
    managers.AddComponent<CUIHandler>();
    managers.AddComponent<CSpawn>();
    managers.AddComponent<CMapManager>();
    managers.AddComponent<CChatManager>();
    managers.AddComponent<CTheEndHandler>();
    managers.AddComponent<CSponserHandler>();
    managers.AddComponent<CInGameRoleGuideUIHandler>();
}

} // namespace morvik::game
