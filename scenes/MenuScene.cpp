#include "scenes/MenuScene.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/WidgetBuilders.h"
#include "game/CRole2Handler.h"
#include "game/OptionsScreens.h"
#include "menu/AccountScreens.h"
#include "menu/CAddPhoneNumberPanel.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/CMenuUIHandle.h"
#include "menu/EnergyWidgets.h"
#include "menu/FindingScreen.h"
#include "menu/FindingWidgets.h"
#include "menu/LobbyChat.h"
#include "menu/MatchHandOff.h"
#include "menu/MenuManagers.h"
#include "menu/MenuPanels.h"
#include "menu/MenuRowTarget.h"
#include "menu/MenuSceneSeams.h"
#include "menu/MenuScreens.h"
#include "menu/MenuShellWidgets.h"
#include "menu/ModeSelectionWidgets.h"
#include "menu/PlayPartyHandler.h"
#include "menu/PlayScreenWidgets.h"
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

// An animator that only keeps its parameters: the moves they start belong to the camera and the
// walkthrough, which the menu scene does not draw yet.
engine::AnimatorGraph Parameters(std::initializer_list<const char*> triggers,
                                 std::initializer_list<const char*> flags = {}) {
    engine::AnimatorGraph graph;
    for (const char* trigger : triggers)
        graph.parameters.push_back({trigger, engine::AnimatorParameterType::Trigger});
    for (const char* flag : flags)
        graph.parameters.push_back({flag, engine::AnimatorParameterType::Bool});
    engine::AnimatorState idle;
    idle.name = "Idle";
    graph.states.push_back(std::move(idle));
    return graph;
}

// A label of a mode's roles, read from the role catalogue: a role by its name, else the roles its title
// stands for, else a plain label.
menu::RoleChip RoleChipOf(std::string_view label) {
    menu::RoleChip chip;
    const auto* roles = game::CRole2Handler::Roles2;
    if (!roles)
        return chip;
    if (const auto* role = roles->GetRoleItemByName(label)) {
        chip.kind = menu::RoleChip::Kind::Role;
        chip.team = role->team;
        chip.role = role->id;
        return chip;
    }
    const auto group = roles->HandleRoleTitle(label);
    if (group.empty())
        return chip;
    chip.kind = menu::RoleChip::Kind::Group;
    chip.team = group.front()->team;
    for (const auto* role : group)
        chip.subCatRoles.push_back(role->id);
    return chip;
}

} // namespace

void BuildMenuScene(engine::Scene& scene) {
    AddEventSystem(scene);
    auto& canvas = AddCanvas(scene, "Canvas", 0, kReference);
    GameObject& root = canvas.gameObject();
    auto& background = AddImage(root, "img_Background", kReference);
    background.SetColor({0.06f, 0.05f, 0.1f, 1});
    // An event's menu mask, over the background; shown only when the event has one.
    auto& mask = AddImage(root, "img_menuMask", kReference);
    mask.gameObject().SetActive(false);
    // The managers the menu server's messages are dispatched to, the table, and the seams the link calls.
    GameObject& shellObject = scene.CreateObject("MenuShell");
    auto& seams = menu::AddMenuManagers(shellObject);
    auto* shell = seams.shell.Get();
    auto& screens = shellObject.AddComponent<menu::MenuScreens>();
    shell->screens = Handle<menu::MenuScreens>(screens);

    // Above the background, below the other screens; the shell opens them once logged in.
    const auto buttons = LoadMenuButtons(root, 2);
    screens.Add("anm_Butts", buttons.anm_Butts,
                buttons.anm_Butts ? buttons.anm_Butts->gameObject().Find("cg") : nullptr);
    screens.Close("anm_Butts");
    WireMenuButtons(buttons, *shell);
    if (buttons.play)
        if (auto* face = buttons.play->gameObject().GetComponent<Image>())
            shell->img_playButton = Handle<Image>(*face);
    // The screens not yet built, each an empty panel of its name.
    const auto panels = menu::LoadEmptyPanels(root, *shell, screens);
    auto* party = shellObject.GetComponent<menu::PlayPartyHandler>();
    for (size_t i = 0; i < panels.size(); ++i)
        if (menu::EmptyPanels()[i].screen == "news" && panels[i].txt_body)
            shell->txt_news = Handle<Text>(*panels[i].txt_body);
    if (party) {
        menu::LoadPlayScreen(root).ApplyTo(*shell, screens, *party);
        party->roleLookup = RoleChipOf;
        menu::LoadModeSelection(root).ApplyTo(*shell, screens, *party);
    }
    // The energy gate's panels, over the menu's screens.
    const auto energy = menu::LoadEnergyWidgets(root);
    // Shown by the shell when the scene starts, hidden once the login step has run.
    auto& connecting = AddImage(root, "obj_connecting", {600, 240}, {0, 0});
    connecting.SetColor(kCloudColour);
    // The search screen and the rejoin offer, below the shell's boards.
    const auto findingWidgets = menu::LoadFinding(root);
    const auto reconnectWidgets = menu::LoadReconnect(root);
    // The header, the waiting indicator and the boards, above the menu's screens.
    const auto shellWidgets = menu::LoadMenuShell(root);
    // The header is the scoreboard, shown once the player is logged in.
    screens.AddObject("an_scoreboard", shellWidgets.Header);
    if (shellWidgets.Header)
        shellWidgets.Header->SetActive(false);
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

    shell->obj_connecting = Handle<GameObject>(connecting.gameObject());
    shell->obj_LostConnection = Handle<GameObject>(lost.gameObject());
    shell->img_Background = Handle<Image>(background);
    shell->img_menuMask = Handle<Image>(mask);
    shellWidgets.ApplyTo(*shell);
    energy.ApplyTo(*shell, screens);
    // The account screens, above the menu's screens and below the shell's header and boards.
    menu::LoadAccountScreens(root, connecting.gameObject().siblingIndex(), *shell,
                             *shellObject.GetComponent<menu::StartMenuHandler>(),
                             *shellObject.GetComponent<menu::CAddPhoneNumberPanel>(), buttons.anm_Butts);
    // The shell's "start" is the account start screen. It stays active here so its animators start
    // with it; the login step hides it when an account is saved.
    screens.AddObject("start", shell->startScreen.Get());
    // The account entries belong to the settings screen: drawn just above it.
    if (auto* entries = shell->accountEntries.Get())
        for (size_t i = 0; i < root.childCount(); ++i)
            if (root.GetChild(i)->name() == "settings") {
                // Right after the settings screen, from either side of it.
                entries->SetSiblingIndex(entries->siblingIndex() > i ? i + 1 : i);
                break;
            }
    // The camera's and the walkthrough's animators, which the navigation triggers.
    shell->anm_cam = Handle<engine::Animator>(scene.CreateObject("anm_cam").AddComponent<engine::Animator>(
        Parameters({"find", "unfind", "clan", "unclan", "lottery", "unlottery"}, {"isfind"})));
    shell->anm_tutorialManager = Handle<engine::Animator>(
        scene.CreateObject("anm_tutorialManager").AddComponent<engine::Animator>(Parameters({"0", "9"})));
    auto& music = shellObject.AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    music.SetPlayOnAwake(false);
    shell->menuMusic = Handle<engine::AudioSource>(music);

    if (auto* finding = menu::FindingScreen::instance;
        finding && menu::LobbyChat::instance && menu::CFind_PlaygroundHandler::instance) {
        findingWidgets.ApplyTo(*finding, *menu::LobbyChat::instance,
                               *menu::CFind_PlaygroundHandler::instance);
        // The shell's search screen is the finding screen itself.
        screens.AddObject("an_FindV2", finding->root.Get());
    }
    if (auto* handOff = menu::MatchHandOff::instance)
        reconnectWidgets.ApplyTo(*handOff);
    auto& link = scene.CreateObject("MenuSvLink").AddComponent<net::CMenuSvLink>();
    seams.Connect(link);

    // The list rows' buttons reach the menu server through this scene's link.
    auto& rows = shellObject.AddComponent<menu::MenuRowTarget>();
    rows.link = Handle<net::CMenuSvLink>(link);
    rows.shell = seams.shell;
    root.AddComponent<morvik::ui::CTempButts>().menu = Handle<morvik::ui::RowButtonTarget>(rows);
}

} // namespace morvik::scenes
