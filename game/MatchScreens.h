#pragma once
// The match screen's layout files (resources/screens/match/): the top bar, the name panel, the role
// reveal, the judgement boards and the effect overlays with the tip panel. Each binds its widgets by
// path; LoadMatchScreens builds them all under the canvas and hands them to the game manager and the
// match screen. Null where binding failed; the binder holds the reason.

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace morvik::game {

class CGameManager;
class CUIHandler;

inline constexpr std::string_view kMatchTopBarScreen = "match/topbar";
inline constexpr std::string_view kMatchSetNameScreen = "match/setname";
inline constexpr std::string_view kMatchRoleRevealScreen = "match/rolereveal";
inline constexpr std::string_view kMatchJudgementScreen = "match/judgement";
inline constexpr std::string_view kMatchEffectsScreen = "match/effects";

struct MatchTopBar {
    engine::ui::Text* thePhase = nullptr;
    engine::ui::Text* theTime = nullptr;
    engine::ui::Text* thePhase_chat = nullptr;
    engine::ui::Text* theTime_chat = nullptr;
};

struct MatchSetName {
    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    engine::ui::Text* txt_SNCT = nullptr;
    engine::ui::InputField* inp_name = nullptr;
    engine::ui::Button* butt_setName = nullptr;
    engine::ui::Text* txt_setNameLog = nullptr;
};

struct MatchRoleReveal {
    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    engine::ui::Text* txt_roleTitle = nullptr;
    engine::ui::Text* txt_roleTeam = nullptr;
};

struct MatchJudgement {
    engine::GameObject* obj_Billboard = nullptr;
    engine::Animator* billboard = nullptr;
    engine::GameObject* judgeObjects = nullptr;
    engine::ui::Button* butt_inno = nullptr;
    engine::ui::Button* butt_guilty = nullptr;
    engine::GameObject* judgeStats = nullptr;
    engine::ui::Text* Innos = nullptr;
    engine::ui::Text* Guilts = nullptr;
    engine::ui::Text* judgeRes = nullptr;
};

struct MatchEffects {
    engine::Animator* camera = nullptr;
    engine::GameObject* fx_blood = nullptr;
    engine::GameObject* Glitch = nullptr;
    engine::GameObject* Glitch2Fx = nullptr;
    engine::GameObject* Drunk2Fx = nullptr;
    engine::GameObject* obj_jails = nullptr;
    engine::Animator* an_jails = nullptr;
    engine::GameObject* obj_Starting = nullptr;
    engine::GameObject* ctt_log = nullptr;
    engine::GameObject* CTT_showDead = nullptr;
    engine::GameObject* obj_tuts = nullptr;
    engine::Animator* anm_tuts = nullptr;
    engine::ui::Text* txt_tuts = nullptr;
    engine::ui::Button* butt_closeTut = nullptr;
};

MatchTopBar BindMatchTopBar(engine::ui::LayoutBinder& binder);
MatchSetName BindMatchSetName(engine::ui::LayoutBinder& binder);
MatchRoleReveal BindMatchRoleReveal(engine::ui::LayoutBinder& binder);
MatchJudgement BindMatchJudgement(engine::ui::LayoutBinder& binder);
MatchEffects BindMatchEffects(engine::ui::LayoutBinder& binder);

// The judgement boards, for the scene's seams, which hide them at the end of a replay.
struct MatchScreenObjects {
    engine::GameObject* judgeRes = nullptr;
    engine::GameObject* judgeStats = nullptr;
};

// Builds every match screen file under `canvas`, in drawing order, and hands the widgets over.
MatchScreenObjects LoadMatchScreens(engine::GameObject& canvas, CGameManager& gm, CUIHandler& ui);

} // namespace morvik::game
