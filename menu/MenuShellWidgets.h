#pragma once
// The shell's own widgets (resources/screens/menu/shell.json): the balances header, the touch shield, the
// waiting indicator, the notice board, the confirm board and the yes/no dialog, with their managers made
// from the file's animation keys and bound by path. Null where binding failed; the binder holds the
// reason.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"
#include "ui/UIAnimationManager.h"

#include <string_view>

namespace morvik::menu {

class CMenuUIHandle;

inline constexpr std::string_view kMenuShellScreen = "menu/shell";

struct MenuShellWidgets {
    engine::GameObject* Header = nullptr;
    engine::GameObject* obj_CTT = nullptr;
    morvik::ui::UIAnimationManager* an_PleaseWait = nullptr;
    morvik::ui::UIAnimationManager* anm_board00 = nullptr;
    engine::ui::Text* txt_board00 = nullptr;
    morvik::ui::UIAnimationManager* anm_board01 = nullptr;
    engine::ui::Text* txt_board01 = nullptr;
    engine::ui::Button* b_yes = nullptr;
    engine::ui::Button* b_no = nullptr;
    morvik::ui::UIAnimationManager* anm_YesNo = nullptr;
    engine::ui::Text* d_text = nullptr;
    engine::ui::Button* d_yes = nullptr;
    engine::ui::Button* d_no = nullptr;
    engine::ui::Text* txt_coins = nullptr;
    engine::ui::Text* txt_gems = nullptr;
    engine::ui::Text* txt_trophies = nullptr;
    engine::ui::Text* txt_energy = nullptr;

    // Hands the widgets to the shell and wires the boards' buttons to it.
    void ApplyTo(CMenuUIHandle& shell) const;
};

MenuShellWidgets BindMenuShell(engine::ui::LayoutBinder& binder);
// Builds the file as the last child of `parent` and binds it. Logs and returns nulls when the file or a
// binding is bad.
MenuShellWidgets LoadMenuShell(engine::GameObject& parent);

} // namespace morvik::menu
