/*
 * Paints the waiting room into scene handles, each tested before use because the scene may lack
 * it. Open starts a fresh visit by dropping the old vote and chat. After that, PlayerFound and
 * SetUpLobbyUsers switch their whole set of objects on or off from the numbers given, so a shorter
 * list also hides what a longer one showed. The vote button keeps its own flag here and reaches
 * the server through the shell's link.
 */
#include "menu/FindingScreen.h"

#include "menu/CMenuUIHandle.h"
#include "menu/LobbyChat.h"
#include "menu/MenuSingleton.h"
#include "net/CMenuSvLink.h"
#include "startup/CAssetsHandler.h"
#include "ui/ShowPicture.h"

#include <algorithm>

namespace morvik::menu {

void FindingScreen::Awake() {
    ClaimSingleton(this, instance, "FindingScreen");
}

void FindingScreen::OnDestroy() {
    ReleaseSingleton(this, instance);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

void SetPlainText(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (auto* t = text.Get()) {
        t->SetRichText(false);
        t->SetText(std::move(value));
    }
}

// Logo 85 is looked up as -1, any other number as itself: 85 asks for GetLogo(-1), 7 for
// GetLogo(7). Null until the assets exist.
const engine::Sprite* LogoSprite(int32_t logo) {
    const auto* assets = startup::CAssetsHandler::Assets;
    if (!assets)
        return nullptr;
    return assets->GetLogo(logo == FindingScreen::kDefaultLogo ? -1 : logo);
}

} // namespace

void FindingScreen::Open() {
    // Opening a screen that already shows changes nothing, so the vote and the chat lines survive
    // a repeated call.
    if (auto* r = root.Get(); !r || r->activeSelf())
        return;
    SetShown(root, true);
    isLobbyVoted = false;
    if (auto* image = img_lobbyButton.Get())
        image->SetColor({1, 1, 1, 1});
    if (auto* chat = LobbyChat::instance)
        chat->Clear();
}

void FindingScreen::Close() {
    SetShown(root, false);
}

void FindingScreen::PlayerFound(int32_t n) {
    // Clamped before the cast, since -1 as size_t would be huge and light every marker. 3 lights
    // markers 0 to 2; 15 lights all 12, and i_found then holds 12.
    const auto lit = static_cast<size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(kMarkers)));
    // Markers are always the first n, so going down darkens the ones past n.
    for (size_t i = 0; i < kMarkers; ++i)
        SetShown(obj_ON[i], i < lit);
    i_found = static_cast<int32_t>(lit);
}

void FindingScreen::SetUpLobbyUsers(const LobbyUsers& users) {
    // The names set the count; the other lists may be shorter, so each is tested before it is
    // indexed. With 14 names, 14 place markers show but only the 12 slots are filled.
    const size_t count = users.usernames.size();
    for (size_t i = 0; i < kPlaces; ++i)
        SetShown(obj_lobbyGems[i], i < count);
    for (size_t i = 0; i < kSlots; ++i) {
        const LobbySlot& slot = slots[i];
        const bool used = i < count;
        SetShown(slot.obj, used);
        if (!used)
            continue;
        if (auto* o = slot.obj.Get(); o && i < users.ids.size())
            o->SetName(std::to_string(users.ids[i]));
        SetPlainText(slot.txt_username, users.usernames[i]);
        if (auto* logo = slot.img_logo.Get(); logo && i < users.logoIDs.size())
            ui::ShowPicture(*logo, LogoSprite(users.logoIDs[i]));
        SetShown(slot.obj_vip, i < users.vip.size() && users.vip[i] == 1);
    }
}

void FindingScreen::SetFindingText(std::string text) {
    SetPlainText(txt_findingText, std::move(text));
}

void FindingScreen::SetLobbyButton(std::string text) {
    SetPlainText(txt_lobbyButton, std::move(text));
}

void FindingScreen::OnLobbyButton() {
    auto* shell = CMenuUIHandle::MenuUIHandle;
    if (!shell || shell->isLoadingGameScene)
        return;
    // The flag and tint flip at once, without waiting for an answer; the link gets the same call
    // for a vote and for taking it back.
    isLobbyVoted = !isLobbyVoted;
    if (auto* image = img_lobbyButton.Get())
        image->SetColor(isLobbyVoted ? kVotedTint : engine::Color{1, 1, 1, 1});
    if (auto* link = shell->link.Get())
        link->VoteForStart();
}

} // namespace morvik::menu
