/*
 * Builds the menu's navigation rows once and finds one of them by its exact name. The small
 * helpers each make a step of one kind and fill only the fields that kind uses, so the table reads
 * as a list of verbs. Nothing here runs a step: callers get read-only access to rows that live as
 * long as the program, and carry out the steps themselves.
 */
#include "menu/NavigationTable.h"

#include <algorithm>

namespace morvik::menu {

namespace {

NavStep Open(std::string_view screen) {
    return {NavOp::Open, screen};
}
NavStep Close(std::string_view screen) {
    return {NavOp::Close, screen};
}
NavStep Extra(std::string_view screen, int page) {
    // The page shares the value field with the seconds of a wait, hence the double: Extra("play",
    // 2) stores 2.0, which is the party page of the play screen.
    return {NavOp::Extra, screen, double(page)};
}
NavStep Send(std::string_view command) {
    return {NavOp::Send, command};
}
NavStep WaitingOn() {
    return {NavOp::WaitingOn};
}
NavStep Seconds(double s) {
    // The empty braces fill the subject so that the number lands in value, the third member of the
    // aggregate.
    return {NavOp::Seconds, {}, s};
}
NavStep Camera(std::string_view trigger) {
    return {NavOp::Camera, trigger};
}
NavStep Walkthrough(std::string_view trigger) {
    return {NavOp::Walkthrough, trigger};
}
NavStep Do(NavAction action) {
    // NavStep is filled by position and action is its last member, so an empty subject and a zero
    // value have to stand before it.
    return {NavOp::Do, {}, 0, action};
}

// The screen that rows leaving the main menu close and that many of the back rows open again.
constexpr std::string_view kButtons = "anm_Butts";

// A row is its name, its steps in running order, the screen name left behind and, in "wheel_back"
// alone, the flag that keeps the back key blocked. The order of steps is the visible order:
// "lottery_back" closes the lottery, triggers the camera, waits 0.8 seconds and only then opens
// the buttons. The names are views of string literals, so they stay valid for good; a name built
// at run time would not.
std::vector<NavigationRow> MakeTable() {
    using A = NavAction;
    return {
        {"settings",
         {Close(kButtons), Open("settings"), Do(A::SettingsMusic), Do(A::AccountEntries)},
         "settings"},
        {"settings_back", {Close("settings"), Open(kButtons), Do(A::AccountEntries)}, "main"},
        {"reward_back", {Close("reward"), Open(kButtons)}, "main"},
        {"guide_back", {Close("an_guide2"), Open(kButtons)}, "main"},
        {"reward", {Close(kButtons), Open("reward")}, "reward"},
        {"guide", {Close(kButtons), Open("an_guide2")}, "guide"},
        {"news", {Close(kButtons), Open("news")}, "news"},
        {"news_back", {Close("news"), Open(kButtons), Seconds(0.5), Do(A::MenuHints)}, "main"},
        {"friend", {Close(kButtons), WaitingOn(), Open("friends"), Send("GetFriendList")}, "friend"},
        {"friend_back", {Close("friends"), Open(kButtons)}, "main"},
        {"friend_add", {Extra("friends", 0)}, "friend_add"},
        {"friend_add_back", {Open("friends")}, "friend"},
        {"notifi",
         {Close(kButtons), WaitingOn(), Open("notifications"), Do(A::NotifiTabs),
          Send("GetNotificationList")},
         "notifi"},
        {"notifi_back", {Close("notifications"), Do(A::NotifiBack)}, "main"},
        {"leaderboard", {Close(kButtons), Open("leaderboard")}, "leaderboard"},
        {"leaderboard_back", {Open(kButtons), Close("leaderboard")}, "main"},
        {"shop", {Do(A::ShopHint), Open("newShop")}, "newShop"},
        {"lottery", {Camera("lottery"), Close(kButtons), Open("lottery")}, "lottery"},
        {"lottery_back", {Close("lottery"), Camera("unlottery"), Seconds(0.8), Open(kButtons)}, "main"},
        {"wheel", {}, "wheel"},
        {"wheel_back", {}, std::nullopt, true},
        {"wheel_back2", {}, std::nullopt},
        {"firstVorud", {}, std::nullopt},
        {"clan", {Close(kButtons), Do(A::Clan)}, "clan"},
        {"clan_back", {Do(A::ClanBack)}, std::nullopt},
        {"clanlist", {Extra("anm_Clans", 0), Do(A::ClanList)}, "clanlist"},
        {"clancreate", {Extra("anm_Clans", 1)}, "clancreate"},
        {"clansearch", {Extra("anm_Clans", 2)}, "clansearch"},
        {"clanlist_back", {Open("anm_Clans")}, "clan"},
        {"clancreate_back", {Open("anm_Clans")}, "clan"},
        {"clansearch_back", {Open("anm_Clans")}, "clan"},
        {"modeselection", {Close(kButtons), Close("play"), Open("modeselection")}, "modeselection"},
        {"modeselection_back", {Do(A::ModeSelectionBack), Close("modeselection")}, std::nullopt},
        {"play", {Close("modeselection"), Close(kButtons), Do(A::Play)}, "play"},
        {"play_back", {Do(A::PlayBack)}, std::nullopt},
        {"play02", {WaitingOn(), Do(A::Play02)}, "play02"},
        {"lobby", {Do(A::Lobby), Send("MakeRoom")}, "play"},
        {"lobby_addFriend", {Do(A::AddingFriendOn), Send("GetFriendList"), WaitingOn()}, "playadd"},
        {"lobby_addFriend_back", {Do(A::AddingFriendOff), Extra("play", 2)}, "play"},
        // An invited guest lands on the play screen's party page, whatever was open.
        {"playinvited", {Close(kButtons), Open("play"), Extra("play", 2)}, "playinvited"},
        {"finding", {Do(A::Finding)}, "finding"},
        {"findingback", {Do(A::FindingBack)}, std::nullopt},
        {"login", {Do(A::StartLogin)}, "login"},
        {"register", {Do(A::StartRegister)}, "register"},
        {"login_back", {Do(A::StartScreen)}, "main"},
        {"register_back", {Do(A::StartScreen)}, "main"},
        {"repass_back", {Do(A::StartLogin)}, "login"},
        {"freg", {Do(A::FinishRegisterOpen)}, "freg"},
        // Not "main": the back key then does nothing until the next navigation.
        {"freg_back", {Do(A::FinishRegisterClose)}, "menu"},
        {"iconhelp", {Walkthrough("9")}, "iconhelp"},
        {"iconhelp_back", {Walkthrough("0")}, "main"},
    };
}

} // namespace

const std::vector<NavigationRow>& NavigationTable() {
    // Built on the first call, and the language guarantees that this happens once even if several
    // threads arrive together. The vector is const, so references and pointers into it stay valid.
    static const std::vector<NavigationRow> table = MakeTable();
    return table;
}

// A linear, case-sensitive search. If two rows ever had the same name, the first would win and the
// second would never be reached.
const NavigationRow* FindNavigation(std::string_view name) {
    const auto& table = NavigationTable();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const NavigationRow& row) { return row.name == name; });
    // Turns the iterator into a plain pointer into the static table; the caller may keep it and
    // must not delete it.
    return found == table.end() ? nullptr : &*found;
}

} // namespace morvik::menu
