#pragma once
// CUIHandler: the match screen: the top bar's phase title and count-downs, the name and role panels, the
// tip panel and the start overlays, with the screen's state as the game link fills it: this player's id
// and role, the target and vote lists, the dead players' wills, the profile and end-of-match records.
// Calls not yet drawn are counted, the last one kept.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "game/C_GamePlayerListItem.h"
#include "game/MatchSeats.h"
#include "game/NightMarker.h"
#include "game/RoleItem.h"
#include "net/ProfileInfoLine.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::game {

struct LynchRecord {
    int32_t id = 0;
    std::string name;
    int32_t role = 0;
    std::string will;
};

struct DeathRecord {
    int32_t count = 0;
    std::vector<std::string> name;
    std::vector<std::string> will;
    std::vector<std::string> deathnote;
    std::vector<std::string> killer;
    std::vector<int32_t> role;
    std::vector<int32_t> id; // client indices
};

struct EndPlayers {
    std::vector<std::string> names;
    std::vector<std::string> user;
    std::vector<int32_t> roles;
    std::vector<int32_t> logos;
    std::vector<int32_t> id;
    std::vector<int32_t> vip;
    std::vector<int32_t> isWinner;
};

class CUIHandler final : public engine::Component {
public:
    static inline CUIHandler* UIHandler = nullptr;

    // The count-down's title of each phase id; ids outside the table have none.
    static constexpr std::array<std::string_view, 15> phaseTitles = {
        "lobby",   "name",  "role",           "گفت و گو", "شب",     "رای گیری", "دفاع", "قضاوت",
        "حرف آخر", "پایان", "changing phase", "آشنایی",   "رفتگان", "",         ""};
    static std::string_view PhaseTitle(int32_t phase);

    // ---- Top bar ----
    engine::Handle<engine::ui::Text> thePhase;
    engine::Handle<engine::ui::Text> theTime;
    engine::Handle<engine::ui::Text> thePhase_chat;
    engine::Handle<engine::ui::Text> theTime_chat;

    // ---- Panels ----
    engine::Handle<engine::GameObject> obj_SetName;
    engine::Handle<engine::Animator> an_SetName;
    engine::Handle<engine::ui::Text> txt_SNCT;
    engine::Handle<engine::ui::InputField> inp_name;
    engine::Handle<engine::GameObject> obj_RoleReveal;
    engine::Handle<engine::Animator> an_RoleReveal;
    engine::Handle<engine::GameObject> obj_Cloud;
    engine::Handle<engine::Animator> an_Cloud;
    engine::Handle<engine::Animator> an_nightTarget;
    engine::Handle<engine::Animator> an_nightTarget2;
    // The two marks in the village, over the marked players' houses.
    engine::Handle<NightMarker> nightMarker;
    engine::Handle<NightMarker> nightMarker2;
    engine::Handle<engine::GameObject> obj_StartingView;
    engine::Handle<engine::GameObject> ctt_log;
    engine::Handle<engine::GameObject> CTT_showDead;
    engine::Handle<engine::GameObject> obj_Billboard;
    engine::Handle<engine::GameObject> judgeObjects;
    engine::Handle<engine::GameObject> obj_startWithBots;

    // ---- Player list ----
    std::vector<C_GamePlayerListItem> playerListItems;
    engine::Handle<engine::GameObject> list_icon_lynch;
    engine::Handle<engine::GameObject> list_icon_target1;
    engine::Handle<engine::GameObject> list_icon_target2;
    engine::Handle<engine::GameObject> list_icon_jail;

    // ---- Buttons shown by role, music, quick chat ----
    engine::Handle<engine::GameObject> obj_deathnoteView;
    engine::Handle<engine::GameObject> mayorButton;
    engine::Handle<engine::GameObject> obj_mafias;
    engine::Handle<engine::ui::Image> sr_music;

    // ---- Guess-role list ----
    engine::Handle<engine::GameObject> obj_NatoRoles;
    engine::Handle<engine::Animator> an_NatoRoles;
    engine::Handle<engine::ui::Text> NatoBoxTitle;
    engine::ui::RowPool natoRolesContent;
    int32_t NatoingID = -1;
    bool isNatoRolesSetup = false;
    int32_t isShowing = 0;

    // ---- Judgement ----
    int32_t judgement = -1;
    std::array<engine::Handle<engine::ui::Button>, 2> judgeButtons;

    // ---- Role reveal and role panel ----
    engine::Handle<engine::ui::Text> myRole0;
    engine::Handle<engine::ui::Text> roleDesc0;
    engine::Handle<engine::ui::Text> Alliance;
    engine::Handle<engine::ui::Image> img_yourRoleLogo;
    int32_t roleSpins = 0;

    // ---- Mafia list, roles present ----
    engine::Handle<engine::GameObject> obj_mafList;
    engine::ui::RowPool mafListRows;
    engine::Handle<engine::GameObject> obj_Roles_title;
    engine::ui::RowPool txt_RoleWs;
    engine::Handle<engine::GameObject> obj_RoleLabels;
    size_t rolewNum = 0;

    // ---- Board, waiting, yes/no ----
    engine::Handle<engine::GameObject> anm_board00;
    engine::Handle<engine::Animator> an_board00;
    engine::Handle<engine::ui::Text> txt_board00;
    engine::Handle<engine::GameObject> an_PleaseWait;
    engine::Handle<engine::Animator> an_PleaseWaitAnimator;
    engine::Handle<engine::GameObject> anm_YesNo;
    engine::Handle<engine::ui::Text> d_text;
    double sn_time = -1e9;
    double LastChatTime = -1e9;

    // ---- Tip panel ----
    engine::Handle<engine::GameObject> obj_tuts;
    engine::Handle<engine::Animator> anm_tuts;
    engine::Handle<engine::ui::Text> txt_tuts;
    int32_t num_tuts = 100;
    int32_t shownTip = -1;
    int32_t tipPresenter = 0;
    bool isGameVirgin = true;

    // ---- Shown objects ----
    bool obj_scrollUsed = false;
    bool obj_Starting = true;
    bool obj_deathnote = false;
    bool isWaiting = false;
    bool isAded = true;

    // ---- Texts ----
    std::string SCCT;
    engine::Handle<engine::ui::Text> txt_setNameLog;
    std::string txt_innos;
    std::string txt_guilts;

    // ---- Player and role ----
    int32_t myID = 0;
    int32_t myRoleID = 0;
    RoleItem myRoleItem;
    bool amIAlive = true;
    int32_t playerCount = 0;
    int32_t GPhase = 0;
    int32_t target = -1;
    int32_t jtarget = -1;
    bool canIDeadUp = false;
    bool isTwoTargetNight = false;
    bool isLynchShown = false;
    bool isJailCheckShown = false;
    bool isMusicOn = true;
    bool areNamesShown = false;
    // The last judgement's counts, as the game server sent them.
    int32_t innocentCount = 0;
    int32_t guiltyCount = 0;
    std::array<std::string, kMaxPlayers> rowNames;
    std::array<int32_t, kMaxPlayers> rowIds{};
    int32_t neutRole = 0;
    float booster = 1;
    std::vector<int32_t> mafRoles, mafIds;
    std::vector<std::string> roleEntries;

    // ---- Targets and votes, by client index ----
    std::array<bool, kMaxPlayers> isPossibleTarget{};
    std::array<bool, kMaxPlayers> isPossibleTarget2{};
    std::vector<int32_t> checkIds, checkOn, jailCheckIds, jailCheckOn;
    std::vector<int32_t> voteCounts;

    // ---- Deaths ----
    std::array<std::string, kMaxPlayers> strDeadWill;
    std::array<std::string, kMaxPlayers> strDeadDN;
    LynchRecord lynched;
    DeathRecord deathData;
    DeathRecord deathReport;
    std::array<std::string, kMaxPlayers> strDeadReason;
    int32_t currentDead = 0;
    // The own will and death note as last sent, and the fields they are typed in.
    std::string strMyWill, strMyDN;
    // Closed changed while the link had no session (the first seconds of the scene, a lost connection):
    // sent once one begins, so no text is dropped.
    bool myWillUnsent = false, myDNUnsent = false;
    engine::Handle<engine::ui::InputField> theWill, theDeathNote;
    engine::Handle<engine::Animator> an_MyWill, an_MyDeathNote, an_DeadWill, an_dr_DeadWill,
        an_dr_DeadDeathNote;
    engine::Handle<engine::Animator> an_RoleGuide, an_MafiAss;
    engine::Handle<engine::ui::Text> deadWill, deadName, deadRole, deadReason;
    engine::Handle<engine::ui::Text> dr_will, dr_name, dr_role, deadDeathNote;
    engine::Handle<engine::GameObject> obj_DIED, obj_willButton;
    // The morning report: its board, its four lines, the backdrop and the spotlight, with clip lengths.
    engine::Handle<engine::Animator> an_board2, an_dr_death, an_dr_deathnote, an_dr_will, an_dr_role,
        an_spotfade;
    engine::Handle<engine::ui::Text> txt_dr_death, txt_dr_deathnote, txt_dr_will, txt_dr_role;
    engine::Handle<engine::GameObject> stp_dr;
    float anm_board2 = 0.5f;
    float anm_dr_text = 0.4f;
    float anm_wdn = 0.4f;
    bool isDeathReportRunning = false;

    // ---- Profile and end of the match ----
    net::ProfileInfo profile;
    std::string profileJson;
    std::string winner, winnerColor;
    std::string bonusCoin, bonusTrophies, bonusEnergy;
    EndPlayers endPlayers;
    std::string gameEndMaskJson;
    int32_t gameEndMask = -1;

    // The last call that only shows or starts something, and how many there were.
    std::string lastCall;
    int32_t callCount = 0;

    void Call(std::string name) {
        lastCall = std::move(name);
        ++callCount;
    }

    // Shows the phase's title and counts its seconds down on both time labels, a second a tick, until 0,
    // a newer phase, or a newer count-down.
    void HandleCountDown(int32_t phase, int32_t duration);
    // The name panel's count-down, to 0 unless a newer one starts.
    void SNCT(int32_t duration);
    // Opens and closes the match's panels by name ("SETNAME_COME", "ROLLLE_GO", "CLOUD_GO", ...).
    void SomeAnimationShit(std::string_view name);
    void OpenTutorial(int32_t n);
    void CloseTutorial();
    void ToggleMusic();

    void ResetNightTarget();
    void ResetNightTarget2();
    void DeactivateAllChecks();
    void DeactivateAllVotes();
    void HandleChecks(std::string_view mode);
    void HandleBillboard(std::string_view mode);
    void ResetJailChecks();
    void HideJailChecks();
    void EndOfTwoTargetNight();
    void setupNames(const std::array<int32_t, kMaxPlayers>& ids,
                    const std::array<std::string, kMaxPlayers>& names);
    void ShowTheFuckingNames(int32_t close);
    void CloseEm();
    // ---- Deaths, wills and death notes ----
    std::string reason(std::string_view killer) const;
    void DeathData(const DeathRecord& dead);
    void HandleLynched(const LynchRecord& dead);
    void OnOwnDeath();
    void WhatIsDeadMayNeverDie();
    void OpenEm(int32_t code);
    // Closes the named panel and leaves `isShowing` as it is.
    void CloseeEm(int32_t code);
    void ShowDeadWill(int32_t client);
    void CopyWill();
    // Sends the own will and death note that closed changed while the link had no session.
    void SendUnsentTexts();
    // Plays the morning report of the night's dead, house by house, once the departed phase begins.
    void DeathReport(const DeathRecord& dead);
    void Judge(int32_t vote);
    // The start overlays: the starting panel's log and the dead players' view.
    void ShowStartOverlays(bool shown);
    void HideDeadOverlay();
    void HideLog();

    // ---- Player actions: each sends one game-link command ----
    void ChooseTarget(int32_t row);
    void ChooseJailTarget(int32_t row);
    void ChooseNatoRole(int32_t roleId);
    void SetName();
    void RevealMayor();
    void D_OnNo();
    void SendDefaultMsg(std::string_view text);
    void StartWithBots();

    // ---- Marks and lists as the server sends them ----
    void OnOffChecks(const std::vector<int32_t>& ids, const std::vector<int32_t>& ons);
    void OnOffJailChecks(const std::vector<int32_t>& ids, const std::vector<int32_t>& ons);
    // Rows the counts cover are updated; false when the counts do not match the seats.
    bool VoteCounts(const std::vector<int32_t>& counts);
    void HideVotes();
    void TwoTargetNight();
    void ChangeRole(int32_t role);
    void Promote2Mafioso();
    void SetUpMafList(const std::vector<int32_t>& roles, const std::vector<int32_t>& ids);
    void AddRole(const std::vector<std::string>& titles);
    void Revealed();
    void Board00Down(std::string text);
    void Waiting(bool on);
    void SetUpRoleGuide();

    // ---- Player options, profile, reports and whispers (CUIHandlerOptions.cpp) ----
    static constexpr float kMutedGrey = 0.67f;
    static constexpr float kUnmutedGrey = 0.87f;
    static constexpr double kProfileBarSeconds = 0.4;
    // The end screen's panel codes of its friend and report options.
    static constexpr int32_t kEndOptionsPanel = 8;
    static constexpr int32_t kEndReportPanel = 9;
    engine::Handle<engine::GameObject> obj_playerOptions;
    engine::Handle<engine::Animator> an_playerOptions;
    // The chosen player's client index; -1 while the box is closed (0 is a real index).
    int32_t id_pOptions = -1;
    engine::Handle<engine::ui::Text> txt_pO_name;
    engine::Handle<engine::ui::Image> btn_Mute;
    engine::Handle<engine::ui::InputField> inp_POreason;
    engine::Handle<engine::ui::Text> txt_whiperee;
    std::vector<int32_t> muted_players; // client indices
    engine::Handle<engine::GameObject> obj_Profile;
    engine::Handle<engine::Animator> anm_Profile;
    engine::Handle<engine::ui::Text> txt_pUserName, txt_pTrohpies, txt_pFriendButt, txt_pEkip;
    engine::Handle<engine::ui::Image> img_pLogo, img_pSkin, img_pHouse, img_pWon, img_pLost, img_pDrew;
    engine::Handle<engine::ui::Button> butt_pAddFriend, butt_pReport, butt_pRep;
    engine::Handle<engine::GameObject> obj_pVIP;
    engine::Handle<engine::ui::InputField> inp_pRepReason;
    engine::Handle<engine::GameObject> obj_pReportBox; // the profile's reason box
    engine::Handle<engine::GameObject> obj_ReportMSG;
    engine::Handle<engine::Animator> anm_ReportMSG;
    engine::Handle<engine::ui::Text> txt_reportMSG; // the reported line, as plain text
    std::string reportMSG, reportMSGID, myUserID;
    engine::Handle<engine::GameObject> obj_endOptions;
    engine::Handle<engine::Animator> anm_end;
    int32_t targetuser = -1;
    int32_t endPanelCode = -1;
    std::vector<std::string> usernames; // user name by end-list row
    engine::Handle<engine::ui::InputField> inp_rep;

    // The won and lost bars' fills `t` seconds into their animation; both 0 when there are no games.
    struct ProfileBars {
        float won = 0;
        float lost = 0;
        bool operator==(const ProfileBars&) const = default;
    };
    static ProfileBars ProfileBarFills(int32_t won, int32_t lost, int32_t drew, double t);

    // False for the local player, negative indices and indices from playerCount up.
    bool OpenPlayerOptions(int32_t i);
    void ClosePlayerOptions();
    void StartWhisper();
    void SendWhisper(const std::string& text, bool isText);
    void StopWhisper();
    void POMute();
    void StartPOReport();
    void SendPOReport();
    void SetUpProfile(const net::ProfileInfo& info);
    void OpenReportBox();
    void ReportBoxBack();
    void CloseProfile();
    void Report(const std::string& userName);
    void ReportWithID(int32_t id);
    void AddfriendWithID(int32_t id);
    void Unfriend(int32_t id);
    void ReportThisMessage(const std::string& text, const std::string& senderId);
    void SendReportMSG();
    void CloseMessageReport();
    // The end list's rows: user names come from the end data; options for a row without one stay shut.
    void OpenUserOptions(int32_t row);
    void SendFriendRequest();
    void OpenReport();
    void SendReport();
    void CloseEndOptions();

    static bool IsDeathNoteHolder(int32_t role);
    bool IsWaitingShown() const;
    std::vector<std::string> ShownRoles() const;

    // What the top bar and the name panel show now.
    std::string ShownTitle() const;
    std::string ShownTime() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine CountDown(int32_t phase, int32_t duration, uint64_t generation);
    engine::Routine NameCountDown(int32_t duration, uint64_t generation);
    void ShowTime(int32_t seconds);
    engine::Routine RoleRandomize();
    engine::Routine BoardRoutine(std::string text);
    engine::Routine WaitingTimeOut();
    void SetupNatoRoleList(const std::string& playerName);
    void ShowRoleButtons(int32_t role);
    void ClosePanel(int32_t code);
    engine::Routine MorningReport(DeathRecord dead);
    engine::Routine ReportOne(const DeathRecord& dead, size_t i);
    void MarkDead(int32_t client, int32_t role, const std::string& cause);
    void ShowRoleOn(engine::ui::Text* title, engine::ui::Text* desc, const RoleItem& item);
    C_GamePlayerListItem* RowOfPlayer(int32_t playerId);
    void ShowMarks(const std::vector<int32_t>& ids, const std::vector<int32_t>& ons,
                   void (C_GamePlayerListItem::*toggle)(bool), engine::Animator* marker,
                   NightMarker* village);

    engine::Routine ProfileBarsRoutine(int32_t won, int32_t lost, int32_t drew, uint64_t generation);
    void SetMuteGrey(bool muted);
    uint64_t m_profileGeneration = 0;
    engine::RoutineHandle m_board{};
    engine::RoutineHandle m_waitingTimeOut{};

    uint64_t m_countDownGeneration = 0;
    uint64_t m_nameCountDownGeneration = 0;
};

} // namespace morvik::game
