#pragma once
// The energy gate's panels (resources/screens/menu/energy.json): no energy with its three refills, the ban
// notice and the message panel, bound by path and handed to the shell, which opens them by name.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"
#include "ui/UIAnimationManager.h"

#include <string_view>

namespace morvik::menu {

class CMenuUIHandle;
class MenuScreens;

inline constexpr std::string_view kEnergyScreen = "menu/energy";

struct EnergyWidgets {
    morvik::ui::UIAnimationManager* anm_NoEnergy = nullptr;
    morvik::ui::UIAnimationManager* anm_UBanned = nullptr;
    morvik::ui::UIAnimationManager* anm_TextError = nullptr;
    engine::ui::Text* txt_currentEnergy = nullptr;
    engine::ui::Text* txt_containerCapacity = nullptr;
    engine::ui::Text* txt_noEnCapa = nullptr;
    engine::ui::Text* txt_gemForEnergy = nullptr;
    engine::ui::Text* txt_gemToPlay = nullptr;
    engine::ui::Text* txt_BannedTime = nullptr;
    engine::ui::Text* txt_TextError = nullptr;
    engine::ui::Button* butt_gemToPlay = nullptr;
    engine::ui::Button* butt_gemForEnergy = nullptr;
    engine::ui::Button* butt_vidForEnergy = nullptr;
    engine::ui::Button* closeNoEnergy = nullptr;
    engine::ui::Button* closeBanned = nullptr;
    engine::ui::Button* closeError = nullptr;

    // Registers the panels with `screens`, hands the labels to the shell and wires the buttons to it.
    void ApplyTo(CMenuUIHandle& shell, MenuScreens& screens) const;
};

EnergyWidgets BindEnergyWidgets(engine::ui::LayoutBinder& binder);
// Builds the file under `parent` and binds it; logs and returns nulls when the file or a binding is bad.
EnergyWidgets LoadEnergyWidgets(engine::GameObject& parent);

} // namespace morvik::menu
