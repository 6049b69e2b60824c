#pragma once
// The match screen's layout files (resources/screens/match/): the top bar, the name panel, the role
// reveal, the judgement boards and the effect overlays with the tip panel. Each binds its widgets by
// path; LoadMatchScreens builds them all under the canvas and hands them to the game manager and the
// match screen. Null where binding failed; the binder holds the reason.

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

#include <string_view>

namespace morvik::game {

class CGameManager;
class CUIHandler;

inline constexpr std::string_view kMatchTopBarScreen = "match/topbar";
inline constexpr std::string_view kMatchSetNameScreen = "match/setname";
inline constexpr std::string_view kMatchRoleRevealScreen = "match/rolereveal";
inline constexpr std::string_view kMatchJudgementScreen = "match/judgement";
inline constexpr std::string_view kMatchEffectsScreen = "match/effects";
inline constexpr std::string_view kMatchPlayerListScreen = "match/playerlist";
inline constexpr std::string_view kMatchGuessScreen = "match/guess";
inline constexpr std::string_view kMatchBoardsScreen = "match/boards";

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
    engine::ui::Image* img_yourRoleLogo = nullptr;
    engine::ui::Text* myRole0 = nullptr;
    engine::ui::Text* roleDesc0 = nullptr;
    engine::ui::Text* Alliance = nullptr;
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

struct MatchPlayerList {
    std::vector<engine::GameObject*> rows; // 12, row i for client index i
    engine::GameObject* list_icon_lynch = nullptr;
    engine::GameObject* list_icon_target1 = nullptr;
    engine::GameObject* list_icon_target2 = nullptr;
    engine::GameObject* list_icon_jail = nullptr;
    engine::ui::Button* butt_music = nullptr;
    engine::ui::Image* sr_music = nullptr;
    engine::ui::Button* obj_deathnote = nullptr;
    engine::ui::Button* mayorButton = nullptr;
    engine::ui::Button* obj_mafias = nullptr;
    std::vector<std::pair<engine::ui::Button*, std::string>> quickChat;
};

struct MatchGuess {
    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    engine::ui::Text* NatoBoxTitle = nullptr;
    engine::ui::RowPool items;
    engine::ui::Button* butt_cancelNato = nullptr;
};

struct MatchBoards {
    engine::GameObject* obj_Roles_title = nullptr;
    engine::GameObject* roleLabels = nullptr;
    engine::ui::RowPool txt_RoleWs;
    engine::GameObject* obj_mafList = nullptr;
    engine::ui::RowPool mafRows;
    engine::GameObject* anm_board00 = nullptr;
    engine::Animator* boardAnimator = nullptr;
    engine::ui::Text* txt_board00 = nullptr;
    engine::GameObject* an_PleaseWait = nullptr;
    engine::Animator* waitAnimator = nullptr;
    engine::GameObject* anm_YesNo = nullptr;
    engine::ui::Text* d_text = nullptr;
    engine::ui::Button* d_yes = nullptr;
    engine::ui::Button* d_no = nullptr;
};

// The object's animator, added when it has none; nullptr for no object.
engine::Animator* AddAnimator(engine::GameObject* object);
// The same on the widget's own object; nullptr for no widget.
engine::Animator* AddAnimator(engine::Component* widget);

// A handle on a bound widget: empty where binding failed.
template <typename T>
engine::Handle<T> H(T* p) {
    return engine::Handle<T>(p);
}
MatchPlayerList BindMatchPlayerList(engine::ui::LayoutBinder& binder);
MatchGuess BindMatchGuess(engine::ui::LayoutBinder& binder);
MatchBoards BindMatchBoards(engine::ui::LayoutBinder& binder);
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
