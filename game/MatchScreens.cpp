#include "game/MatchScreens.h"

#include "engine/Handle.h"
#include "engine/ui/ScreenLoad.h"
#include "game/CGameManager.h"
#include "game/CUIHandler.h"

namespace morvik::game {

using engine::Animator;
using engine::GameObject;
using engine::Handle;
using engine::ui::Button;
using engine::ui::InputField;
using engine::ui::LayoutBinder;
using engine::ui::Text;

namespace {

// The triggers the match's code sets are recorded on an animator of the panel's own.
Animator* AddAnimator(GameObject* object) {
    if (!object)
        return nullptr;
    if (auto* existing = object->GetComponent<Animator>())
        return existing;
    return &object->AddComponent<Animator>(engine::AnimatorGraph{});
}

template <typename T>
Handle<T> H(T* p) {
    return Handle<T>(p);
}

} // namespace

MatchTopBar BindMatchTopBar(LayoutBinder& binder) {
    MatchTopBar w;
    w.thePhase = binder.Bind<Text>("Bar/thePhase");
    w.theTime = binder.Bind<Text>("Bar/theTime");
    w.thePhase_chat = binder.Bind<Text>("ChatBar/thePhase_chat");
    w.theTime_chat = binder.Bind<Text>("ChatBar/theTime_chat");
    return w;
}

MatchSetName BindMatchSetName(LayoutBinder& binder) {
    MatchSetName w;
    w.root = &binder.root();
    w.animator = AddAnimator(w.root);
    w.txt_SNCT = binder.Bind<Text>("main/txt_SNCT");
    w.inp_name = binder.Bind<InputField>("main/inp_name");
    w.butt_setName = binder.Bind<Button>("main/butt_setName");
    w.txt_setNameLog = binder.Bind<Text>("main/txt_setNameLog");
    return w;
}

MatchRoleReveal BindMatchRoleReveal(LayoutBinder& binder) {
    MatchRoleReveal w;
    w.root = &binder.root();
    w.animator = AddAnimator(w.root);
    w.txt_roleTitle = binder.Bind<Text>("main/txt_roleTitle");
    w.txt_roleTeam = binder.Bind<Text>("main/txt_roleTeam");
    return w;
}

MatchJudgement BindMatchJudgement(LayoutBinder& binder) {
    MatchJudgement w;
    w.obj_Billboard = binder.Bind<GameObject>("obj_Billboard");
    w.billboard = AddAnimator(w.obj_Billboard);
    w.judgeObjects = binder.Bind<GameObject>("obj_Billboard/judgeObjects");
    w.butt_inno = binder.Bind<Button>("obj_Billboard/judgeObjects/butt_inno");
    w.butt_guilty = binder.Bind<Button>("obj_Billboard/judgeObjects/butt_guilty");
    w.judgeStats = binder.Bind<GameObject>("judgeStats");
    w.Innos = binder.Bind<Text>("judgeStats/Innos");
    w.Guilts = binder.Bind<Text>("judgeStats/Guilts");
    w.judgeRes = binder.Bind<Text>("judgeRes");
    return w;
}

MatchEffects BindMatchEffects(LayoutBinder& binder) {
    MatchEffects w;
    w.camera = AddAnimator(&binder.root());
    w.fx_blood = binder.Bind<GameObject>("fx_blood");
    w.Glitch = binder.Bind<GameObject>("Glitch");
    w.Glitch2Fx = binder.Bind<GameObject>("Glitch2Fx");
    w.Drunk2Fx = binder.Bind<GameObject>("Drunk2Fx");
    w.obj_jails = binder.Bind<GameObject>("obj_jails");
    w.an_jails = AddAnimator(w.obj_jails);
    w.obj_Starting = binder.Bind<GameObject>("obj_Starting");
    w.ctt_log = binder.Bind<GameObject>("obj_Starting/ctt_log");
    w.CTT_showDead = binder.Bind<GameObject>("obj_Starting/CTT_showDead");
    w.obj_tuts = binder.Bind<GameObject>("obj_tuts");
    w.anm_tuts = AddAnimator(w.obj_tuts);
    w.txt_tuts = binder.Bind<Text>("obj_tuts/txt_tuts");
    w.butt_closeTut = binder.Bind<Button>("obj_tuts/butt_closeTut");
    return w;
}

MatchScreenObjects LoadMatchScreens(GameObject& canvas, CGameManager& gm, CUIHandler& ui) {
    using engine::ui::LoadScreen;
    const auto effects = LoadScreen<MatchEffects>(kMatchEffectsScreen, canvas, BindMatchEffects).widgets;
    const auto judgement =
        LoadScreen<MatchJudgement>(kMatchJudgementScreen, canvas, BindMatchJudgement).widgets;
    const auto top = LoadScreen<MatchTopBar>(kMatchTopBarScreen, canvas, BindMatchTopBar).widgets;
    const auto role =
        LoadScreen<MatchRoleReveal>(kMatchRoleRevealScreen, canvas, BindMatchRoleReveal).widgets;
    const auto name = LoadScreen<MatchSetName>(kMatchSetNameScreen, canvas, BindMatchSetName).widgets;

    ui.thePhase = H(top.thePhase);
    ui.theTime = H(top.theTime);
    ui.thePhase_chat = H(top.thePhase_chat);
    ui.theTime_chat = H(top.theTime_chat);

    ui.obj_SetName = H(name.root);
    ui.an_SetName = H(name.animator);
    ui.txt_SNCT = H(name.txt_SNCT);
    ui.inp_name = H(name.inp_name);

    ui.obj_RoleReveal = H(role.root);
    ui.an_RoleReveal = H(role.animator);

    ui.obj_Billboard = H(judgement.obj_Billboard);
    ui.judgeObjects = H(judgement.judgeObjects);
    gm.billboard = H(judgement.billboard);
    gm.judgeObjects = H(judgement.judgeObjects);
    gm.judgeStats = H(judgement.judgeStats);
    gm.Innos = H(judgement.Innos);
    gm.Guilts = H(judgement.Guilts);
    gm.judgeRes = H(judgement.judgeRes);

    gm.an_camera = H(effects.camera);
    gm.obj_blood = H(effects.fx_blood);
    gm.obj_glitch = H(effects.Glitch);
    gm.obj_glitch2 = H(effects.Glitch2Fx);
    gm.obj_drunk = H(effects.Drunk2Fx);
    gm.obj_jails = H(effects.obj_jails);
    gm.an_jails = H(effects.an_jails);
    ui.obj_StartingView = H(effects.obj_Starting);
    ui.ctt_log = H(effects.ctt_log);
    ui.CTT_showDead = H(effects.CTT_showDead);
    ui.obj_tuts = H(effects.obj_tuts);
    ui.anm_tuts = H(effects.anm_tuts);
    ui.txt_tuts = H(effects.txt_tuts);
    if (effects.butt_closeTut)
        effects.butt_closeTut->onClick.AddListener(ui, [&ui] { ui.CloseTutorial(); });

    return {judgement.judgeRes ? &judgement.judgeRes->gameObject() : nullptr, judgement.judgeStats};
}

} // namespace morvik::game
