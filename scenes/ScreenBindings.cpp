#include "scenes/ScreenBindings.h"

#include "menu/FindingWidgets.h"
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
    ScreenBinding{menu::kFindingScreen, [](engine::ui::LayoutBinder& binder) { menu::BindFinding(binder); }},
    ScreenBinding{menu::kReconnectScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindReconnect(binder); }},
};

} // namespace

std::span<const ScreenBinding> ScreenBindings() {
    return kBindings;
}

} // namespace morvik::scenes
