#pragma once
// CMenuUIHandle: the menu shell. Holds the player's session state that the menu link's messages set,
// the shell's panels (shown or hidden) and texts, and the calls the other menu screens build on. Each
// call from the link keeps what it was given, as received, for the screen that shows it.

#include "engine/Component.h"
#include "net/ProfileInfoLine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvik::menu {

struct NotifiItem {
    std::string name;
    int32_t mode = 0;
    int32_t requestID = 0;
};
struct MessageDialog {
    std::string json;
};
struct GiftInfo {
    std::string gv, gi, gii, gt;
};
using net::ProfileInfo;
struct ClanListEntry {
    int32_t id = 0;
    std::string name, mems, cups;
};
struct FriendItem {
    std::string name;
    int32_t status = 0;
    int32_t logo = 0;
    int32_t id = 0;
    int32_t vip = 0;
};
struct LobbyUsers {
    std::vector<int32_t> logoIDs;
    std::vector<std::string> usernames;
    std::vector<int32_t> ids;
    std::vector<int32_t> vip;
};
struct EnergyBar {
    std::string energy;
    int32_t secs = 0;
    int32_t cont = 0;
};
struct FoundGame {
    std::string sip, sport, gameID;
};
struct GameInProgressOffer {
    std::string ip, port;
    int32_t sec = 0;
};
struct CantPlay {
    std::string type, txt;
};

class CMenuUIHandle final : public engine::Component {
public:
    static inline CMenuUIHandle* MenuUIHandle = nullptr;

    // Session.
    bool isLoggedIn = false;
    bool isGuest = false;
    bool isLobby = false;
    bool hasClan = false;
    bool isLoadingGameScene = false;
    bool isMenuVirgin = false;
    bool isChooseVirgin = false;
    bool addingfriend = false;
    bool isNewsing = false;
    std::string myusername;
    std::string myUserID;
    int32_t coins = 0, gems = 0, trophies = 0, myelo = 0;

    // Panels: shown or hidden.
    bool obj_start = true;
    bool obj_isGuest = false;
    bool obj_setEmail = false;
    bool obj_changeUsername = true;
    bool obj_changePassword = true;
    bool obj_NewNotif = false;
    bool obj_noNotif = false;
    bool obj_RateUs = false;
    bool obj_connecting = true;
    bool obj_LostConnection = false;
    bool invitedFriendsPanelOpen = false;

    // Texts.
    std::string phoneNumberAddText, txt_addPhoneText, txt_privacyPolicy, txt_adReward, txt_adReward2,
        txt_clanPrice, txt_gemForEnergy, txt_addPhoneReward, txt_addPhoneReward2, txt_myUsername,
        txt_findingText, txt_lobbyButton;

    // What the calls were given, newest last.
    int32_t boots = 0;
    int32_t loginFailures = 0;
    int32_t kuzishersSet = 0;
    bool waiting = false;
    std::vector<std::string> boards;
    std::vector<std::string> buttonsRun;
    std::string news;
    std::vector<CantPlay> cantPlay;
    std::vector<EnergyBar> energyBars;
    int32_t playersFound = 0;
    std::vector<FoundGame> foundGames;
    std::vector<GameInProgressOffer> gameInProgress;
    int32_t findXActivated = 0;
    std::vector<std::string> lobbyChat;
    LobbyUsers lobbyUsers;
    std::vector<int64_t> rewardedAdCoolDowns;
    std::vector<int32_t> wannaChangePassword, wannaSetEmail;
    std::vector<std::pair<std::string, std::string>> guestRegistrations, finishedRegistrations;
    int32_t registrationsDone = 0;
    int32_t notifiCount = -1;
    std::vector<NotifiItem> notifiItems;
    std::vector<MessageDialog> systemNotifs;
    std::vector<MessageDialog> openedDialogs;
    GiftInfo giftInfo;
    std::vector<ProfileInfo> profiles;
    std::vector<std::string> profileJsons;
    std::vector<ClanListEntry> clanList;
    int32_t clansCreated = 0;
    std::vector<std::pair<bool, std::string>> hasNoFriend;
    std::vector<FriendItem> friendItems, partyFriendItems, clanInviteFriendItems;

    void Boot() { ++boots; }
    void LoginFailed() { ++loginFailures; }
    void Waiting(bool on) { waiting = on; }
    void SetBoard00(std::string text) { boards.push_back(std::move(text)); }
    void SetKuzishers() { ++kuzishersSet; }
    void OnButtons(std::string name) { buttonsRun.push_back(std::move(name)); }
    void SetNews(std::string snews) { news = std::move(snews); }
    void ICantPlay(std::string type, std::string txt) {
        cantPlay.push_back({std::move(type), std::move(txt)});
    }
    void HandlerEnergyBar(std::string energy, int32_t secs, int32_t cont) {
        energyBars.push_back({std::move(energy), secs, cont});
    }
    void PlayerFound(int32_t i) { playersFound = i; }
    // The hand-off to the match: the server and game it names become the shared state.
    void FoundOut(std::string sip, std::string sport, std::string gameID);
    void GameInProgress(std::string ip, std::string port, int32_t sec);
    void ActivateFindX() { ++findXActivated; }
    void AddLobbyChat(std::string text) { lobbyChat.push_back(std::move(text)); }
    void SetUpLobbyUsers(LobbyUsers users) { lobbyUsers = std::move(users); }
    void RewardedAdCoolDown(int64_t end) { rewardedAdCoolDowns.push_back(end); }
    void OnWannaChangePassword(int32_t step) { wannaChangePassword.push_back(step); }
    void OnWannaSetEmail(int32_t step) { wannaSetEmail.push_back(step); }
    void OnRegistrationDoneAsGuest(std::string user, std::string pass) {
        guestRegistrations.emplace_back(std::move(user), std::move(pass));
    }
    void OnRegistrationDone() { ++registrationsDone; }
    void OnRegistrationFinished(std::string us, std::string ps) {
        finishedRegistrations.emplace_back(std::move(us), std::move(ps));
    }
    void AddNotifiItem(int32_t count, std::vector<NotifiItem> items) {
        notifiCount = count;
        notifiItems = std::move(items);
    }
    void AddNotifiSystemItem(std::vector<MessageDialog> notifs) { systemNotifs = std::move(notifs); }
    void OpenMessageDialog(MessageDialog dialog) { openedDialogs.push_back(std::move(dialog)); }
    void SetupGiftInfo(GiftInfo info) { giftInfo = std::move(info); }
    void SetUpProfile(ProfileInfo profile) { profiles.push_back(std::move(profile)); }
    void SetupPorfile(std::string json) { profileJsons.push_back(std::move(json)); }
    void SetupClanList(std::vector<ClanListEntry> clans) { clanList = std::move(clans); }
    void OnClanCreation() { ++clansCreated; }
    void HasNoFriend(bool none, std::string where) { hasNoFriend.emplace_back(none, std::move(where)); }
    void AddFriendItem(std::vector<FriendItem> items) { friendItems = std::move(items); }
    void AddFriendItem2(std::vector<FriendItem> items) { partyFriendItems = std::move(items); }
    void AddClanInviteFriendItem(std::vector<FriendItem> items) { clanInviteFriendItems = std::move(items); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
