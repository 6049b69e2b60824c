// The rows of the menu link's table for play flow, rooms and the waiting room: one handler On<command> each.
#include "menu/FindingScreen.h"
#include "menu/LobbyChat.h"
#include "menu/MatchHandOff.h"
#include "menu/MenuRowSupport.h"
#include "menu/MenuRows.h"

namespace morvik::menu::rows::play {

namespace {

// Looked up on every call, so no handler holds on to a screen that has since been destroyed.
FindingScreen& Finding() {
    return Require(FindingScreen::instance, "FindingScreen");
}
MatchHandOff& HandOff() {
    return Require(MatchHandOff::instance, "MatchHandOff");
}

} // namespace

void OnYouCantPlay(CMenuSvLink&, const MessageLine& line) {
    Menu().ICantPlay(line.Item(1), line.Item(2));
}

void OnEnergyShits(CMenuSvLink&, const MessageLine& line) {
    // Energy messages are dropped while a registration is under way.
    if (Registering())
        return;
    const auto& energy = line.Item(1);
    // The message carries the count before the seconds, while HandlerEnergyBar takes the seconds
    // first; keep the swap when editing either side.
    int32_t cont = line.Int(2);
    int32_t secs = line.Int(3);
    Menu().HandlerEnergyBar(energy, secs, cont);
}

void OnFoundUsersCount(CMenuSvLink&, const MessageLine& line) {
    Menu().PlayerFound(line.Int(1));
    // The screen is opened first, so the count arrives at one that is already open.
    Finding().Open();
    Finding().PlayerFound(line.Int(1));
}

void OnFindCompleted(CMenuSvLink&, const MessageLine& line) {
    const auto& host = line.Item(1);
    const auto& port = line.Item(2);
    // The game id is optional. Four items, counting item 0, mean host, port and id; any other
    // size, such as three, uses NoGameId.
    std::string gameID = line.size() == 4 ? line.Item(3) : std::string(net::NoGameId);
    // The hand-off decides: the shell is told only if it returns true.
    if (HandOff().FoundOut(host, port, gameID))
        Menu().FoundOut(host, port, gameID);
}

void OngameInProgress(CMenuSvLink&, const MessageLine& line) {
    const auto& ip = line.Item(1);
    const auto& port = line.Item(2);
    int32_t sec = line.Int(3);
    // With zero or negative seconds the hand-off isn't even asked, because the condition stops at
    // its first half.
    if (sec > 0 && HandOff().GameInProgress(ip, port, sec))
        Menu().GameInProgress(ip, port, sec);
}

void OnRaqseNur(CMenuSvLink&, const MessageLine&) {
    Menu().ActivateFindX();
}

void OnFindingText(CMenuSvLink&, const MessageLine& line) {
    Menu().txt_findingText = line.Item(1);
    Finding().SetFindingText(line.Item(1));
}

void OnStartVoteButtText(CMenuSvLink&, const MessageLine& line) {
    Menu().txt_lobbyButton = line.Item(1);
    Finding().SetLobbyButton(line.Item(1));
}

void OnLobbyNewChat(CMenuSvLink&, const MessageLine& line) {
    Menu().AddLobbyChat(line.Item(1));
    Require(LobbyChat::instance, "LobbyChat").AddLobbyChat(line.Item(1));
}

void OnLobbyUserList(CMenuSvLink&, const MessageLine& line) {
    // One pass fills two shapes from the same records. The vectors in users run in parallel, so
    // index i must mean the same person in each and every record has to push to all four.
    LobbyUsers users;
    std::vector<PlaygroundPlayer> players;
    for (const auto& r : line.Records()) {
        users.logoIDs.push_back(r.Int(0));
        users.usernames.push_back(r.Value(1));
        users.ids.push_back(r.Int(2));
        users.vip.push_back(r.Int(3));
        // Takes the name and id again, then field 4, the pair from fields 5 and 6, and the text of
        // field 7; the order must match PlaygroundPlayer's members.
        players.push_back({r.Value(1), r.Int(2), r.Int(4), {r.Int(5), r.Int(6)}, r.Value(7)});
    }
    auto& menu = Menu();
    auto& playground = Playground();
    Finding().Open();
    // Has to come before the next line, which moves users away.
    Finding().SetUpLobbyUsers(users);
    menu.SetUpLobbyUsers(std::move(users));
    playground.SetupPlayers(std::move(players));
}

void OnLobbyCharWalk(CMenuSvLink&, const MessageLine& line) {
    int32_t id = line.Int(1);
    float x = line.Float(2), y = line.Float(3);
    Playground().MoveClientTo(id, {x, y});
}

void OnRewardedAdNotAvailable(CMenuSvLink&, const MessageLine& line) {
    Menu().RewardedAdCoolDown(net::ParseInt64(line.Item(1)));
}

void OnGameModes(CMenuSvLink&, const MessageLine& line) {
    Party().RecieveGameModes(line.Item(1));
}

void OnRoomGameModes(CMenuSvLink&, const MessageLine& line) {
    // The empty string selects the overload taking two strings, which turns it into a null mode.
    // The key therefore takes effect only for a guest, and only if it is in the cached list.
    Party().SetupParty("", line.Item(1));
}

void OnRoomInfo(CMenuSvLink&, const MessageLine& line) {
    std::vector<PartyMember> members;
    for (const auto& r : line.Records())
        members.push_back({r.Value(0), net::NumberAfterFirst(r.Value(1)), r.Int(2), r.Int(3)});
    auto& menu = Menu();
    auto& party = Party();
    // Only the first member list navigates: it closes the notifications and opens the play screen
    // on its party page. The flag is set before that, and later lists just refresh the members
    // without moving the player.
    if (!menu.isLobby) {
        menu.isLobby = true;
        menu.OnButtons("notifi_back");
        menu.OnButtons("playinvited");
    }
    party.PlayerJoined(static_cast<int32_t>(members.size()), std::move(members));
}

void OnYoureHost(CMenuSvLink&, const MessageLine&) {
    Party().HostToggle(true);
}

} // namespace morvik::menu::rows::play
