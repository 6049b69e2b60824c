#include "scenes/ScreenBindings.h"

#include "menu/EnergyWidgets.h"
#include "menu/MenuPanels.h"
#include "menu/MenuShellWidgets.h"
#include "menu/ModeSelectionWidgets.h"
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
    ScreenBinding{menu::kMenuPanelScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindMenuPanel(binder); }},
    ScreenBinding{menu::kEnergyScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindEnergyWidgets(binder); }},
    ScreenBinding{menu::kModeSelectionScreen,
                  [](engine::ui::LayoutBinder& binder) { menu::BindModeSelection(binder); }},
};

} // namespace

std::span<const ScreenBinding> ScreenBindings() {
    return kBindings;
}

} // namespace morvik::scenes
