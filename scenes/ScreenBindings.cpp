#include "scenes/ScreenBindings.h"

#include "game/ChatWidgets.h"
#include "game/EndWidgets.h"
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
    ScreenBinding{game::kChatScreen, [](engine::ui::LayoutBinder& binder) { game::BindChat(binder); }},
    ScreenBinding{game::kEndScreen, [](engine::ui::LayoutBinder& binder) { game::BindEnd(binder); }},
};

} // namespace

std::span<const ScreenBinding> ScreenBindings() {
    return kBindings;
}

} // namespace morvik::scenes
