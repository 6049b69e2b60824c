#include "scenes/ScreenBindings.h"

#include "menu/AccountScreens.h"
#include "menu/MenuShellWidgets.h"
#include "scenes/LoadingWidgets.h"
#include "scenes/MenuButtons.h"

#include <array>

namespace morvik::scenes {

namespace {

constexpr std::array kBindings = {
    ScreenBinding{kLoadingScreen, [](engine::ui::LayoutBinder& binder) { BindLoadingWidgets(binder); }},
    ScreenBinding{kMenuButtonsScreen, [](engine::ui::LayoutBinder& binder) { BindMenuButtons(binder); }},
    ScreenBinding{menu::kMenuShellScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindMenuShell(binder); }},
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
};

} // namespace

std::span<const ScreenBinding> ScreenBindings() {
    return kBindings;
}

} // namespace morvik::scenes
