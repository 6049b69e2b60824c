#pragma once
// The match's death screens (resources/screens/match/): the will and death-note panels, the own will
// button, the death notice, and the morning report's board, lines, backdrop and spotlight. Each binds
// its widgets by path; LoadDeathScreens builds them under the canvas and hands them to the match screen.

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace morvik::game {

class CUIHandler;

inline constexpr std::string_view kDeathPanelsScreen = "match/deathpanels";
inline constexpr std::string_view kDeathReportScreen = "match/deathreport";

struct DeathPanels {
    engine::ui::Button* butt_myWill = nullptr;
    engine::Animator *an_MyWill = nullptr, *an_MyDeathNote = nullptr, *an_DeadWill = nullptr;
    engine::Animator *an_dr_DeadWill = nullptr, *an_dr_DeadDeathNote = nullptr;
    engine::ui::InputField *theWill = nullptr, *theDeathNote = nullptr;
    engine::ui::Button *butt_copyWill = nullptr, *butt_closeWill = nullptr, *butt_closeNote = nullptr;
    engine::ui::Button* butt_closeDeadWill = nullptr;
    engine::ui::Text *deadName = nullptr, *deadRole = nullptr, *deadReason = nullptr, *deadWill = nullptr;
    engine::ui::Text *dr_name = nullptr, *dr_role = nullptr, *dr_will = nullptr, *deadDeathNote = nullptr;
    engine::GameObject* obj_DIED = nullptr;
};

struct DeathReportBoard {
    engine::GameObject* stp_dr = nullptr;
    engine::Animator *an_spotfade = nullptr, *an_board2 = nullptr;
    engine::Animator *an_dr_death = nullptr, *an_dr_deathnote = nullptr, *an_dr_will = nullptr,
                     *an_dr_role = nullptr;
    engine::ui::Text *txt_dr_death = nullptr, *txt_dr_deathnote = nullptr, *txt_dr_will = nullptr;
    engine::ui::Text* txt_dr_role = nullptr;
};

DeathPanels BindDeathPanels(engine::ui::LayoutBinder& binder);
DeathReportBoard BindDeathReport(engine::ui::LayoutBinder& binder);

// Builds both files under `canvas`, the report below the panels, and wires their buttons.
void LoadDeathScreens(engine::GameObject& canvas, CUIHandler& ui);

} // namespace morvik::game
