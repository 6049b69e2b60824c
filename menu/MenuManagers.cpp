/*
 * Builds the menu's managers, the dispatch table and the link seams as components of one game
 * object, then returns the seams for the caller to connect to the menu link. Most managers need no
 * wiring here, because the row handlers reach them through static pointers on their classes. The
 * seams work through handles instead, so the shell and the dispatch table are kept as references
 * and passed on.
 */
#include "menu/MenuManagers.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "menu/BundlesCurrencySwitchability.h"
#include "menu/CAdHandler.h"
#include "menu/CAddPhoneNumberPanel.h"
#include "menu/CClanChatManager.h"
#include "menu/CClanHandler.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/CLeaderBoardHandler.h"
#include "menu/CLotteryHandler.h"
#include "menu/CMenuUIHandle.h"
#include "menu/CNotificationsManager.h"
#include "menu/CShopV2Handler.h"
#include "menu/CWheelHandler.h"
#include "menu/DailyRewardHandler.h"
#include "menu/FindingScreen.h"
#include "menu/InvitedFriendsList.h"
#include "menu/LobbyChat.h"
#include "menu/MatchHandOff.h"
#include "menu/MenuDispatch.h"
#include "menu/MenuSceneSeams.h"
#include "menu/PlayPartyHandler.h"
#include "menu/StartMenuHandler.h"

namespace morvik::menu {

MenuSceneSeams& AddMenuManagers(engine::GameObject& shell) {
    auto& menu = shell.AddComponent<CMenuUIHandle>();
    shell.AddComponent<CShopV2Handler>();
    shell.AddComponent<CClanHandler>();
    shell.AddComponent<CClanChatManager>();
    shell.AddComponent<PlayPartyHandler>();
    shell.AddComponent<CFind_PlaygroundHandler>();
    shell.AddComponent<StartMenuHandler>();
    shell.AddComponent<CLeaderBoardHandler>();
    shell.AddComponent<CLotteryHandler>();
    shell.AddComponent<CWheelHandler>();
    shell.AddComponent<DailyRewardHandler>();
    shell.AddComponent<CAdHandler>();
    shell.AddComponent<CAddPhoneNumberPanel>();
    shell.AddComponent<InvitedFriendsList>();
    shell.AddComponent<CNotificationsManager>();
    shell.AddComponent<BundlesCurrencySwitchability>();
    shell.AddComponent<FindingScreen>();
    shell.AddComponent<LobbyChat>();
    shell.AddComponent<MatchHandOff>();
    auto& dispatch = shell.AddComponent<MenuDispatch>();
    auto& seams = shell.AddComponent<MenuSceneSeams>();
    // Wired last, because both handles need components that already exist. Without the shell
    // handle the seams' Boot, HideConnecting and ShowLostConnection do nothing, and without the
    // dispatch handle received lines are dropped.
    seams.shell = engine::Handle<CMenuUIHandle>(menu);
    seams.dispatch = engine::Handle<MenuDispatch>(dispatch);
    return seams;
}

} // namespace morvik::menu
