#pragma once
// CMenuUIHandle: the menu shell. Holds the player's session state that the menu link's messages set,
// the shell's panels (shown or hidden) and texts, and the calls the other menu screens build on. Each
// call from the link keeps what it was given, as received, for the screen that shows it.

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menu/AccountFormWidgets.h"
#include "menu/Captcha2.h"
#include "menu/NavigationTable.h"
#include "net/ProfileInfoLine.h"
#include "ui/LoadableButton.h"
#include "ui/UIAnimationManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::net {
class CMenuSvLink;
}

namespace morvik::menu {

class MenuScreens;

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

class CMenuUIHandle final : public engine::Component, public AccountFormWidgets {
public:
    static constexpr double kWaitingTimeOut = 20.5;
    static constexpr double kBoard00Seconds = 2.0;
    static constexpr double kKuzishersSeconds = 2.5;
    static constexpr double kQuitWindowSeconds = 3.0;
    static constexpr std::string_view kQuitNotice = "برای خروج بار دیگر دکمه بازگشت را لمس کنید";
    static constexpr std::string_view kWaitingFailed = "مشکلي پيش آمد، لطفا دوباره تلاش کنيد.";
    // Gems a refill of energy costs.
    static constexpr int32_t int_GemToPlay = 5;
    static constexpr std::string_view kUnlimitedEnergy = "∞";
    static constexpr std::string_view kNoGemsQuestion = "الماس کافي نداريد،\nمايل به خريد الماس هستيد؟";
    static constexpr std::string_view kLeaveRoomQuestion = "آیا از خروج اطمینان دارید؟";
    static constexpr std::string_view kCancelFindingQuestion = "آیا اطمینان دارید؟";
    // Frame times the menu waits for the camera to settle after login and after a search is called off.
    static constexpr int kCameraFrames = 49;
    // The clan room's camera move, in frame times.
    static constexpr int kClanFrames = 20;
    // The engine's fixed time step, which times the walk to the finding screen.
    static constexpr double kFixedStep = 0.02;
    // The finding screen's closing clip.
    static constexpr double kFindOutClipSeconds = 0.5;

    static inline CMenuUIHandle* MenuUIHandle = nullptr;

    // Set by the scene builder.
    engine::Handle<net::CMenuSvLink> link;
    // The connecting cloud, shown when the scene starts, and the lost-connection panel.
    engine::Handle<engine::GameObject> obj_connecting;
    engine::Handle<engine::GameObject> obj_LostConnection;

    // The shell's widgets, set by the scene; each may be missing.
    engine::Handle<morvik::ui::UIAnimationManager> an_PleaseWait;
    // Blocks touches while a loadable button or the confirm board waits.
    engine::Handle<engine::GameObject> obj_CTT;
    engine::Handle<morvik::ui::UIAnimationManager> anm_board00;
    engine::Handle<engine::ui::Text> txt_board00;
    engine::Handle<morvik::ui::UIAnimationManager> anm_board01;
    engine::Handle<engine::ui::Text> txt_board01;
    engine::Handle<morvik::ui::UIAnimationManager> anm_YesNo;
    engine::Handle<engine::ui::Text> d_text;
    engine::Handle<engine::ui::Button> d_yes;
    // The menu's screens by name (anm_Butts, an_scoreboard, settings...), and the camera and walkthrough
    // animators the navigation triggers.
    engine::Handle<MenuScreens> screens;
    engine::Handle<engine::Animator> anm_cam;
    engine::Handle<engine::Animator> anm_tutorialManager;
    engine::Handle<engine::ui::Toggle> tgl_music;
    engine::Handle<engine::ui::Text> txt_news;
    // The menu music, and the pictures an event skin replaces.
    engine::Handle<engine::AudioSource> menuMusic;
    engine::Handle<engine::ui::Image> img_Background;
    engine::Handle<engine::ui::Image> img_menuMask;
    engine::Handle<engine::ui::Image> img_playButton;
    // Energy: the header's figure, the no-energy panel's labels and its coin refill, and the ban and
    // message panels' texts.
    engine::Handle<engine::ui::Text> txt_energy;
    engine::Handle<engine::ui::Text> txt_currentEnergy;
    engine::Handle<engine::ui::Text> txt_containerCapacity;
    engine::Handle<engine::ui::Text> txt_noEnCapa;
    engine::Handle<engine::ui::Text> txt_energyPrice;
    engine::Handle<engine::ui::Button> butt_gemToPlay;
    engine::Handle<engine::ui::Text> txt_BannedTime;
    engine::Handle<engine::ui::Text> txt_TextError;
    // The header's balances.
    engine::Handle<engine::ui::Text> txt_coins;
    engine::Handle<engine::ui::Text> txt_gems;
    engine::Handle<engine::ui::Text> txt_trophies;

    // Navigation: the screen shown now (back goes to its name followed by "_back"); back is ignored
    // while a step runs; during the quit window a second back press quits.
    std::string menuPhase = "main";
    // "play" once the play screen opened through the play route.
    std::string previousPhase;
    bool canBack = true;
    bool wannaQuit = false;

    // Session.
    bool isLoggedIn = false;
    bool isGuest = false;
    bool isLobby = false;
    bool hasClan = false;
    bool isLoadingGameScene = false;
    bool isFindingAnimationPlaying = false;
    // The camera is in the clan room.
    bool isInClanRoom = false;
    int32_t RewardedAdRemainingSec = 0;
    // The pending automatic login was sent by user id.
    bool _isLogginwithid = false;
    // A saved user name exists.
    bool hasEverLogged = false;
    // First-run flags from the settings.
    bool isMenuVirgin = true;
    bool isShopVirgin = true;
    bool isChooseVirgin = false;
    bool addingfriend = false;
    bool isNewsing = false;
    std::string myusername;
    std::string myUserID;
    int32_t coins = 0, gems = 0, trophies = 0, myelo = 0;
    // The main menu has been shown: the balances may animate.
    bool isInMenu = false;
    // The balances the header shows now, kept here so the animation never reads its labels back.
    int32_t shownCoins = 0, shownGems = 0, shownTrophies = 0;

    // Panels: shown or hidden.
    bool obj_start = true;
    // The update badge, shown when the server says this client is out of date.
    bool obj_UpObj = false;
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
    // The full-screen indicator is shown; the one shown now has no time-out.
    bool isWaiting = false;
    bool waitingNoTimeOut = false;
    // When set, Waiting puts this button into its loading state instead of the full-screen indicator.
    engine::Handle<morvik::ui::LoadableButton> currentLoadableButton;
    // A loadable button is loading under the touch shield.
    bool isButtonWaiting = false;
    bool board00Running = false;
    // The confirm board's answer: -1 none yet, 1 yes, anything else no.
    int32_t Board01Des = -1;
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

    // Restores the saved login. With no saved user name: writes the first-run settings and opens the
    // start screen's first page, sending nothing. Before the server has accepted a login: sends one from
    // the saved account, by id when a usable id is saved, else by user name. After: reads the saved
    // flags and hides the cloud. Counted in `boots`.
    void Boot();
    void HideConnecting();
    void ShowLostConnection();
    // Shows or hides the waiting indicator. The full-screen one turns itself off after kWaitingTimeOut
    // with a notice, unless waitingNoTimeOut was set before it opened; a loadable button waits without
    // limit. Off ends whichever is shown.
    void Waiting(bool on);
    // The notice board: opens with the text and closes kBoard00Seconds after it opened; a second notice
    // meanwhile only replaces the text.
    void SetBoard00(std::string text);
    // The confirm board: ends once Board01Options has given an answer, which is handed to onAnswer and
    // cleared, so the next board starts without one.
    engine::Routine Board01Down(std::string text, std::function<void(int32_t)> onAnswer = {});
    void Board01Options(int32_t d) { Board01Des = d; }
    // The yes/no dialog: yes runs onYes and closes it, no (D_OnNo) only closes it.
    void ShowYesNo(std::string text, std::function<void()> onYes);
    void D_OnNo();
    // Once in the menu, moves the header from what it shows to the current balances over
    // kKuzishersSeconds; a newer call takes over from where the last one got to.
    void SetKuzishers();
    // Starts one navigation step by screen name (NavigationTable). The back key is ignored until every
    // step started has ended.
    void OnButtons(std::string name);
    void SHITTIESTVOIDVOL2(std::string name) { OnButtons(std::move(name)); }
    void BackUp() { OnButtons(menuPhase + "_back"); }
    // Navigation steps running now.
    int32_t runningNavigations() const { return m_runningNavigations; }
    // Shows the seconds left on txt with HMS, one a second; at 0 hides obj and runs onFinish.
    engine::Routine CustomCountDown(int64_t sec, engine::Handle<engine::ui::Text> txt,
                                    engine::Handle<engine::GameObject> obj = {},
                                    std::function<void()> onFinish = {});
    // The event's menu skin: masks, play button, music; each part kept where the event has none.
    void SetupEvent(int32_t eventID);
    void SetNews(std::string snews);
    // The play button: asks the server whether energy allows a match.
    void OnPlay01Button();
    // Why the server refused a match: "0" no energy, "1" banned (txt: for how long), "2" a message.
    void ICantPlay(std::string type, std::string txt);
    // The energy figures: "-1" is unlimited; secs -1 means full, and the scoreboard comes back.
    void HandlerEnergyBar(std::string energy, int32_t secs, int32_t cont);
    // The coin price of a refill, from the balances message; the coin refill waits until it is known.
    void SetEnergyCoinPrice(const std::string& label);
    std::optional<int32_t> energyCoinPrice;
    // The no-energy panel's refills: coins, gems, a rewarded advert.
    void GemToPlay();
    void OnGemForEnergy();
    void OnVidForEnergy();
    std::string GetAdCoolDown() const { return SecondsToMinSec(RewardedAdRemainingSec); }
    void PlayerFound(int32_t i) { playersFound = i; }
    // The hand-off to the match: the server and game it names become the shared state.
    void FoundOut(std::string sip, std::string sport, std::string gameID);
    void GameInProgress(std::string ip, std::string port, int32_t sec);
    void ActivateFindX() { ++findXActivated; }
    void AddLobbyChat(std::string text) { lastLobbyChat = std::move(text); }
    void SetUpLobbyUsers(LobbyUsers users) { lobbyUsers = std::move(users); }
    // Counts RewardedAdRemainingSec down, once a second, to the end time (Unix seconds).
    void RewardedAdCoolDown(int64_t end);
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
    // The party room's invite list (in CMenuUIHandleNavigation.cpp).
    void AddFriendItem2(std::vector<FriendItem> items);
    void AddClanInviteFriendItem(std::vector<FriendItem> items) { clanInviteFriendItems = std::move(items); }

    // ---- Account forms (bodies in CMenuUIHandleForms.cpp) ----
    // The classic forms' shared captcha, made on first use.
    std::optional<Captcha2> cpcha;
    // The phone being bound, as sent.
    std::string _phoneNumber;
    static constexpr int32_t kUserNamePrice = 2000;
    static bool Validate(std::string_view text, std::string_view mode);
    // A new code on the shared captcha, shown on the form named (its answer cleared); any other name
    // only draws the code.
    void ReadyCaptcha(std::string_view where);
    // "login", "register": the classic start screen's page with a new captcha.
    void OpenStartForm(std::string_view name);
    // The start screen takes the place of the main buttons while it is shown.
    void SetStartShown(bool shown);
    // Once logged in, the entries to the e-mail, user-name and password forms follow obj_setEmail,
    // obj_changeUsername and obj_changePassword.
    void ShowAccountEntries();
    void OpenFinishRegister(int32_t step);
    void Login();
    void Register();
    void RegisterAsGuest();
    void FinishRegister();
    // On "Logination" "0": after a login by id one more by the saved user name, then the notice.
    void LoginFailed();
    void OnRegistrationDone();
    void OnRegistrationDoneAsGuest(std::string user, std::string pass);
    void OnRegistrationFinished(std::string us, std::string ps);
    // Step 1 opens the form with a new captcha, 0 closes it and opens the main buttons.
    void OnWannaChangePassword(int32_t step);
    void ChangePassword();
    void OnWannaSetEmail(int32_t step);
    void SetEmail();
    void OnWannaSetPhone(int32_t step);
    void SetPhone();
    void SetPhone2();
    // Step 2 asks to confirm the price, when the coins suffice.
    void OnWannaChangeUsername(int32_t step);
    // State 1 checks the new name; any other state is the confirmation and sends it.
    void ChangeUsername(int32_t state);
    void OnWannaResetPass(int32_t step);
    void ResetPassword();
    // ---- End of the account forms ----

    // Time spans as the menu shows them; a negative span shows as zero.
    // "HH:MM:SS", with the day count and " روز و " in front once the span has whole days.
    static std::string HMS(int64_t secs);
    // "MM:SS" of the span's minutes and seconds parts.
    static std::string MS(int64_t secs);
    // Up to a minute in seconds ("45 ثانیه"), else minutes and the remaining seconds.
    static std::string SecondsToMinSec(int64_t sec);
    // The player's text with the line's separators blanked out, trimmed.
    static std::string TT(std::string_view s);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplySavedSettings();
    // The main menu opens: from here on the balances animate.
    engine::Routine OnHasLogged();
    // Waits `frames` times the last frame's length.
    static engine::WaitSeconds FrameTimes(int frames);
    engine::Routine Navigation(std::string name);
    engine::Routine RunStep(const NavStep& step);
    engine::Routine RunAction(NavAction action);
    engine::Routine ClanStep();
    engine::Routine ClanBackStep();
    engine::Routine PlayStep();
    engine::Routine PlayBackStep();
    engine::Routine FindingStep();
    engine::Routine FindingBackStep();
    // The account entries over the main screen hide while the search screen shows, and come back as
    // they were.
    void HideAccountEntriesForSearch();
    void RestoreAccountEntries();
    void OpenScreen(std::string_view name);
    void CloseScreen(std::string_view name);
    void ExtraScreen(std::string_view name, int page);
    void CameraTrigger(std::string_view trigger);
    void SendRequest(std::string_view command);
    engine::Routine KuzishersAnimation(int32_t coin, int32_t gem, int32_t trophy);
    engine::Routine WaitingTimeOut();
    // The back key, from the scene's event system.
    void OnBack();
    engine::Routine QuitWindow();
    engine::Routine CloseBoard00();

    engine::RoutineHandle m_waitingTimeOut;
    engine::RoutineHandle m_kuzishers;
    engine::RoutineHandle m_quitWindow;
    engine::RoutineHandle m_adCoolDown;
    engine::Routine AdCoolDown(int64_t end);
    int32_t m_runningNavigations = 0;
    bool m_backBlocked = false;
    std::vector<std::pair<engine::Handle<engine::GameObject>, bool>> m_hiddenForSearch;
};

} // namespace morvik::menu
