/*
 * Builds the match scene in one pass: the managers first, then the canvas with its screens and
 * panels, then the link object with its seams, dispatch and row target. The parts are joined by
 * handles as soon as both ends exist, which is why some panels are created early and filled late.
 * Creation order on the canvas also decides what covers what, so moving a block can change the
 * picture as well as the wiring.
 */
#include "scenes/MatchScene.h"

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/WidgetBuilders.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CTheEndHandler.h"
#include "game/CUIHandler.h"
#include "game/ChatWidgets.h"
#include "game/DeathScreens.h"
#include "game/EndPanel.h"
#include "game/EndWidgets.h"
#include "game/GameDispatch.h"
#include "game/MatchManagers.h"
#include "game/MatchScreens.h"
#include "game/OptionsScreens.h"
#include "net/CSvLink.h"
#include "scenes/MatchRowTarget.h"
#include "scenes/MatchSceneSeams.h"
#include "scenes/MatchWorld.h"
#include "scenes/SceneLook.h"
#include "ui/CTempButts.h"

namespace morvik::scenes {

using namespace engine::ui;
using engine::GameObject;
using engine::Handle;

namespace {

constexpr Color kCloudColour{0.85f, 0.88f, 0.92f, 1};

// The captions are Persian, hence the right-to-left setting.
Text& AddLabel(GameObject& parent, std::string name, std::string text, Vector2 size) {
    auto& label = AddText(parent, std::move(name), std::move(text), size);
    label.SetRtl(true);
    label.SetAlignment(Alignment::MiddleCenter);
    label.SetFontSize(44);
    return label;
}

// A hidden object still exists, so handles to it can be handed out now and used to show it later.
GameObject& AddHidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

} // namespace

void BuildMatchScene(engine::Scene& scene) {
    AddEventSystem(scene);
    // The match's managers the dispatch reaches; the screens below are handed to them.
    GameObject& managers = scene.CreateObject("MatchManagers");
    // The components fetched from this object, here and further down, are dereferenced without a
    // test, so this call has to add all of them: CGameManager, CUIHandler, CChatManager, EndPanel
    // and CTheEndHandler.
    game::AddMatchManagers(managers);
    auto& gm = *managers.GetComponent<game::CGameManager>();
    auto& screen = *managers.GetComponent<game::CUIHandler>();

    auto& canvas = AddCanvas(scene, "Canvas", 0, kReference);
    GameObject& root = canvas.gameObject();

    auto& userId = AddText(root, "txt_myUserID", "", {300, 50});
    userId.GetComponent<RectTransform>()->SetAnchoredPosition({-360, 900});
    userId.SetFontSize(28);

    auto& bots = AddButton(root, "obj_startWithBots", {460, 130}, {-230, -100});
    AddLabel(bots.gameObject(), "txt_startWithBots", "شروع با ربات", {460, 130});
    AddHidden(bots.gameObject());
    screen.obj_startWithBots = Handle<GameObject>(bots.gameObject());
    // The lambda holds a plain reference, so the screen must still exist whenever the button is
    // clicked.
    bots.onClick.AddListener(screen, [&screen] { screen.StartWithBots(); });

    auto& nightTarget =
        root.AddChild("an_nightTarget").AddComponent<engine::Animator>(engine::AnimatorGraph{});
    auto& nightTarget2 =
        root.AddChild("an_nightTarget2").AddComponent<engine::Animator>(engine::AnimatorGraph{});

    const auto boards = game::LoadMatchScreens(root, gm, screen);
    screen.an_nightTarget = Handle<engine::Animator>(nightTarget);
    screen.an_nightTarget2 = Handle<engine::Animator>(nightTarget2);

    auto& cloud = AddImage(root, "obj_Cloud", kReference);
    cloud.SetColor(kCloudColour);
    AddHidden(cloud.gameObject());
    // The screen and the seams both get a handle to this one cloud object, so either can show or
    // hide it.
    screen.obj_Cloud = Handle<GameObject>(cloud.gameObject());
    screen.an_Cloud =
        Handle<engine::Animator>(cloud.gameObject().AddComponent<engine::Animator>(engine::AnimatorGraph{}));

    // The chat panel: over the player list and the bars, under the boards, dialogs and filters.
    auto& chatRect = AddRect(root, "Chat", {});
    // Anchors from corner to corner stretch the panel over the whole canvas.
    chatRect.SetAnchors({0, 0}, {1, 1});
    GameObject& chatPanel = chatRect.gameObject();
    // Moves the panel to just above the bars: with the bars at index 3 it goes to 4. Without bars
    // it stays where it was added. Its contents come later, from LoadChat.
    if (GameObject* bars = root.Find("MatchTopBar"))
        chatPanel.SetSiblingIndex(bars->siblingIndex() + 1);

    // The will and note panels and the morning report, over the chat.
    game::LoadDeathScreens(root, screen);

    // The end of the match, over the chat.
    auto& endRect = AddRect(root, "End", {});
    // Created here for its place in the drawing order; LoadEnd fills it once the end panel has its
    // link and seams.
    endRect.SetAnchors({0, 0}, {1, 1});

    // The options around other players, over the chat.
    game::LoadOptionsScreens(root, screen, *managers.GetComponent<game::CChatManager>());
    game::LoadReportBox(root, false);

    // Drawn last: the panel covers everything else.
    auto& lost = AddImage(root, "obj_LostConnection", {900, 500});
    lost.SetColor(kPanelColour);
    AddLabel(lost.gameObject(), "txt_LostConnection", "ارتباط با سرور قطع شد", {800, 120});
    auto& retry = AddButton(lost.gameObject(), "butt_retry", {400, 120}, {0, -150});
    AddLabel(retry.gameObject(), "txt_retry", "تلاش دوباره", {400, 120});
    // Stays hidden until something such as ShowLostConnection in the seams activates it.
    AddHidden(lost.gameObject());

    GameObject& linkObject = scene.CreateObject("CSvLink");
    auto& seams = linkObject.AddComponent<MatchSceneSeams>();
    auto& link = linkObject.AddComponent<net::CSvLink>();
    // Seams and link point at each other: the link reaches the scene through the seams, and the
    // seams use the link to disconnect when leaving for the menu.
    seams.link = Handle<net::CSvLink>(link);
    seams.obj_LostConnection = Handle<GameObject>(lost.gameObject());
    seams.obj_startWithBots = Handle<GameObject>(bots.gameObject());
    seams.obj_Cloud = Handle<GameObject>(cloud.gameObject());
    seams.judgeRes = Handle<GameObject>(boards.judgeRes);
    seams.judgeStats = Handle<GameObject>(boards.judgeStats);
    seams.myUserID = Handle<Text>(userId);
    seams.an_nightTarget = Handle<engine::Animator>(nightTarget);
    link.seams = Handle<net::GameLinkSeams>(seams);

    // The seams look managers up through this handle at each call; while it is empty those calls
    // only log a warning.
    seams.managers = Handle<GameObject>(managers);
    BuildMatchWorld(scene, managers);
    // The dispatch plugs itself into the link when it starts.
    auto& dispatch = linkObject.AddComponent<game::GameDispatch>();
    // Until this is set, the seams drop the lines they are given to dispatch.
    seams.dispatch = Handle<game::GameDispatch>(dispatch);
    game::LoadChat(chatPanel, *managers.GetComponent<game::CChatManager>());
    auto& end = *managers.GetComponent<game::EndPanel>();
    // The end panel gets its link, seams and lost-connection panel before LoadEnd runs, so the
    // loader can already use them.
    end.link = Handle<net::CSvLink>(link);
    end.seams = Handle<net::GameLinkSeams>(seams);
    end.obj_LostConnection = Handle<GameObject>(lost.gameObject());
    game::LoadEnd(endRect.gameObject(), end, *managers.GetComponent<game::CTheEndHandler>());
    // Retry belongs to the end panel, so it is connected here, after that panel is wired, and not
    // where the button is made.
    retry.onClick.AddListener(end, [&end] { end.Reconnect(); });

    // The list rows' buttons reach the game server through this scene's link.
    auto& rows = linkObject.AddComponent<MatchRowTarget>();
    rows.link = Handle<net::CSvLink>(link);
    rows.screen = Handle<game::CUIHandler>(screen);
    auto& rowButtons = root.AddComponent<morvik::ui::CTempButts>();
    // Stored as the base type: the row buttons know only the RowButtonTarget interface, not that
    // this scene's link is behind it.
    rowButtons.match = Handle<morvik::ui::RowButtonTarget>(rows);
    end.rowButtons = Handle<morvik::ui::CTempButts>(rowButtons);
}

} // namespace morvik::scenes
