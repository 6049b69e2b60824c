#pragma once
// The menu's navigation by screen name, as data: what each name opens, closes, pages, sends and waits
// for, and the screen name it leaves behind. Steps run in order inside one navigation routine
// (CMenuUIHandle::OnButtons); a step of kind Do runs one of the shell's own steps, for the rows whose
// effect depends on the session. A name without a row does nothing.

#include <optional>
#include <string_view>
#include <vector>

namespace morvik::menu {

enum class NavOp {
    Open,        // screen
    Close,       // screen
    Extra,       // screen, page
    Send,        // a request without fields, by its command name
    WaitingOn,   // the waiting indicator
    Seconds,     // wait that long
    Camera,      // a trigger of the camera animator
    Walkthrough, // a trigger of the walkthrough animator
    Do,          // one of the shell's own steps
};

enum class NavAction {
    SettingsMusic,
    MenuHints,
    NotifiTabs,
    NotifiBack,
    ShopHint,
    Clan,
    ClanBack,
    ClanList,
    ModeSelectionBack,
    Play,
    PlayBack,
    Play02,
    Lobby,
    AddingFriendOn,
    AddingFriendOff,
    Finding,
    FindingBack,
    // The account screens: the classic forms, the start screen and the guest's finishing form.
    StartLogin,
    StartRegister,
    StartScreen,
    FinishRegisterOpen,
    FinishRegisterClose,
    AccountEntries,
};

struct NavStep {
    NavOp op;
    std::string_view subject = {};
    double value = 0;
    NavAction action = NavAction::SettingsMusic;
};

struct NavigationRow {
    std::string_view name;
    std::vector<NavStep> steps;
    // The screen name afterwards; none where it stays or the row's own steps set it.
    std::optional<std::string_view> phase;
    // The back key stays blocked after this row, until the next navigation.
    bool keepsBackBlocked = false;
};

const std::vector<NavigationRow>& NavigationTable();
// nullptr for a name without a row.
const NavigationRow* FindNavigation(std::string_view name);

} // namespace morvik::menu
