#include "scenes/MenuButtons.h"

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/ScreenLoad.h"
#include "ui/ScreenAnimations.h"

namespace morvik::scenes {

using engine::ui::LayoutBinder;
using morvik::ui::UIAnimationManager;

namespace {

// The manager closes at its first frame; the opening follows it.
engine::Routine OpenAfterFirstFrame(engine::Handle<UIAnimationManager> manager) {
    co_await engine::NextFrame{};
    if (auto* m = manager.Get())
        m->Open();
}

} // namespace

MenuButtons BindMenuButtons(LayoutBinder& binder) {
    morvik::ui::AttachScreenAnimations(binder);
    MenuButtons b;
    b.anm_Butts = binder.Bind<UIAnimationManager>("anm_Butts");
    b.buttons = binder.Bind<morvik::ui::LTMenu_Buttons>("anm_Butts");
    return b;
}

MenuButtons LoadMenuButtons(engine::GameObject& parent, size_t siblingIndex) {
    auto [buttons, tree] = engine::ui::LoadScreen<MenuButtons>(kMenuButtonsScreen, parent, BindMenuButtons);
    if (!tree)
        return {};
    tree->gameObject().SetSiblingIndex(siblingIndex);
    if (buttons.anm_Butts)
        buttons.anm_Butts->StartRoutine(
            OpenAfterFirstFrame(engine::Handle<UIAnimationManager>(buttons.anm_Butts)));
    return buttons;
}

} // namespace morvik::scenes
