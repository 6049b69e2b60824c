/*
 * Turns the buttons of one layout file into calls on the menu shell. LoadMenuButtons loads the
 * screen through BindMenuButtons, which pairs each path in the table with a navigation name, and
 * WireMenuButtons then adds the click listeners.
 */
#include "scenes/MenuButtons.h"

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/ScreenLoad.h"
#include "menu/CMenuUIHandle.h"
#include "ui/ScreenAnimations.h"

#include <array>
#include <string>

namespace morvik::scenes {

using engine::ui::LayoutBinder;
using morvik::ui::UIAnimationManager;

namespace {

// The layout's path of a button and the name it sends. The two can differ: "ekip" sends "play",
// while the button at "cg/play" is bound apart and calls OnPlay01Button.
struct ButtonName {
    std::string_view path;
    std::string_view name;
};
// Right to left: settings and clan on the right, profile and friends on the left.
constexpr std::array kButtonNames = {
    ButtonName{"anm_Butts/cg/r0", "settings"},  ButtonName{"anm_Butts/cg/l1", "friend"},
    ButtonName{"anm_Butts/cg/r1", "clan"},      ButtonName{"anm_Butts/cg/l2", "leaderboard"},
    ButtonName{"anm_Butts/cg/r2", "news"},      ButtonName{"anm_Butts/cg/l3", "guide"},
    ButtonName{"anm_Butts/cg/r3", "reward"},    ButtonName{"anm_Butts/cg/shop", "shop"},
    ButtonName{"anm_Butts/cg/notif", "notifi"}, ButtonName{"anm_Butts/cg/ekip", "play"},
};

} // namespace

MenuButtons BindMenuButtons(LayoutBinder& binder) {
    // Must come first: it makes the animation components that the next two lines bind.
    morvik::ui::AttachScreenAnimations(binder);
    MenuButtons b;
    b.anm_Butts = binder.Bind<UIAnimationManager>("anm_Butts");
    b.buttons = binder.Bind<morvik::ui::LTMenu_Buttons>("anm_Butts");
    b.play = binder.Bind<engine::ui::Button>("anm_Butts/cg/play");
    for (const auto& [path, name] : kButtonNames)
        b.navigation.emplace_back(binder.Bind<engine::ui::Button>(path), name);
    return b;
}

MenuButtons LoadMenuButtons(engine::GameObject& parent, size_t siblingIndex) {
    auto [buttons, tree] = engine::ui::LoadScreen<MenuButtons>(kMenuButtonsScreen, parent, BindMenuButtons);
    if (!tree)
        return {};
    tree->gameObject().SetSiblingIndex(siblingIndex);
    return buttons;
}

void WireMenuButtons(const MenuButtons& buttons, menu::CMenuUIHandle& shell) {
    // Skips buttons that failed to bind. The captured name is a view of a literal in the table, so
    // it outlives the listener.
    for (const auto& [button, name] : buttons.navigation)
        if (button)
            button->onClick.AddListener(shell, [&shell, name] { shell.OnButtons(std::string(name)); });
    if (buttons.play)
        buttons.play->onClick.AddListener(shell, [&shell] { shell.OnPlay01Button(); });
}

} // namespace morvik::scenes
