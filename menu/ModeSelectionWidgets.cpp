/*
 * Binds the mode selection's parts by layout path, then ApplyTo hands them to the screen registry,
 * the shell and the party handler; LoadModeSelection only returns the bound parts, so ApplyTo
 * still has to be called on them.
 */
#include "menu/ModeSelectionWidgets.h"

#include "engine/ui/ScreenLoad.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuScreens.h"
#include "menu/PlayPartyHandler.h"
#include "ui/ScreenAnimations.h"

namespace morvik::menu {

ModeSelectionWidgets BindModeSelection(engine::ui::LayoutBinder& binder) {
    // Runs before the manager lookup, which reports a failure if the root carries none.
    morvik::ui::AttachScreenAnimations(binder);
    ModeSelectionWidgets w;
    w.manager = binder.root().GetComponent<morvik::ui::UIAnimationManager>();
    if (!w.manager)
        binder.Fail("", "has no animations");
    w.main = binder.Bind<engine::GameObject>("main");
    w.butt_back = binder.Bind<engine::ui::Button>("main/bg/butt_back");
    w.cards = binder.Pool("main/bg/List/card_mode");
    return w;
}

void ModeSelectionWidgets::ApplyTo(CMenuUIHandle& shell, MenuScreens& screens,
                                   PlayPartyHandler& party) const {
    screens.Add("modeselection", manager, main);
    // Starts closed; the "modeselection" row of the navigation table opens it later.
    screens.Close("modeselection");
    party.cardPool = cards;
    if (butt_back)
        butt_back->onClick.AddListener(shell, [&shell] { shell.BackUp(); });
}

ModeSelectionWidgets LoadModeSelection(engine::GameObject& parent) {
    return engine::ui::LoadScreen<ModeSelectionWidgets>(kModeSelectionScreen, parent, BindModeSelection)
        .widgets;
}

} // namespace morvik::menu
