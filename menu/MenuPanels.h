#pragma once
// The menu's screens that have no layout of their own yet, each an empty panel made from one layout file
// (resources/screens/menu/panel.json) with its screen name as the title, a back button and a button for
// each navigation name that leads on from it, so every name can be reached in the window.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "ui/UIAnimationManager.h"

#include <string_view>
#include <vector>

namespace morvik::menu {

class CMenuUIHandle;
class MenuScreens;

inline constexpr std::string_view kMenuPanelScreen = "menu/panel";

struct MenuPanelWidgets {
    morvik::ui::UIAnimationManager* manager = nullptr;
    engine::ui::Text* txt_title = nullptr;
    engine::ui::Text* txt_body = nullptr;
    engine::ui::Button* butt_back = nullptr;
    engine::ui::RowPool links;
};

MenuPanelWidgets BindMenuPanel(engine::ui::LayoutBinder& binder);

struct EmptyPanel {
    // The name the navigation opens it by, and the title it shows (its object's name too).
    std::string_view screen;
    std::string_view title;
    // The navigation names its buttons start.
    std::vector<std::string_view> links;
    // What its back button starts: empty for the back key's own step; kCloseItself for a screen that
    // handles the back key itself.
    std::string_view back = {};
};

inline constexpr std::string_view kCloseItself = "close";

const std::vector<EmptyPanel>& EmptyPanels();

// Builds every empty panel under `parent`, registers each with `screens` and wires its buttons to the
// shell. Returns the widgets by panel, in table order (null where a file or binding failed).
std::vector<MenuPanelWidgets> LoadEmptyPanels(engine::GameObject& parent, CMenuUIHandle& shell,
                                              MenuScreens& screens);

} // namespace morvik::menu
