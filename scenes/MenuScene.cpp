#include "scenes/MenuScene.h"

#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/WidgetBuilders.h"
#include "game/OptionsScreens.h"
#include "menu/AccountScreens.h"
#include "menu/CAddPhoneNumberPanel.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuManagers.h"
#include "menu/MenuRowTarget.h"
#include "menu/MenuSceneSeams.h"
#include "menu/MenuShellWidgets.h"
#include "menu/StartMenuHandler.h"
#include "net/CMenuSvLink.h"
#include "scenes/MenuButtons.h"
#include "scenes/SceneLook.h"
#include "ui/CTempButts.h"

namespace morvik::scenes {

using namespace engine::ui;
using engine::GameObject;
using engine::Handle;

namespace {

constexpr Color kCloudColour{0.85f, 0.88f, 0.92f, 1};

} // namespace

void BuildMenuScene(engine::Scene& scene) {
    AddEventSystem(scene);
    auto& canvas = AddCanvas(scene, "Canvas", 0, kReference);
    GameObject& root = canvas.gameObject();
    AddImage(root, "img_Background", kReference).SetColor({0.06f, 0.05f, 0.1f, 1});
    // Above the background, below the shell's panels; opened once the menu starts.
    const auto menuButtons = LoadMenuButtons(root, 1);
    // Shown by the shell when the scene starts, hidden once the login step has run.
    auto& connecting = AddImage(root, "obj_connecting", {600, 240}, {0, 0});
    connecting.SetColor(kCloudColour);
    // The header, the waiting indicator and the boards, above the menu's screens.
    const auto shellWidgets = menu::LoadMenuShell(root);
    // The profile's report dialog, sending on the menu link.
    game::LoadReportBox(root, true);
    // Drawn last: the panel covers everything else.
    auto& lost = AddImage(root, "obj_LostConnection", {900, 500});
    lost.SetColor(kPanelColour);
    auto& lostText = AddText(lost.gameObject(), "txt_LostConnection", "ارتباط با سرور قطع شد", {800, 120});
    lostText.SetRtl(true);
    lostText.SetAlignment(Alignment::MiddleCenter);
    lostText.SetFontSize(44);
    lost.gameObject().SetActive(false);

    // The managers the menu server's messages are dispatched to, the table, and the seams the link calls.
    GameObject& shellObject = scene.CreateObject("MenuShell");
    auto& seams = menu::AddMenuManagers(shellObject);
    auto* shell = seams.shell.Get();
    shell->obj_connecting = Handle<GameObject>(connecting.gameObject());
    shell->obj_LostConnection = Handle<GameObject>(lost.gameObject());
    shellWidgets.ApplyTo(*shell);
    // The account screens, above the main buttons and below the shell's boards.
    menu::LoadAccountScreens(root, 2, *shell, *shellObject.GetComponent<menu::StartMenuHandler>(),
                             *shellObject.GetComponent<menu::CAddPhoneNumberPanel>(), menuButtons.anm_Butts);
    auto& link = scene.CreateObject("MenuSvLink").AddComponent<net::CMenuSvLink>();
    seams.Connect(link);

    // The list rows' buttons reach the menu server through this scene's link.
    auto& rows = shellObject.AddComponent<menu::MenuRowTarget>();
    rows.link = Handle<net::CMenuSvLink>(link);
    rows.shell = seams.shell;
    root.AddComponent<morvik::ui::CTempButts>().menu = Handle<morvik::ui::RowButtonTarget>(rows);
}

} // namespace morvik::scenes
