#pragma once
// CMenuUIHandle: the menu shell. Holds the player's session state that the menu link's messages set,
// the shell's panels (shown or hidden) and texts, and the calls the other menu screens build on. Each
// call from the link keeps what it was given, as received, for the screen that shows it.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "net/ProfileInfoLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvik::net {
class CMenuSvLink;
}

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

    // Set by the scene builder.
    engine::Handle<net::CMenuSvLink> link;
    // The connecting cloud, shown when the scene starts, and the lost-connection panel.
    engine::Handle<engine::GameObject> obj_connecting;
    engine::Handle<engine::GameObject> obj_LostConnection;

    // Session.
    bool isLoggedIn = false;
    bool isGuest = false;
    bool isLobby = false;
    bool hasClan = false;
    bool isLoadingGameScene = false;
    // The pending automatic login was sent by user id.
    bool _isLogginwithid = false;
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
    bool invitedFriendsPanelOpen = false;

    // Texts.
    std::string phoneNumberAddText, txt_addPhoneText, txt_privacyPolicy, txt_adReward, txt_adReward2,
        txt_clanPrice, txt_gemForEnergy, txt_addPhoneReward, txt_addPhoneReward2, txt_myUsername,
        txt_findingText, txt_lobbyButton;

    // What the calls were given: counts, and the last value of each kind (nothing grows per session).
    int32_t boots = 0;
    int32_t lostConnectionShows = 0;
    int32_t loginFailures = 0;
    int32_t kuzishersSet = 0;
    bool waiting = false;
    std::string lastBoard;
    std::string lastButton;
    std::string news;
    std::optional<CantPlay> lastCantPlay;
    std::optional<EnergyBar> lastEnergyBar;
    int32_t playersFound = 0;
    std::optional<FoundGame> lastFoundGame;
    std::optional<GameInProgressOffer> lastGameInProgress;
    int32_t findXActivated = 0;
    std::string lastLobbyChat;
    LobbyUsers lobbyUsers;
    std::optional<int64_t> lastRewardedAdCoolDown;
    std::optional<int32_t> lastWannaChangePassword, lastWannaSetEmail;
    std::optional<std::pair<std::string, std::string>> lastGuestRegistration, lastFinishedRegistration;
    int32_t registrationsDone = 0;
    int32_t notifiCount = -1;
    std::vector<NotifiItem> notifiItems;
    std::vector<MessageDialog> systemNotifs;
    std::optional<MessageDialog> lastOpenedDialog;
    GiftInfo giftInfo;
    std::optional<ProfileInfo> lastProfile;
    std::string lastProfileJson;
    std::vector<ClanListEntry> clanList;
    int32_t clansCreated = 0;
    std::optional<std::pair<bool, std::string>> lastHasNoFriend;
    std::vector<FriendItem> friendItems, partyFriendItems, clanInviteFriendItems;

    // Restores the saved login: with no saved user name the start screen stays and the cloud hides;
    // before the server has accepted a login it sends one from the saved account; after, it hides the
    // cloud. Counted in `boots`.
    void Boot();
    void HideConnecting();
    void ShowLostConnection();
    void LoginFailed() { ++loginFailures; }
    void Waiting(bool on) { waiting = on; }
    void SetBoard00(std::string text) { lastBoard = std::move(text); }
    void SetKuzishers() { ++kuzishersSet; }
    void OnButtons(std::string name) { lastButton = std::move(name); }
    void SetNews(std::string snews) { news = std::move(snews); }
    void ICantPlay(std::string type, std::string txt) {
        lastCantPlay = CantPlay{std::move(type), std::move(txt)};
    }
    void HandlerEnergyBar(std::string energy, int32_t secs, int32_t cont) {
        lastEnergyBar = EnergyBar{std::move(energy), secs, cont};
    }
    void PlayerFound(int32_t i) { playersFound = i; }
    // The hand-off to the match: the server and game it names become the shared state.
    void FoundOut(std::string sip, std::string sport, std::string gameID);
    void GameInProgress(std::string ip, std::string port, int32_t sec);
    void ActivateFindX() { ++findXActivated; }
    void AddLobbyChat(std::string text) { lastLobbyChat = std::move(text); }
    void SetUpLobbyUsers(LobbyUsers users) { lobbyUsers = std::move(users); }
    void RewardedAdCoolDown(int64_t end) { lastRewardedAdCoolDown = end; }
    void OnWannaChangePassword(int32_t step) { lastWannaChangePassword = step; }
    void OnWannaSetEmail(int32_t step) { lastWannaSetEmail = step; }
    void OnRegistrationDoneAsGuest(std::string user, std::string pass) {
        lastGuestRegistration.emplace(std::move(user), std::move(pass));
    }
    void OnRegistrationDone() { ++registrationsDone; }
    void OnRegistrationFinished(std::string us, std::string ps) {
        lastFinishedRegistration.emplace(std::move(us), std::move(ps));
    }
    void AddNotifiItem(int32_t count, std::vector<NotifiItem> items) {
        notifiCount = count;
        notifiItems = std::move(items);
    }
    void AddNotifiSystemItem(std::vector<MessageDialog> notifs) { systemNotifs = std::move(notifs); }
    void OpenMessageDialog(MessageDialog dialog) { lastOpenedDialog = std::move(dialog); }
    void SetupGiftInfo(GiftInfo info) { giftInfo = std::move(info); }
    void SetUpProfile(ProfileInfo profile) { lastProfile = std::move(profile); }
    void SetupPorfile(std::string json) { lastProfileJson = std::move(json); }
    void SetupClanList(std::vector<ClanListEntry> clans) { clanList = std::move(clans); }
    void OnClanCreation() { ++clansCreated; }
    void HasNoFriend(bool none, std::string where) { lastHasNoFriend.emplace(none, std::move(where)); }
    void AddFriendItem(std::vector<FriendItem> items) { friendItems = std::move(items); }
    void AddFriendItem2(std::vector<FriendItem> items) { partyFriendItems = std::move(items); }
    void AddClanInviteFriendItem(std::vector<FriendItem> items) { clanInviteFriendItems = std::move(items); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
