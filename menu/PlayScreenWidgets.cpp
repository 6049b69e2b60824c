/*
 * Binds the play screen's parts by layout path, then connects them to the running menu.
 * BindPlayScreen only collects pointers and pools; ApplyTo registers the screen, fills the party
 * handler's fields and wires the buttons. LoadPlayScreen stops after the binding, so the handler
 * can't draw on this screen until ApplyTo has run. Buttons that leave the screen go to the shell,
 * while tabs, invitations and play go through the party handler.
 */
#include "menu/PlayScreenWidgets.h"

#include "engine/ui/ScreenLoad.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuScreens.h"
#include "menu/PlayPartyHandler.h"
#include "ui/ScreenAnimations.h"

#include <functional>
#include <utility>

namespace morvik::menu {

namespace {

constexpr std::string_view kBody = "main/playObj/";
constexpr std::string_view kPages = "main/playObj/Pages/";

// Two string views can't be joined with +, so both become strings first: At(kBody, "butt_play")
// gives "main/playObj/butt_play".
std::string At(std::string_view base, std::string_view path) {
    return std::string(base) + std::string(path);
}

template <typename T>
engine::Handle<T> HandleOf(T* part) {
    // A handle is made from a reference, and a null pointer must not be dereferenced, so a missing
    // part becomes an empty handle, which the party handler checks for before use.
    return part ? engine::Handle<T>(*part) : engine::Handle<T>{};
}

} // namespace

PlayScreenWidgets BindPlayScreen(engine::ui::LayoutBinder& binder) {
    morvik::ui::AttachScreenAnimations(binder);
    PlayScreenWidgets w;
    w.manager = binder.root().GetComponent<morvik::ui::UIAnimationManager>();
    if (!w.manager)
        binder.Fail("", "has no animations");
    w.main = binder.Bind<engine::GameObject>("main");
    w.txt_title = binder.Bind<engine::ui::Text>(At(kBody, "txt_title"));
    w.butt_back = binder.Bind<engine::ui::Button>(At(kBody, "butt_back"));
    w.tab_description = binder.Bind<engine::ui::Button>(At(kBody, "Tabs/tab_description"));
    w.tab_roles = binder.Bind<engine::ui::Button>(At(kBody, "Tabs/tab_roles"));
    w.tab_party = binder.Bind<engine::ui::Button>(At(kBody, "Tabs/tab_party"));
    w.txt_description = binder.Bind<engine::ui::Text>(At(kPages, "Description/txt_description"));
    w.img_logo = binder.Bind<engine::ui::Image>(At(kPages, "Description/img_logo"));
    // The pool's path names the template row itself, not the container around it.
    w.chips = binder.Pool(At(kPages, "Roles/Chips/chip_role"));
    w.members = binder.Pool(At(kPages, "Party/Members/row_member"));
    w.host = binder.Bind<engine::GameObject>(At(kPages, "Party/Host"));
    w.guest = binder.Bind<engine::GameObject>(At(kPages, "Party/Guest"));
    // This button and butt_mode lie under Party/Host, so they disappear with that panel when the
    // player is a guest.
    w.butt_invite = binder.Bind<engine::ui::Button>(At(kPages, "Party/Host/butt_invite"));
    w.butt_mode = binder.Bind<engine::ui::Button>(At(kPages, "Party/Host/butt_mode"));
    // Lies beside the two panels, not inside one, so host and guest can both leave.
    w.butt_leave = binder.Bind<engine::ui::Button>(At(kPages, "Party/butt_leave"));
    w.friends = binder.Pool(At(kPages, "FriendList/Friends/row_friend"));
    w.txt_noFriend = binder.Bind<engine::GameObject>(At(kPages, "FriendList/txt_noFriend"));
    w.butt_friendBack = binder.Bind<engine::ui::Button>(At(kPages, "FriendList/butt_friendBack"));
    w.butt_play = binder.Bind<engine::ui::Button>(At(kBody, "butt_play"));
    return w;
}

void PlayScreenWidgets::ApplyTo(CMenuUIHandle& shell, MenuScreens& screens, PlayPartyHandler& party) const {
    // Registered under the same constant that the handler's ShowPage uses; a different name here
    // would break the page changes.
    screens.Add(std::string(PlayPartyHandler::kScreen), manager, main);
    screens.Close(PlayPartyHandler::kScreen);
    party.txt_playTitle = HandleOf(txt_title);
    party.txt_playDescription = HandleOf(txt_description);
    party.img_playLogo = HandleOf(img_logo);
    // ApplyTo is const, so the pools are copied into the handler and this struct keeps its own.
    party.rolePool = chips;
    party.partyObject = members;
    party.friendPool = friends;
    party.hostObject = HandleOf(host);
    party.guestObject = HandleOf(guest);
    party.obj_noFriend = HandleOf(txt_noFriend);
    // The actions hold the shell and the handler by reference, so both must still exist whenever a
    // button is clicked.
    const std::pair<engine::ui::Button*, std::function<void()>> wires[] = {
        {butt_back, [&shell] { shell.BackUp(); }},
        {butt_leave, [&shell] { shell.OnButtons("play_back"); }},
        {butt_mode, [&shell] { shell.OnButtons("modeselection"); }},
        {tab_description, [&party] { party.Tab_SenarioDescription(); }},
        {tab_roles, [&party] { party.Tab_Roles(); }},
        {tab_party, [&party] { party.Tab_CreateParty(); }},
        {butt_invite, [&party] { party.InviteFriend(); }},
        {butt_friendBack, [&party] { party.InviteFriendBack(); }},
        {butt_play, [&party] { party.Play(); }},
    };
    // Missing buttons are skipped. The party handler is the listener's owner for all of them,
    // including those whose action only calls the shell.
    for (const auto& [button, action] : wires)
        if (button)
            button->onClick.AddListener(party, action);
}

PlayScreenWidgets LoadPlayScreen(engine::GameObject& parent) {
    return engine::ui::LoadScreen<PlayScreenWidgets>(kPlayScreen, parent, BindPlayScreen).widgets;
}

} // namespace morvik::menu
