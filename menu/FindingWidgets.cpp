/*
 * Turns the two layout files into live screens in two steps. The Bind functions look widgets up by
 * path into plain pointers, and ApplyTo then wraps those in handles, adds the components the
 * layout can't carry and connects the buttons. The Load functions do the first step only, so the
 * caller still has to call ApplyTo, and once per loaded tree: a second call would add the
 * components and listeners again. A null widget passes through as an empty handle or skips its
 * wiring.
 */
#include "menu/FindingWidgets.h"

#include "engine/Handle.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/ScreenLoad.h"
#include "menu/CFind_Player.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/CFind_TargetImage.h"
#include "menu/CMenuUIHandle.h"
#include "menu/FindingScreen.h"
#include "menu/LobbyChat.h"
#include "menu/MatchHandOff.h"
#include "menu/PlaygroundTapArea.h"

#include <string>

namespace morvik::menu {

using engine::GameObject;
using engine::Handle;
using engine::ui::Image;
using engine::ui::Text;

namespace {

// The object and its image share one path because the image is a component on that same object;
// the group and the name lie below it.
AvatarWidgets BindAvatar(engine::ui::LayoutBinder& binder, const std::string& path) {
    AvatarWidgets w;
    w.object = binder.Bind<GameObject>(path);
    w.image = binder.Bind<Image>(path);
    w.cg = binder.Bind<engine::ui::CanvasGroup>(path + "/cg");
    w.username = binder.Bind<Text>(path + "/cg/username");
    return w;
}

// Gives an empty handle when the object didn't bind, which ApplyTo tests before it adds a player
// to the playground.
Handle<CFind_Player> MakeAvatar(const AvatarWidgets& w) {
    if (!w.object)
        return {};
    auto& player = w.object->AddComponent<CFind_Player>();
    player.image = Handle<Image>(w.image);
    player.cg = Handle<engine::ui::CanvasGroup>(w.cg);
    player.username = Handle<Text>(w.username);
    // Hidden until a roster shows it.
    if (w.image)
        w.image->SetColor({1, 1, 1, 0});
    return Handle<CFind_Player>(player);
}

} // namespace

FindingWidgets BindFinding(engine::ui::LayoutBinder& binder) {
    FindingWidgets w;
    // Names count from 0, so the 12 markers are Markers/obj_ON_0 to Markers/obj_ON_11. The array
    // sizes here set how many paths are asked for, and the layout has to match them.
    for (size_t i = 0; i < w.obj_ON.size(); ++i)
        w.obj_ON[i] = binder.Bind<GameObject>("Markers/obj_ON_" + std::to_string(i));
    for (size_t i = 0; i < w.obj_lobbyGems.size(); ++i)
        w.obj_lobbyGems[i] = binder.Bind<GameObject>("Places/obj_lobbyGems_" + std::to_string(i));
    for (size_t i = 0; i < w.slots.size(); ++i) {
        // The slot's own path is the prefix for its three children, for example
        // Slots/slot_3/txt_username.
        const std::string slot = "Slots/slot_" + std::to_string(i);
        w.slots[i] = {binder.Bind<GameObject>(slot), binder.Bind<Text>(slot + "/txt_username"),
                      binder.Bind<Image>(slot + "/img_logo"), binder.Bind<GameObject>(slot + "/obj_vip")};
    }
    w.txt_findingText = binder.Bind<Text>("txt_findingText");
    w.txt_lobbyChat = binder.Bind<Text>("txt_lobbyChat");
    w.if_lobbyChat = binder.Bind<engine::ui::InputField>("if_lobbyChat");
    w.b_sendChat = binder.Bind<engine::ui::Button>("b_sendChat");
    w.b_lobbyButton = binder.Bind<engine::ui::Button>("b_lobbyButton");
    w.txt_lobbyButton = binder.Bind<Text>("b_lobbyButton/txt_lobbyButton");
    w.b_back = binder.Bind<engine::ui::Button>("b_back");
    w.playground = binder.Bind<engine::ui::RectTransform>("Playground");
    w.me = BindAvatar(binder, "Playground/me");
    for (size_t i = 0; i < w.players.size(); ++i)
        w.players[i] = BindAvatar(binder, "Playground/player_" + std::to_string(i));
    w.target = binder.Bind<GameObject>("Playground/target");
    return w;
}

void FindingWidgets::ApplyTo(FindingScreen& finding, LobbyChat& chat, CFind_PlaygroundHandler& ground) const {
    finding.root = Handle<GameObject>(root);
    for (size_t i = 0; i < obj_ON.size(); ++i)
        finding.obj_ON[i] = Handle<GameObject>(obj_ON[i]);
    for (size_t i = 0; i < obj_lobbyGems.size(); ++i)
        finding.obj_lobbyGems[i] = Handle<GameObject>(obj_lobbyGems[i]);
    // Both arrays hold 12 slots; the loop runs over the widgets' size and indexes the screen's
    // array with it, so the two sizes must change together. The same holds for the markers and the
    // places.
    for (size_t i = 0; i < slots.size(); ++i)
        finding.slots[i] = {Handle<GameObject>(slots[i].obj), Handle<Text>(slots[i].txt_username),
                            Handle<Image>(slots[i].img_logo), Handle<GameObject>(slots[i].obj_vip)};
    finding.txt_findingText = Handle<Text>(txt_findingText);
    finding.txt_lobbyButton = Handle<Text>(txt_lobbyButton);
    if (b_lobbyButton) {
        // The image sits on the button's own object; it is the one OnLobbyButton tints after a
        // vote. The callback keeps a plain reference to the screen, so it must not run once the
        // screen is gone.
        finding.img_lobbyButton = Handle<Image>(b_lobbyButton->gameObject().GetComponent<Image>());
        b_lobbyButton->onClick.AddListener(finding, [&finding] { finding.OnLobbyButton(); });
    }
    // The shell is looked up at the click, not here, so it needn't exist yet while the widgets are
    // being wired.
    if (b_back)
        b_back->onClick.AddListener(finding, [] {
            if (auto* shell = CMenuUIHandle::MenuUIHandle)
                shell->OnButtons("findingback");
        });
    chat.txt_lobbyChat = Handle<Text>(txt_lobbyChat);
    chat.if_lobbyChat = Handle<engine::ui::InputField>(if_lobbyChat);
    if (b_sendChat)
        b_sendChat->onClick.AddListener(chat, [&chat] { chat.SendLobbyChat(); });
    // Submitting the field takes the same path as the send button. The submitted text is ignored
    // because SendLobbyChat reads the field itself.
    if (if_lobbyChat)
        if_lobbyChat->onSubmit.AddListener(chat, [&chat](const std::string&) { chat.SendLobbyChat(); });

    ground.me = MakeAvatar(me);
    // Avatars that failed to bind are left out, so an index in ground.players is not always the
    // layout's number: without player_3, player_4 lands at index 3.
    for (const auto& avatar : players)
        if (auto made = MakeAvatar(avatar); made.Get())
            ground.players.push_back(made);
    if (target)
        ground.target = Handle<CFind_TargetImage>(target->AddComponent<CFind_TargetImage>());
    if (playground) {
        ground.rect = Handle<engine::ui::RectTransform>(playground);
        // Taps on the ground reach the playground through a component on the ground's own object.
        playground->gameObject().AddComponent<PlaygroundTapArea>().playground =
            Handle<CFind_PlaygroundHandler>(ground);
        // Read once, so the ground's size must be settled by now; nothing here follows a later
        // resize. A height of 600 gives a Y pair of 0 and 600, while the Z pair runs downwards
        // from 1 to 0.
        const float height = playground->rect().height;
        ground.minMaxY = {0, height};
        ground.minMaxZ = {1, 0};
    }
}

ReconnectWidgets BindReconnect(engine::ui::LayoutBinder& binder) {
    // The count-down label is a child of the offer's object, so hiding the offer hides the label
    // too.
    return {binder.Bind<GameObject>("obj_Reconnect"),
            binder.Bind<Text>("obj_Reconnect/txt_reconnectCountDown")};
}

void ReconnectWidgets::ApplyTo(MatchHandOff& handOff) const {
    handOff.obj_Reconnect = Handle<GameObject>(obj_Reconnect);
    handOff.txt_reconnectCountDown = Handle<Text>(txt_reconnectCountDown);
}

FindingWidgets LoadFinding(GameObject& parent) {
    auto loaded = engine::ui::LoadScreen<FindingWidgets>(kFindingScreen, parent, BindFinding);
    // The root is the loaded tree's own object, not a bound path. If it stays null,
    // FindingScreen::Open returns early and the screen never shows.
    if (loaded.tree)
        loaded.widgets.root = &loaded.tree->gameObject();
    return loaded.widgets;
}

ReconnectWidgets LoadReconnect(GameObject& parent) {
    return engine::ui::LoadScreen<ReconnectWidgets>(kReconnectScreen, parent, BindReconnect).widgets;
}

} // namespace morvik::menu
