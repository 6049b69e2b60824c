/*
 * Builds the end screen and connects it to the two components that run it. LoadEnd loads the
 * layout with BindEnd, which looks the widgets up by path into plain pointers, and ApplyTo then
 * turns those into handles on EndPanel and CTheEndHandler and hooks up the button clicks. It also
 * adds the particle systems and animators the components drive. The two components meet in
 * onFigures, which carries the results' figures over to the end panel's bonus line. A widget that
 * failed to bind stays null, so code that dereferences one checks it first.
 */
#include "game/EndWidgets.h"

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/ScreenLoad.h"
#include "game/CTheEndHandler.h"
#include "game/EndPanel.h"

#include <string>

namespace morvik::game {

using engine::GameObject;
using engine::Handle;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

namespace {

// Keeps an animator the object already has, along with its graph; otherwise adds one with an empty
// graph, so the caller gets a component either way.
engine::Animator& AnimatorOn(GameObject& object) {
    if (auto* animator = object.GetComponent<engine::Animator>())
        return *animator;
    return object.AddComponent<engine::Animator>(engine::AnimatorGraph{});
}

// Adds a new system on each call, and gives null for a widget that did not bind. Fired straight up
// at 500 against a gravity of 900, a particle peaks after about 0.56 seconds, some 139 units up,
// and is back at its start after about 1.11, shortly before its 1.2 second life ends.
engine::ParticleSystem* ParticlesOn(GameObject* object, engine::Color colour) {
    if (!object)
        return nullptr;
    engine::ParticleSystem::Emitter emitter;
    emitter.lifetime = 1.2f;
    emitter.startSpeed = 500;
    emitter.startSize = 18;
    emitter.startColor = colour;
    emitter.spreadDegrees = 60;
    emitter.gravity = {0, -900, 0};
    emitter.looping = false;
    return &object->AddComponent<engine::ParticleSystem>(emitter);
}

// The results panel: the player's second tap ("3") puts it away, uncovering the final list below it.
engine::AnimatorGraph ResultsGraph() {
    engine::AnimatorGraph graph;
    for (const char* trigger : {"2", "3"}) {
        engine::AnimatorParameter parameter;
        parameter.name = trigger;
        graph.parameters.push_back(parameter);
    }
    engine::AnimatorState shown;
    shown.name = "shown";
    engine::AnimatorState away;
    away.name = "away";
    away.duration = 0.25f;
    // The active key goes from true to false over the state, so the panel ends up switched off. No
    // transition leads back to "shown".
    away.active = engine::AnimatorKeys<bool>{true, false, engine::Ease::Linear};
    graph.states = {shown, away};
    engine::AnimatorTransition leave;
    leave.from = "shown";
    leave.to = "away";
    leave.conditions = {engine::AnimatorCondition::Trigger("3")};
    graph.transitions = {leave};
    return graph;
}

constexpr engine::Color kCoinColour{1.0f, 0.82f, 0.25f, 1};
constexpr engine::Color kTrophyColour{0.95f, 0.65f, 0.2f, 1};

} // namespace

// The paths must match the names in the layout, which has three roots here: EndPanel, Results and
// MsgBox.
EndWidgets BindEnd(engine::ui::LayoutBinder& binder) {
    EndWidgets w;
    w.endPanel = binder.Bind<GameObject>("EndPanel");
    w.obj_GOExits = binder.Bind<GameObject>("EndPanel/obj_GOExits");
    w.txt_Winner = binder.Bind<Text>("EndPanel/txt_Winner");
    w.txt_Winner2 = binder.Bind<Text>("EndPanel/txt_Winner2");
    w.txt_Winner_continune = binder.Bind<Text>("EndPanel/txt_Winner_continune");
    w.txt_eTrophy = binder.Bind<Text>("EndPanel/txt_eTrophy");
    w.txt_eCoin = binder.Bind<Text>("EndPanel/txt_eCoin");
    w.ptc_wonCoins = binder.Bind<GameObject>("EndPanel/ptc_wonCoins");
    w.ptc_wonTrohpies = binder.Bind<GameObject>("EndPanel/ptc_wonTrohpies");
    w.PL_rows = binder.Pool("EndPanel/PL_Cont/C_PLPlayer");
    // The row template's parts are bound here and in the next lines without keeping the pointers,
    // since the rows are handed on through the pool. Binding them still lets the binder record a
    // part that is absent or of another type.
    for (const char* part : {"txt_name", "txt_username"})
        binder.Bind<Text>(std::string("EndPanel/PL_Cont/C_PLPlayer/") + part);
    for (const char* part : {"img_logo", "img_BG"})
        binder.Bind<Image>(std::string("EndPanel/PL_Cont/C_PLPlayer/") + part);
    for (const char* part : {"obj_winner", "obj_vip"})
        binder.Bind<GameObject>(std::string("EndPanel/PL_Cont/C_PLPlayer/") + part);
    binder.Bind<Button>("EndPanel/PL_Cont/C_PLPlayer/butt_profile");
    w.sr_gameEndMask = binder.Bind<Image>("EndPanel/sr_gameEndMask");
    w.butt_exit = binder.Bind<Button>("EndPanel/obj_GOExits/butt_exit");

    // Bound as a button because a tap anywhere on the panel itself is what moves the results on.
    w.Results = binder.Bind<Button>("Results");
    w.winner = binder.Bind<Text>("Results/winner");
    w.cupsEarned = binder.Bind<Text>("Results/cupsEarned");
    w.coinsEarned = binder.Bind<Text>("Results/coinsEarned");
    w.energyEarned = binder.Bind<Text>("Results/energyEarned");
    w.roleScore = binder.Bind<Text>("Results/roleScore");
    w.level = binder.Bind<Text>("Results/level");
    w.xpBar = binder.Bind<Image>("Results/xpBar");
    w.xpBarEarned = binder.Bind<Image>("Results/xpBarEarned");
    w.boosterText = binder.Bind<Text>("Results/boosterText");

    w.MsgBox = binder.Bind<GameObject>("MsgBox");
    w.txt_msgBoxTitle = binder.Bind<Text>("MsgBox/txt_msgBoxTitle");
    w.txt_msgBoxSecondTitle = binder.Bind<Text>("MsgBox/txt_msgBoxSecondTitle");
    w.butt_yes = binder.Bind<Button>("MsgBox/butt_yes");
    w.butt_no = binder.Bind<Button>("MsgBox/butt_no");
    return w;
}

// Meant to run once for each loaded tree: a second run would add the click listeners, particle
// systems and the results animator again. The panel's link, seams, obj_LostConnection and
// rowButtons are not filled here.
void EndWidgets::ApplyTo(EndPanel& panel, CTheEndHandler& results) const {
    panel.panel = Handle<GameObject>(endPanel);
    panel.obj_GOExits = Handle<GameObject>(obj_GOExits);
    panel.txt_Winner = Handle<Text>(txt_Winner);
    panel.txt_Winner2 = Handle<Text>(txt_Winner2);
    panel.txt_Winner_continune = Handle<Text>(txt_Winner_continune);
    panel.txt_eTrophy = Handle<Text>(txt_eTrophy);
    panel.txt_eCoin = Handle<Text>(txt_eCoin);
    panel.ptc_wonCoins = Handle<engine::ParticleSystem>(ParticlesOn(ptc_wonCoins, kCoinColour));
    panel.ptc_wonTrohpies = Handle<engine::ParticleSystem>(ParticlesOn(ptc_wonTrohpies, kTrophyColour));
    panel.PL_rows = PL_rows;
    panel.sr_gameEndMask = Handle<Image>(sr_gameEndMask);
    panel.an_msgBox = Handle<GameObject>(MsgBox);
    panel.txt_msgBoxTitle = Handle<Text>(txt_msgBoxTitle);
    panel.txt_msgBoxSecondTitle = Handle<Text>(txt_msgBoxSecondTitle);
    if (butt_exit)
        butt_exit->onClick.AddListener(panel, [&panel] { panel.Exit(); });
    // 1 and 0 are the yes and no values of EndPanel::MsgOption.
    if (butt_yes)
        butt_yes->onClick.AddListener(panel, [&panel] { panel.MsgBoxOption(1); });
    if (butt_no)
        butt_no->onClick.AddListener(panel, [&panel] { panel.MsgBoxOption(0); });

    // Both components get a handle to the same object: the results handler to run it, the end
    // panel to tell when it has gone and the profile buttons may show.
    if (Results) {
        results.panel = Handle<GameObject>(Results->gameObject());
        panel.resultsPanel = Handle<GameObject>(Results->gameObject());
        results.animator =
            Handle<engine::Animator>(Results->gameObject().AddComponent<engine::Animator>(ResultsGraph()));
        Results->onClick.AddListener(results, [&results] { results.Tap(); });
    }
    results.winner = Handle<Text>(winner);
    results.cupsEarned = Handle<Text>(cupsEarned);
    results.coinsEarned = Handle<Text>(coinsEarned);
    results.energyEarned = Handle<Text>(energyEarned);
    results.roleScore = Handle<Text>(roleScore);
    results.level = Handle<Text>(level);
    results.xpBar = Handle<Image>(xpBar);
    results.xpBarEarned = Handle<Image>(xpBarEarned);
    results.boosterText = Handle<Text>(boosterText);
    if (boosterText)
        results.boostAnimation = Handle<engine::Animator>(AnimatorOn(boosterText->gameObject()));
    // Holds a handle, not a reference, and looks it up on each call, so figures that arrive once
    // the end panel is gone are dropped.
    results.onFigures = [panelHandle = Handle<EndPanel>(panel)](const EndFigures& figures) {
        if (auto* p = panelHandle.Get())
            p->ShowBonus(figures);
    };
}

// Without a tree nothing is applied, and both components keep the handles they had. The plain
// widget pointers are used within this call only; what lasts is held through handles.
void LoadEnd(GameObject& parent, EndPanel& panel, CTheEndHandler& results) {
    auto loaded = engine::ui::LoadScreen<EndWidgets>(kEndScreen, parent, BindEnd);
    if (loaded.tree)
        loaded.widgets.ApplyTo(panel, results);
}

} // namespace morvik::game
