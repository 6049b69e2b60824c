/*
 * Binds the widgets of eight layout files by path and connects them to the game manager and the
 * match screen. Each Bind function fills a plain struct of pointers, which may be null where a
 * path did not bind; LoadMatchScreens runs them, stores the results as handles and attaches the
 * click listeners. The structs end with that function, so whatever the match needs later has to be
 * handed over there. Paths are plain strings, so a widget renamed in a layout must be renamed here
 * too.
 */
#include "game/MatchScreens.h"

#include "engine/Handle.h"
#include "engine/ui/ScreenLoad.h"
#include "game/CGameManager.h"
#include "game/CUIHandler.h"
#include "net/CSvLink.h"

namespace morvik::game {

using engine::Animator;
using engine::GameObject;
using engine::Handle;
using engine::ui::Button;
using engine::ui::InputField;
using engine::ui::LayoutBinder;
using engine::ui::Text;

// The triggers the match's code sets are recorded on an animator of the panel's own.
Animator* AddAnimator(GameObject* object) {
    // Null is let through so that the Bind functions can pass on a widget that failed to bind
    // without testing it first.
    if (!object)
        return nullptr;
    // An animator already on the object is reused, so a second call returns the same one and does
    // not add another.
    if (auto* existing = object->GetComponent<Animator>())
        return existing;
    return &object->AddComponent<Animator>(engine::AnimatorGraph{});
}

Animator* AddAnimator(engine::Component* widget) {
    return widget ? AddAnimator(&widget->gameObject()) : nullptr;
}

MatchTopBar BindMatchTopBar(LayoutBinder& binder) {
    MatchTopBar w;
    // Phase and time exist twice, in the bar and in the chat bar, as separate widgets: setting one
    // pair leaves the other as it was.
    w.thePhase = binder.Bind<Text>("Bar/thePhase");
    w.theTime = binder.Bind<Text>("Bar/theTime");
    w.thePhase_chat = binder.Bind<Text>("ChatBar/thePhase_chat");
    w.theTime_chat = binder.Bind<Text>("ChatBar/theTime_chat");
    return w;
}

MatchSetName BindMatchSetName(LayoutBinder& binder) {
    MatchSetName w;
    // The panel is the root of its own layout file, so it comes from the binder without a path and
    // is never null.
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
    w.img_yourRoleLogo = binder.Bind<engine::ui::Image>("main/img_yourRoleLogo");
    w.myRole0 = binder.Bind<Text>("main/myRole0");
    w.roleDesc0 = binder.Bind<Text>("main/roleDesc0");
    w.Alliance = binder.Bind<Text>("main/Alliance");
    return w;
}

MatchJudgement BindMatchJudgement(LayoutBinder& binder) {
    MatchJudgement w;
    w.obj_Billboard = binder.Bind<GameObject>("obj_Billboard");
    w.billboard = AddAnimator(w.obj_Billboard);
    w.judgeObjects = binder.Bind<GameObject>("obj_Billboard/judgeObjects");
    w.butt_inno = binder.Bind<Button>("obj_Billboard/judgeObjects/butt_inno");
    w.butt_guilty = binder.Bind<Button>("obj_Billboard/judgeObjects/butt_guilty");
    // The tally and the result sit beside the billboard, not under it as the two vote buttons do.
    // They are therefore separate objects to hide, and LoadMatchScreens returns them to its
    // caller.
    w.judgeStats = binder.Bind<GameObject>("judgeStats");
    w.Innos = binder.Bind<Text>("judgeStats/Innos");
    w.Guilts = binder.Bind<Text>("judgeStats/Guilts");
    w.judgeRes = binder.Bind<Text>("judgeRes");
    return w;
}

MatchEffects BindMatchEffects(LayoutBinder& binder) {
    MatchEffects w;
    // The animator handed over as the camera's sits on the root of the effects layout, so triggers
    // set through an_camera are recorded there.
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

MatchPlayerList BindMatchPlayerList(LayoutBinder& binder) {
    MatchPlayerList w;
    // A row per seat, made once: the list never grows in a match.
    auto pool = binder.Pool("Panel/Rows/row_player");
    w.rows = pool.Show(kMaxPlayers);
    w.list_icon_lynch = binder.Bind<GameObject>("Panel/Icons/list_icon_lynch");
    w.list_icon_target1 = binder.Bind<GameObject>("Panel/Icons/list_icon_target1");
    w.list_icon_target2 = binder.Bind<GameObject>("Panel/Icons/list_icon_target2");
    w.list_icon_jail = binder.Bind<GameObject>("Panel/Icons/list_icon_jail");
    w.butt_music = binder.Bind<Button>("Controls/butt_music");
    w.sr_music = binder.Bind<engine::ui::Image>("Controls/butt_music/sr_music");
    w.obj_deathnote = binder.Bind<Button>("Controls/obj_deathnote");
    w.mayorButton = binder.Bind<Button>("Controls/mayorButton");
    w.obj_mafias = binder.Bind<Button>("Controls/obj_mafias");
    for (auto path : {"Controls/butt_quick0", "Controls/butt_quick1"}) {
        auto* button = binder.Bind<Button>(path);
        // Dropping the first 9 characters removes "Controls/", so "Controls/butt_quick0" leads to
        // the label path "Controls/butt_quick0/txt_butt_quick0".
        auto* label = binder.Bind<Text>(std::string(path) + "/txt_" + std::string(path).substr(9));
        // The message a quick button sends is its label's text, copied now; changing the label
        // later does not change the message. A button without its label is left out of the list
        // and so gets no listener.
        if (button && label)
            w.quickChat.emplace_back(button, label->text());
    }
    return w;
}

MatchGuess BindMatchGuess(LayoutBinder& binder) {
    MatchGuess w;
    w.root = &binder.root();
    w.animator = AddAnimator(w.root);
    w.NatoBoxTitle = binder.Bind<Text>("main/NatoBoxTitle");
    // Only the pool is taken here; unlike the player list, no rows are shown while binding.
    w.items = binder.Pool("main/Grid/item_role");
    w.butt_cancelNato = binder.Bind<Button>("main/butt_cancelNato");
    return w;
}

MatchBoards BindMatchBoards(LayoutBinder& binder) {
    MatchBoards w;
    // This is the whole obj_RolesPresent panel, with the labels and their pooled rows beneath it,
    // and not just a title.
    w.obj_Roles_title = binder.Bind<GameObject>("obj_RolesPresent");
    w.roleLabels = binder.Bind<GameObject>("obj_RolesPresent/Labels");
    w.txt_RoleWs = binder.Pool("obj_RolesPresent/Labels/txt_RoleW");
    w.obj_mafList = binder.Bind<GameObject>("obj_mafList");
    w.mafRows = binder.Pool("obj_mafList/Rows/row_maf");
    // Despite their prefixes, anm_board00, an_PleaseWait and anm_YesNo are objects. The animators
    // of the first two are kept apart, in boardAnimator and waitAnimator.
    w.anm_board00 = binder.Bind<GameObject>("anm_board00");
    w.boardAnimator = AddAnimator(w.anm_board00);
    w.txt_board00 = binder.Bind<Text>("anm_board00/txt_board00");
    w.an_PleaseWait = binder.Bind<GameObject>("an_PleaseWait");
    w.waitAnimator = AddAnimator(w.an_PleaseWait);
    w.anm_YesNo = binder.Bind<GameObject>("anm_YesNo");
    w.d_text = binder.Bind<Text>("anm_YesNo/bg/d_text");
    w.d_yes = binder.Bind<Button>("anm_YesNo/bg/d_yes");
    w.d_no = binder.Bind<Button>("anm_YesNo/bg/d_no");
    return w;
}

MatchScreenObjects LoadMatchScreens(GameObject& canvas, CGameManager& gm, CUIHandler& ui) {
    using engine::ui::LoadScreen;
    // Drawn in this order: the list, the bars, the judgement, the filters and tips, then the panels.
    auto list = LoadScreen<MatchPlayerList>(kMatchPlayerListScreen, canvas, BindMatchPlayerList).widgets;
    const auto top = LoadScreen<MatchTopBar>(kMatchTopBarScreen, canvas, BindMatchTopBar).widgets;
    const auto judgement =
        LoadScreen<MatchJudgement>(kMatchJudgementScreen, canvas, BindMatchJudgement).widgets;
    const auto effects = LoadScreen<MatchEffects>(kMatchEffectsScreen, canvas, BindMatchEffects).widgets;
    // The boards and the guess panel are not const because their row pools are moved out of them
    // below.
    auto boards = LoadScreen<MatchBoards>(kMatchBoardsScreen, canvas, BindMatchBoards).widgets;
    auto guess = LoadScreen<MatchGuess>(kMatchGuessScreen, canvas, BindMatchGuess).widgets;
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
    ui.txt_setNameLog = H(name.txt_setNameLog);
    // The listeners hold ui by reference, so ui must be alive whenever a button is clicked. The
    // test, repeated for the other buttons, skips one that did not bind.
    if (name.butt_setName)
        name.butt_setName->onClick.AddListener(ui, [&ui] { ui.SetName(); });

    ui.obj_RoleReveal = H(role.root);
    ui.an_RoleReveal = H(role.animator);
    ui.img_yourRoleLogo = H(role.img_yourRoleLogo);
    ui.myRole0 = H(role.myRole0);
    ui.roleDesc0 = H(role.roleDesc0);
    ui.Alliance = H(role.Alliance);

    // Emptied first, so that loading again does not append new rows behind the old ones and shift
    // them away from their client index.
    ui.playerListItems.clear();
    for (size_t i = 0; i < list.rows.size(); ++i) {
        auto& item = ui.playerListItems.emplace_back();
        // Captured by value, so that each row's buttons keep their own seat: check1 on the fourth
        // row calls ChooseTarget(3).
        const auto index = static_cast<int32_t>(i);
        item.Bind(*list.rows[i], index);
        if (auto* b = item.check1.Get())
            b->onClick.AddListener(ui, [&ui, index] { ui.ChooseTarget(index); });
        if (auto* b = item.check2.Get())
            b->onClick.AddListener(ui, [&ui, index] { ui.ChooseJailTarget(index); });
        if (auto* b = item.options.Get())
            b->onClick.AddListener(ui, [&ui, index] { ui.OpenPlayerOptions(index); });
    }
    ui.list_icon_lynch = H(list.list_icon_lynch);
    ui.list_icon_target1 = H(list.list_icon_target1);
    ui.list_icon_target2 = H(list.list_icon_target2);
    ui.list_icon_jail = H(list.list_icon_jail);
    ui.sr_music = H(list.sr_music);
    if (list.butt_music)
        list.butt_music->onClick.AddListener(ui, [&ui] { ui.ToggleMusic(); });
    // The screen keeps the button's object, not the button. The test is needed because
    // gameObject() cannot be called on a null button; H turns the null into an empty handle.
    ui.obj_deathnoteView = H(list.obj_deathnote ? &list.obj_deathnote->gameObject() : nullptr);
    ui.mayorButton = H(list.mayorButton ? &list.mayorButton->gameObject() : nullptr);
    if (list.mayorButton)
        list.mayorButton->onClick.AddListener(ui, [&ui] { ui.RevealMayor(); });
    ui.obj_mafias = H(list.obj_mafias ? &list.obj_mafias->gameObject() : nullptr);
    if (list.obj_mafias)
        list.obj_mafias->onClick.AddListener(ui, [&ui] {
            // The panel is looked up at click time, because ui.obj_mafList is only assigned
            // further down, after this listener is attached.
            if (auto* panel = ui.obj_mafList.Get()) {
                panel->SetActive(!panel->activeSelf());
                // Read back after the switch, so isShowing becomes 6 when the click opened the
                // panel and 0 when it closed it.
                ui.isShowing = panel->activeSelf() ? 6 : 0;
            }
        });
    for (const auto& [button, text] : list.quickChat)
        button->onClick.AddListener(ui, [&ui, text = text] { ui.SendDefaultMsg(text); });

    ui.obj_NatoRoles = H(guess.root);
    ui.an_NatoRoles = H(guess.animator);
    ui.NatoBoxTitle = H(guess.NatoBoxTitle);
    // The pool moves to the screen, so guess.items must not be used after this line.
    ui.natoRolesContent = std::move(guess.items);
    if (guess.butt_cancelNato)
        guess.butt_cancelNato->onClick.AddListener(ui, [&ui] { ui.ChooseNatoRole(-1); });

    ui.obj_Roles_title = H(boards.obj_Roles_title);
    ui.obj_RoleLabels = H(boards.roleLabels);
    ui.txt_RoleWs = std::move(boards.txt_RoleWs);
    ui.obj_mafList = H(boards.obj_mafList);
    ui.mafListRows = std::move(boards.mafRows);
    ui.anm_board00 = H(boards.anm_board00);
    ui.an_board00 = H(boards.boardAnimator);
    ui.txt_board00 = H(boards.txt_board00);
    ui.an_PleaseWait = H(boards.an_PleaseWait);
    ui.an_PleaseWaitAnimator = H(boards.waitAnimator);
    ui.anm_YesNo = H(boards.anm_YesNo);
    ui.d_text = H(boards.d_text);
    if (boards.d_yes)
        boards.d_yes->onClick.AddListener(ui, [&ui] {
            if (auto* link = net::CSvLink::SvLink)
                link->RevealMayor();
            ui.Waiting(true);
            ui.D_OnNo();
        });
    if (boards.d_no)
        boards.d_no->onClick.AddListener(ui, [&ui] { ui.D_OnNo(); });

    ui.obj_Billboard = H(judgement.obj_Billboard);
    ui.judgeObjects = H(judgement.judgeObjects);
    gm.billboard = H(judgement.billboard);
    // The match screen and the game manager hold handles to the same object, so a change made
    // through one is seen through the other.
    gm.judgeObjects = H(judgement.judgeObjects);
    gm.judgeStats = H(judgement.judgeStats);
    gm.Innos = H(judgement.Innos);
    gm.Guilts = H(judgement.Guilts);
    gm.judgeRes = H(judgement.judgeRes);
    // The order matches the arguments below: innocent is index 0 and calls Judge(0), guilty is
    // index 1 and calls Judge(1).
    ui.judgeButtons = {H(judgement.butt_inno), H(judgement.butt_guilty)};
    if (judgement.butt_inno)
        judgement.butt_inno->onClick.AddListener(ui, [&ui] { ui.Judge(0); });
    if (judgement.butt_guilty)
        judgement.butt_guilty->onClick.AddListener(ui, [&ui] { ui.Judge(1); });

    // The effects file is split between two owners: the camera animator, the overlays and the jail
    // go to the game manager, the starting view and the tips to the match screen.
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

    // Either pointer may be null if its widget did not bind. judgeRes was bound as a text, so its
    // object is taken here, while judgeStats is already an object.
    return {judgement.judgeRes ? &judgement.judgeRes->gameObject() : nullptr, judgement.judgeStats};
}

} // namespace morvik::game
