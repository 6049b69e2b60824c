// CMenuUIHandle's navigation by screen name: one routine per step, running the rows of NavigationTable.
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "menu/CAddPhoneNumberPanel.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/CMenuUIHandle.h"
#include "menu/FindingScreen.h"
#include "menu/MenuScreens.h"
#include "menu/PlayPartyHandler.h"
#include "menu/StartMenuHandler.h"
#include "net/CMenuSvLink.h"

#include <array>

namespace morvik::menu {

namespace {

// The requests without fields a navigation row sends, by command name.
struct RowRequest {
    std::string_view command;
    // A pointer to member without parameters: a request that carries fields, such as Find with its
    // mode, cannot be a row and needs a NavAction.
    void (net::CMenuSvLink::*send)();
};
// SendRequest compares these names exactly, so a new Send step in the navigation table needs a row
// here too; without one it is logged as an error and not sent.
constexpr std::array kRowRequests = {
    RowRequest{"GetFriendList", &net::CMenuSvLink::GetFriendList},
    RowRequest{"GetNotificationList", &net::CMenuSvLink::GetNotificationList},
    RowRequest{"SuggestClans", &net::CMenuSvLink::SuggestClans},
    RowRequest{"MakeRoom", &net::CMenuSvLink::MakeRoom},
    RowRequest{"ClanEnterButtClicked", &net::CMenuSvLink::ClanEnterButtClicked},
    RowRequest{"ClanExitButtClicked", &net::CMenuSvLink::ClanExitButtClicked},
    RowRequest{"LeftRoom", &net::CMenuSvLink::LeftRoom},
    RowRequest{"CancelFinding", &net::CMenuSvLink::CancelFinding},
};

// Counts a navigation step as running for as long as its routine lives, however it ends.
class RunningNavigation {
public:
    // Holds a reference to the controller's counter, so the controller must outlive the routine
    // that owns this object.
    explicit RunningNavigation(int32_t& count) : m_count(count) { ++m_count; }
    // A copy would lower the count a second time when destroyed.
    RunningNavigation(const RunningNavigation&) = delete;
    RunningNavigation& operator=(const RunningNavigation&) = delete;
    // Runs when the routine's frame is destroyed too, so a routine stopped halfway does not leave
    // the count raised.
    ~RunningNavigation() { --m_count; }

private:
    int32_t& m_count;
};

} // namespace

// Turns a number of frames into seconds at the current frame's length: 30 frames at 0.02 s give
// 0.6 s. The length is read once, so a later change of frame rate does not alter the wait.
engine::WaitSeconds CMenuUIHandle::FrameTimes(int frames) {
    return engine::WaitSeconds{frames * double(engine::Time::deltaTime())};
}

// The name is copied to lastButton before it is moved into the routine, which keeps its own string
// across its waits.
void CMenuUIHandle::OnButtons(std::string name) {
    lastButton = name;
    StartRoutine(Navigation(std::move(name)));
}

// Runs one named step from start to end: blocks the back key, performs the row's steps in order,
// then sets the phase. A name without a row changes no screen and just goes through the back-key
// handling.
engine::Routine CMenuUIHandle::Navigation(std::string name) {
    // This routine is still counted when canBack is set at the end, so 1 there means no other is
    // running. Of two that overlap, the first to end sees 2 and leaves the key blocked; the second
    // sees 1.
    const RunningNavigation running(m_runningNavigations);
    canBack = false;
    m_backBlocked = false;
    if (menuPhase == "iconhelp")
        if (auto* walkthrough = anm_tutorialManager.Get())
            walkthrough->SetTrigger("0");
    const NavigationRow* row = FindNavigation(name);
    if (row) {
        // Each step is awaited, so a wait inside one holds back those after it.
        for (const NavStep& step : row->steps)
            co_await RunStep(step);
        // Written after the steps, so that actions such as ClanBackStep still see the phase the
        // player came from. A row with a phase overrides what its actions set; a row without one
        // keeps their choice.
        if (row->phase)
            menuPhase = std::string(*row->phase);
        m_backBlocked = row->keepsBackBlocked;
    }
    // Overlapping steps: the key comes back with the last of them.
    canBack = m_runningNavigations == 1 && !m_backBlocked;
}

// Just Seconds and Do can suspend here; the other operations finish within the call.
engine::Routine CMenuUIHandle::RunStep(const NavStep& step) {
    switch (step.op) {
    case NavOp::Open:
        OpenScreen(step.subject);
        break;
    case NavOp::Close:
        CloseScreen(step.subject);
        break;
    case NavOp::Extra:
        // The step's one number serves as a page here and as a duration under Seconds.
        ExtraScreen(step.subject, static_cast<int>(step.value));
        break;
    case NavOp::Send:
        SendRequest(step.subject);
        break;
    case NavOp::WaitingOn:
        Waiting(true);
        break;
    case NavOp::Seconds:
        co_await engine::WaitSeconds{step.value};
        break;
    case NavOp::Camera:
        CameraTrigger(step.subject);
        break;
    case NavOp::Walkthrough:
        if (auto* walkthrough = anm_tutorialManager.Get())
            walkthrough->SetTrigger(step.subject);
        break;
    case NavOp::Do:
        co_await RunAction(step.action);
        break;
    }
}

engine::Routine CMenuUIHandle::RunAction(NavAction action) {
    switch (action) {
    case NavAction::SettingsMusic:
        // Set without notifying, so that showing the stored choice does not count as the player
        // changing it. Any stored text other than "on" shows the toggle off.
        if (auto* toggle = tgl_music.Get())
            toggle->SetIsOnWithoutNotify(engine::Prefs::GetString("st_music") == "on");
        break;
    case NavAction::MenuHints:
    case NavAction::NotifiTabs:
    case NavAction::ShopHint:
        // The walkthrough's hints and the notification tabs belong to screens of their own.
        break;
    case NavAction::NotifiBack:
        // In a lobby the main buttons stay closed, since the player is still in a room.
        if (!isLobby)
            OpenScreen("anm_Butts");
        break;
    case NavAction::Clan:
        co_await ClanStep();
        break;
    case NavAction::ClanBack:
        co_await ClanBackStep();
        break;
    case NavAction::ClanList:
        // Coming back from the list or the search keeps the suggestions already asked for; from
        // any other phase they are requested anew.
        if (menuPhase != "clansearch" && menuPhase != "clanlist") {
            SendRequest("SuggestClans");
            Waiting(true);
        }
        break;
    case NavAction::ModeSelectionBack:
        // PlayStep leaves "play" in previousPhase, which tells a mode selection opened from the
        // party panel from one opened from the main menu.
        if (previousPhase == "play") {
            if (auto* party = PlayPartyHandler::instance)
                party->ShowCurrentMode();
            else
                ExtraScreen("play", 0);
            OpenScreen("play");
            menuPhase = "play";
        } else {
            OpenScreen("anm_Butts");
            menuPhase = "main";
        }
        break;
    case NavAction::Play:
        co_await PlayStep();
        break;
    case NavAction::PlayBack:
        co_await PlayBackStep();
        break;
    case NavAction::Play02:
        if (auto* l = link.Get()) {
            const auto* party = PlayPartyHandler::instance;
            const std::string mode = party ? party->CurrentModeKey() : std::string();
            // A lobby searches as a room and a lone player by himself, both with the mode the
            // party panel has selected.
            if (isLobby)
                l->FindRoom(mode);
            else
                l->Find(mode);
        }
        break;
    case NavAction::Lobby:
        isLobby = true;
        break;
    case NavAction::AddingFriendOn:
        addingfriend = true;
        break;
    case NavAction::AddingFriendOff:
        addingfriend = false;
        break;
    case NavAction::Finding:
        co_await FindingStep();
        break;
    case NavAction::FindingBack:
        co_await FindingBackStep();
        break;
    case NavAction::StartLogin:
        OpenStartForm("login");
        break;
    case NavAction::StartRegister:
        OpenStartForm("register");
        break;
    case NavAction::StartScreen:
        if (auto* forms = anm_Start.Get())
            forms->Close();
        SetStartShown(true);
        if (auto* start = StartMenuHandler::instance)
            start->Navigate("A_2");
        break;
    case NavAction::FinishRegisterOpen:
        OpenFinishRegister(1);
        break;
    case NavAction::FinishRegisterClose:
        OpenFinishRegister(0);
        break;
    case NavAction::AccountEntries:
        ShowAccountEntries();
        break;
    }
}

// Without a clan this opens the clan browser; with one it moves the camera to the clan room and
// tells the server.
engine::Routine CMenuUIHandle::ClanStep() {
    if (!hasClan) {
        OpenScreen("anm_Clans");
        co_return;
    }
    CloseScreen("an_scoreboard");
    co_await FrameTimes(kClanFrames);
    if (auto* camera = anm_cam.Get()) {
        // A leftover "unclan" from a quick exit could otherwise send the camera straight back out.
        camera->ResetTrigger("unclan");
        camera->SetTrigger("clan");
    }
    isInClanRoom = true;
    SendRequest("ClanEnterButtClicked");
    Waiting(true);
}

// Three ways back: out of the clan room to the main menu, from a deeper clan page to the browser,
// and from the browser, phase "clan", to the main menu.
engine::Routine CMenuUIHandle::ClanBackStep() {
    if (hasClan) {
        SendRequest("ClanExitButtClicked");
        co_await engine::WaitSeconds{0.1};
        CameraTrigger("unclan");
        isInClanRoom = false;
        co_await FrameTimes(kClanFrames);
        OpenScreen("anm_Butts");
        OpenScreen("an_scoreboard");
        menuPhase = "main";
    } else if (menuPhase != "clan") {
        OpenScreen("anm_Clans");
        menuPhase = "clan";
    } else {
        CloseScreen("anm_Clans");
        OpenScreen("anm_Butts");
        menuPhase = "main";
    }
}

// Kept even when no party panel exists; the panel is given the member because items has been moved
// from.
void CMenuUIHandle::AddFriendItem2(std::vector<FriendItem> items) {
    partyFriendItems = std::move(items);
    if (auto* party = PlayPartyHandler::instance)
        party->ShowInviteList(partyFriendItems);
}

engine::Routine CMenuUIHandle::PlayStep() {
    // The party panel is set at the end of the frame, after what this frame's messages changed.
    co_await engine::NextFrame{};
    // Fetched after the wait, as the panel may have come or gone during that frame.
    auto* party = PlayPartyHandler::instance;
    // Outside a lobby the panel is reset to the lone player; in a lobby its members are left in
    // place.
    if (!isLobby && party)
        party->SetAlone();
    OpenScreen("play");
    ExtraScreen("play", 0);
    previousPhase = "play";
}

// Outside a lobby the panel closes at once. In a lobby the player is asked first, and any answer
// but 1 leaves the room and the screens as they are.
engine::Routine CMenuUIHandle::PlayBackStep() {
    if (!isLobby) {
        previousPhase.clear();
        CloseScreen("play");
        OpenScreen("anm_Butts");
        menuPhase = "main";
        co_return;
    }
    int32_t answer = -1;
    // The callback writes into this routine's own frame, which stays alive because the routine
    // waits here for the board.
    co_await Board01Down(std::string(kLeaveRoomQuestion), [&answer](int32_t a) { answer = a; });
    if (answer != 1)
        co_return;
    SendRequest("LeftRoom");
    isLobby = false;
    if (auto* party = PlayPartyHandler::instance)
        party->SetAlone();
    CloseScreen("play");
    OpenScreen("anm_Butts");
    menuPhase = "main";
}

// Plays the way into the search: from the clan room or from the play panel, then the finding
// screen. Both animation flags are up before the first wait.
engine::Routine CMenuUIHandle::FindingStep() {
    // The hand-off waits on the finding screen's flag: a search completed at once still shows it first.
    auto* finding = FindingScreen::instance;
    isFindingAnimationPlaying = true;
    if (finding)
        finding->isFindingAnimationPlaying = true;
    if (isInClanRoom) {
        CameraTrigger("find");
        CloseScreen("anm_Clans");
        CameraTrigger("unclan");
        isInClanRoom = false;
        lastLobbyChat.clear();
        // The wait is counted in fixed steps: with a step of 0.02 s, 72 steps last 1.44 s, and the
        // 52 of the other branch 1.04 s.
        co_await engine::WaitSeconds{72 * kFixedStep};
    } else {
        if (auto* camera = anm_cam.Get())
            camera->SetBool("isfind", true);
        lastLobbyChat.clear();
        CameraTrigger("find");
        CloseScreen("an_scoreboard");
        CloseScreen("play");
        co_await engine::WaitSeconds{52 * kFixedStep};
    }
    // Opened before the shell's record shows it, so an unopened screen starts with an empty chat.
    if (finding = FindingScreen::instance; finding) {
        // The pointer was read again after the wait, so a screen that appeared meanwhile is opened
        // too. Its flag drops after Open, which releases the hand-off.
        finding->Open();
        finding->isFindingAnimationPlaying = false;
    }
    OpenScreen("an_FindV2");
    HideAccountEntriesForSearch();
    isFindingAnimationPlaying = false;
}

// Answer 1 cancels the search and returns to the main menu. Answer 0 changes nothing, while any
// other value, such as the initial -1, also forgets previousPhase.
engine::Routine CMenuUIHandle::FindingBackStep() {
    int32_t answer = -1;
    co_await Board01Down(std::string(kCancelFindingQuestion), [&answer](int32_t a) { answer = a; });
    if (answer != 1) {
        // The search goes on; the board's answer is already cleared for the next question.
        if (answer != 0)
            previousPhase.clear();
        co_return;
    }
    SendRequest("CancelFinding");
    if (auto* finding = FindingScreen::instance)
        finding->Close();
    // The avatars go back to the pool for the next search.
    if (auto* playground = CFind_PlaygroundHandler::instance)
        playground->VanishAll();
    // Twice the clip's length: a clip of 0.5 s gives a wait of 1 s before the camera turns back.
    co_await engine::WaitSeconds{2 * kFindOutClipSeconds};
    CameraTrigger("unfind");
    co_await FrameTimes(kCameraFrames);
    CloseScreen("an_FindV2");
    co_await engine::WaitSeconds{0.3};
    OpenScreen("an_scoreboard");
    OpenScreen("anm_Butts");
    RestoreAccountEntries();
    isLobby = false;
    menuPhase = "main";
    previousPhase.clear();
}

void CMenuUIHandle::HideAccountEntriesForSearch() {
    // A second call before the restore would record the entries as hidden, and
    // RestoreAccountEntries would then leave them hidden for good.
    if (!m_hiddenForSearch.empty())
        return;
    std::vector<engine::Handle<engine::GameObject>> entries = {guestEntry, accountEntries};
    if (auto* panel = CAddPhoneNumberPanel::instance) {
        entries.push_back(panel->rewardButton);
        entries.push_back(panel->settingButton);
    }
    for (const auto& entry : entries)
        if (auto* object = entry.Get()) {
            // The state is noted before hiding, so an entry that was already off stays off after
            // the search.
            m_hiddenForSearch.emplace_back(entry, object->activeSelf());
            object->SetActive(false);
        }
}

void CMenuUIHandle::RestoreAccountEntries() {
    for (const auto& [entry, wasShown] : m_hiddenForSearch)
        if (auto* object = entry.Get())
            object->SetActive(wasShown);
    // An empty list is what allows the next search to hide the entries again.
    m_hiddenForSearch.clear();
}

void CMenuUIHandle::OpenScreen(std::string_view name) {
    if (auto* s = screens.Get())
        s->Open(name);
}

void CMenuUIHandle::CloseScreen(std::string_view name) {
    if (auto* s = screens.Get())
        s->Close(name);
}

void CMenuUIHandle::ExtraScreen(std::string_view name, int page) {
    if (auto* s = screens.Get())
        s->Extra(name, page);
}

void CMenuUIHandle::CameraTrigger(std::string_view trigger) {
    if (auto* camera = anm_cam.Get())
        camera->SetTrigger(trigger);
}

// A missing link is a warning, as it depends on the moment; an unknown command is an error, as it
// means the tables disagree.
void CMenuUIHandle::SendRequest(std::string_view command) {
    auto* l = link.Get();
    if (!l) {
        engine::Log::Warning("CMenuUIHandle: no menu link; \"" + std::string(command) + "\" not sent");
        return;
    }
    for (const RowRequest& request : kRowRequests)
        if (request.command == command) {
            (l->*request.send)();
            return;
        }
    engine::Log::Error("CMenuUIHandle: no request \"" + std::string(command) + "\"");
}

} // namespace morvik::menu
