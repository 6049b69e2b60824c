/*
 * Gives the row handlers short accessors to the menu's managers, together with a few shared
 * helpers. Each accessor reads its class's static pointer through Require and returns a reference,
 * so handlers need no null checks of their own. Code that can do without a manager reads the
 * static pointer directly instead, as SetUserName does for the shop and the clan chat.
 */
#pragma once
// What the rows of the menu link's tables share: the managers they reach and a few helpers.

#include "engine/Credentials.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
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
#include "menu/InvitedFriendsList.h"
#include "menu/MenuDispatch.h"
#include "menu/MenuSingleton.h"
#include "menu/PlayPartyHandler.h"
#include "menu/StartMenuHandler.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "net/MessageLine.h"
#include "net/ProfileInfoLine.h"
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace morvik::menu::rows {

using net::CMenuSvLink;
using net::MessageLine;
using net::ParseInt;
using net::Record;

// The pointer is read on each call and not stored, so a handler reaches the manager that is
// current when its message arrives. The static pointer has a different name in some classes, which
// these accessors hide from the rows.
inline CMenuUIHandle& Menu() {
    return Require(CMenuUIHandle::MenuUIHandle, "CMenuUIHandle");
}
inline CShopV2Handler& Shop() {
    return Require(CShopV2Handler::ShopHandler, "CShopV2Handler");
}
inline CClanHandler& Clan() {
    return Require(CClanHandler::ClanHandler, "CClanHandler");
}
inline CClanChatManager& ClanChat() {
    return Require(CClanChatManager::ClanChatManager, "CClanChatManager");
}
inline PlayPartyHandler& Party() {
    return Require(PlayPartyHandler::instance, "PlayPartyHandler");
}
inline CFind_PlaygroundHandler& Playground() {
    return Require(CFind_PlaygroundHandler::instance, "CFind_PlaygroundHandler");
}
inline StartMenuHandler& StartMenu() {
    return Require(StartMenuHandler::instance, "StartMenuHandler");
}
inline CLeaderBoardHandler& LeaderBoard() {
    return Require(CLeaderBoardHandler::instance, "CLeaderBoardHandler");
}
inline CLotteryHandler& Lottery() {
    return Require(CLotteryHandler::lottery, "CLotteryHandler");
}
inline CWheelHandler& Wheel() {
    return Require(CWheelHandler::WheelHandler, "CWheelHandler");
}
inline DailyRewardHandler& DailyReward() {
    return Require(DailyRewardHandler::instance, "DailyRewardHandler");
}
inline CAdHandler& Ads() {
    return Require(CAdHandler::AdHandler, "CAdHandler");
}
inline CAddPhoneNumberPanel& PhonePanel() {
    return Require(CAddPhoneNumberPanel::instance, "CAddPhoneNumberPanel");
}

// Asks through the dispatch class, so the rows and the link's seams share one test for a running
// registration.
inline bool Registering() {
    return MenuDispatch::IsRegistrationInProgress();
}

// Works byte by byte on its own copy, so the caller's string is unchanged: "AbC" gives "abc". In
// the default C locale only A to Z change, and the bytes of other UTF-8 letters pass through as
// they are.
inline std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can give for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The user name the other screens show: the shell's, the shop's and the clan chat's copies.
inline void SetUserName(const std::string& name) {
    // The shell is required, while the shop and the clan chat are updated only if they exist. A
    // new screen that keeps its own copy of the name has to be added here, or it would go on
    // showing the old one.
    Menu().myusername = name;
    if (auto* shop = CShopV2Handler::ShopHandler)
        shop->myUsername = name;
    if (auto* chat = CClanChatManager::ClanChatManager)
        chat->myUsername = name;
}

} // namespace morvik::menu::rows
