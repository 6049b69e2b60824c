#pragma once
// The menu's main buttons (resources/screens/menu/buttons.json): their animator LTMenu_Buttons and its
// manager anm_Butts, made from the file's animation keys and bound by path. Null where binding failed;
// the binder holds the reason.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBinder.h"
#include "ui/LTMenu_Buttons.h"
#include "ui/UIAnimationManager.h"

#include <string_view>
#include <utility>
#include <vector>

namespace morvik::menu {
class CMenuUIHandle;
}

namespace morvik::scenes {

inline constexpr std::string_view kMenuButtonsScreen = "menu/buttons";

struct MenuButtons {
    morvik::ui::UIAnimationManager* anm_Butts = nullptr;
    morvik::ui::LTMenu_Buttons* buttons = nullptr;
    engine::ui::Button* play = nullptr;
    // Each button with the navigation name it starts.
    std::vector<std::pair<engine::ui::Button*, std::string_view>> navigation;
};

MenuButtons BindMenuButtons(engine::ui::LayoutBinder& binder);
// Builds the file under `parent` as its child at `siblingIndex` and binds it; the shell opens the buttons
// once the player is logged in. Logs and returns nulls when the file or a binding is bad.
MenuButtons LoadMenuButtons(engine::GameObject& parent, size_t siblingIndex);
// The buttons start their navigation names on the shell, the play button its energy check.
void WireMenuButtons(const MenuButtons& buttons, menu::CMenuUIHandle& shell);

} // namespace morvik::scenes
