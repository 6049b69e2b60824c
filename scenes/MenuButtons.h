#pragma once
// The menu's main buttons (resources/screens/menu/buttons.json): their animator LTMenu_Buttons and its
// manager anm_Butts, made from the file's animation keys and bound by path. Null where binding failed;
// the binder holds the reason.

#include "engine/GameObject.h"
#include "engine/ui/LayoutBinder.h"
#include "ui/LTMenu_Buttons.h"
#include "ui/UIAnimationManager.h"

#include <string_view>

namespace morvik::scenes {

inline constexpr std::string_view kMenuButtonsScreen = "menu/buttons";

struct MenuButtons {
    morvik::ui::UIAnimationManager* anm_Butts = nullptr;
    morvik::ui::LTMenu_Buttons* buttons = nullptr;
};

MenuButtons BindMenuButtons(engine::ui::LayoutBinder& binder);
// Builds the file under `parent` as its child at `siblingIndex`, binds it, and opens the buttons once the
// manager has closed them at its first frame. Logs and returns nulls when the file or a binding is bad.
MenuButtons LoadMenuButtons(engine::GameObject& parent, size_t siblingIndex);

} // namespace morvik::scenes
