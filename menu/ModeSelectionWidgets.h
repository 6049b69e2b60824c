#pragma once
// The mode selection (resources/screens/menu/modes.json): its manager, back button and the card template
// the party handler's pool copies.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RowPool.h"
#include "ui/UIAnimationManager.h"

#include <string_view>

namespace morvik::menu {

class CMenuUIHandle;
class MenuScreens;
class PlayPartyHandler;

inline constexpr std::string_view kModeSelectionScreen = "menu/modes";

struct ModeSelectionWidgets {
    morvik::ui::UIAnimationManager* manager = nullptr;
    engine::GameObject* main = nullptr;
    engine::ui::Button* butt_back = nullptr;
    engine::ui::RowPool cards;

    // Registers the screen as "modeselection", gives the party handler the cards, wires back to the shell.
    void ApplyTo(CMenuUIHandle& shell, MenuScreens& screens, PlayPartyHandler& party) const;
};

ModeSelectionWidgets BindModeSelection(engine::ui::LayoutBinder& binder);
ModeSelectionWidgets LoadModeSelection(engine::GameObject& parent);

} // namespace morvik::menu
