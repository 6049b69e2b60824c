/*
 * Pairs the name of each listed screen with the function that binds its widgets, so that code
 * holding only a name and a LayoutBinder can run the right binding. The rows call the same bind
 * functions as the screens' own modules, such as BindMenuButtons, which LoadMenuButtons also uses,
 * so a changed path has to be changed in one place only. What a binding returns is dropped here;
 * what remains is its effect on the binder, which holds the reason when a binding fails.
 */
#include "scenes/ScreenBindings.h"

#include "game/ChatWidgets.h"
#include "game/DeathScreens.h"
#include "game/EndWidgets.h"
#include "game/MatchScreens.h"
#include "game/OptionsScreens.h"
#include "menu/AccountScreens.h"
#include "menu/EnergyWidgets.h"
#include "menu/FindingWidgets.h"
#include "menu/MenuPanels.h"
#include "menu/MenuShellWidgets.h"
#include "menu/ModeSelectionWidgets.h"
#include "menu/PlayScreenWidgets.h"
#include "scenes/LoadingWidgets.h"
#include "scenes/MenuButtons.h"
#include "scenes/VillageWidgets.h"

#include <array>

namespace morvik::scenes {

namespace {

// Each row wraps its bind function in a lambda without captures, which gives functions of
// different return types and parameters one common shape and lets the table be a constant. Where a
// bind function takes a second argument, the row passes null, so those functions must go on
// accepting null there. A bind function may serve more than one screen: BindReportBox stands under
// both the match's and the menu's report box. The array's size follows from its rows, but nothing
// ties them to the screens that are loaded elsewhere: a new screen needs its row added by hand,
// and leaving it out still compiles.
constexpr std::array kBindings = {
    ScreenBinding{kLoadingScreen, [](engine::ui::LayoutBinder& binder) { BindLoadingWidgets(binder); }},
    ScreenBinding{kMenuButtonsScreen, [](engine::ui::LayoutBinder& binder) { BindMenuButtons(binder); }},
    ScreenBinding{menu::kMenuShellScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindMenuShell(binder); }},
    ScreenBinding{game::kChatScreen, [](engine::ui::LayoutBinder& binder) { game::BindChat(binder); }},
    ScreenBinding{game::kMatchTopBarScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindMatchTopBar(binder); }},
    ScreenBinding{game::kMatchSetNameScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindMatchSetName(binder); }},
    ScreenBinding{game::kMatchRoleRevealScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindMatchRoleReveal(binder); }},
    ScreenBinding{game::kMatchJudgementScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindMatchJudgement(binder); }},
    ScreenBinding{game::kMatchEffectsScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindMatchEffects(binder); }},
    ScreenBinding{game::kMatchPlayerListScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindMatchPlayerList(binder); }},
    ScreenBinding{game::kMatchGuessScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindMatchGuess(binder); }},
    ScreenBinding{game::kMatchBoardsScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindMatchBoards(binder); }},
    ScreenBinding{kVillageScreen, [](engine::ui::LayoutBinder& binder) { BindVillageWidgets(binder); }},
    ScreenBinding{menu::kStartScreen, [](engine::ui::LayoutBinder& b) { menu::BindStartScreen(b, nullptr); }},
    ScreenBinding{menu::kClassicScreen,
                  [](engine::ui::LayoutBinder& b) { menu::BindClassicScreen(b, nullptr); }},
    ScreenBinding{menu::kFinishRegisterScreen,
                  [](engine::ui::LayoutBinder& b) { menu::BindFinishRegisterScreen(b, nullptr); }},
    ScreenBinding{menu::kSetEmailScreen,
                  [](engine::ui::LayoutBinder& b) { menu::BindSetEmailScreen(b, nullptr); }},
    ScreenBinding{menu::kSetPhoneScreen,
                  [](engine::ui::LayoutBinder& b) { menu::BindSetPhoneScreen(b, nullptr); }},
    ScreenBinding{menu::kChangePasswordScreen,
                  [](engine::ui::LayoutBinder& b) { menu::BindChangePasswordScreen(b, nullptr); }},
    ScreenBinding{menu::kChangeUsernameScreen,
                  [](engine::ui::LayoutBinder& b) { menu::BindChangeUsernameScreen(b, nullptr); }},
    ScreenBinding{menu::kAddPhoneScreen,
                  [](engine::ui::LayoutBinder& b) { menu::BindAddPhoneScreen(b, nullptr); }},
    ScreenBinding{menu::kAccountEntriesScreen,
                  [](engine::ui::LayoutBinder& b) { menu::BindAccountEntries(b, nullptr); }},
    ScreenBinding{menu::kMenuPanelScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindMenuPanel(binder); }},
    ScreenBinding{menu::kEnergyScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindEnergyWidgets(binder); }},
    ScreenBinding{menu::kModeSelectionScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindModeSelection(binder); }},
    ScreenBinding{menu::kFindingScreen, [](engine::ui::LayoutBinder& binder) { menu::BindFinding(binder); }},
    ScreenBinding{menu::kReconnectScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindReconnect(binder); }},
    ScreenBinding{game::kEndScreen, [](engine::ui::LayoutBinder& binder) { game::BindEnd(binder); }},
    ScreenBinding{game::kDeathPanelsScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindDeathPanels(binder); }},
    ScreenBinding{game::kDeathReportScreen,
                  [](engine::ui::LayoutBinder& binder) { game::BindDeathReport(binder); }},
    ScreenBinding{game::kMatchOptionsScreen,
                  [](engine::ui::LayoutBinder& b) { game::BindPlayerOptions(b, nullptr); }},
    ScreenBinding{game::kMatchProfileScreen,
                  [](engine::ui::LayoutBinder& b) { game::BindProfilePanel(b, nullptr); }},
    ScreenBinding{game::kMatchReportMsgScreen,
                  [](engine::ui::LayoutBinder& b) { game::BindReportMessage(b, nullptr); }},
    ScreenBinding{game::kMatchReportBoxScreen,
                  [](engine::ui::LayoutBinder& b) { game::BindReportBox(b, nullptr); }},
    ScreenBinding{game::kMenuReportBoxScreen,
                  [](engine::ui::LayoutBinder& b) { game::BindReportBox(b, nullptr); }},
    ScreenBinding{menu::kPlayScreen, [](engine::ui::LayoutBinder& binder) { menu::BindPlayScreen(binder); }},
};

} // namespace

// The span points into a constant with static storage, so it stays valid for the whole run and
// callers may keep it without copying. Rows come in the order written above, which is not sorted
// by name, so finding one screen means going through them and comparing names.
std::span<const ScreenBinding> ScreenBindings() {
    return kBindings;
}

} // namespace morvik::scenes
