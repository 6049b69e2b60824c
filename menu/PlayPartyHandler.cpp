/*
 * Keeps the game modes, the chosen mode and the party room's state, and redraws the matching
 * widgets whenever one of them changes. A mode list fills the cache and the cards; SetupParty
 * picks from that cache, shows the choice and asks the shell to navigate to the play screen.
 * Member lists and host messages set lobbyStatus, which decides which panel is visible and whether
 * a chosen mode is announced to the server. Row components are added the first time a pooled row
 * is used and found again afterwards.
 */
#include "menu/PlayPartyHandler.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "menu/CMenuUIHandle.h"
#include "menu/C_GameModeObject.h"
#include "menu/C_LobbyPlayer.h"
#include "menu/MenuScreens.h"
#include "menu/MenuSingleton.h"
#include "net/CMenuSvLink.h"
#include "startup/CAssetsHandler.h"
#include "ui/ShowPicture.h"

#include <algorithm>
#include <cctype>

namespace morvik::menu {

void PlayPartyHandler::Awake() {
    ClaimSingleton(this, instance, "PlayPartyHandler");
}

void PlayPartyHandler::OnDestroy() {
    ReleaseSingleton(this, instance);
}

namespace {

// The loaded picture of a cached mode with the same address, if any.
startup::SharedSprite Loaded(const std::vector<GameMode>& cached, const std::string& url, bool banner) {
    // Modes without an address would otherwise compare equal and could take over each other's
    // picture.
    if (url.empty())
        return nullptr;
    for (const GameMode& mode : cached) {
        const auto& file = banner ? mode.bannerFile : mode.logoFile;
        const auto& sprite = banner ? mode.banner : mode.logo;
        // A cached mode with the right address but no sprite yet is passed over, and the search
        // goes on to the next one.
        if (sprite && file.url == url)
            return sprite;
    }
    return nullptr;
}

} // namespace

void PlayPartyHandler::RecieveGameModes(std::string json) {
    auto parsed = ParseGameModes(json);
    // Returns before anything is touched, so a list that can't be parsed leaves the present cards
    // and cache standing.
    if (!parsed) {
        engine::Log::Error("PlayPartyHandler: " + parsed.error());
        return;
    }
    std::vector<GameMode> modes = std::move(parsed).value();
    for (GameMode& mode : modes) {
        // This has to happen before cachedGameModes is replaced below, because the old cache is
        // where the loaded pictures come from.
        if (!mode.banner)
            mode.banner = Loaded(cachedGameModes, mode.bannerFile.url, true);
        if (!mode.logo)
            mode.logo = Loaded(cachedGameModes, mode.logoFile.url, false);
    }
    const auto rows = cardPool.Show(modes.size());
    cachedGameModeObjects.clear();
    // Copied, not moved, since the loop below still reads modes[i]. The cache is in place before
    // any card is set up, so a card reporting its pictures finds its mode there.
    cachedGameModes = modes;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* card = rows[i]->GetComponent<C_GameModeObject>();
        // Only a row without the component is bound and given the callback, so a reused card
        // doesn't get them a second time.
        if (!card) {
            card = &rows[i]->AddComponent<C_GameModeObject>();
            card->BindParts();
            card->onPictures = [this](const GameMode& loaded) { KeepPictures(loaded); };
        }
        cachedGameModeObjects.emplace_back(*card);
        card->SetupGameMode(modes[i]);
    }
}

// Matches by id, so pictures that arrive for a mode no longer in the list change nothing.
void PlayPartyHandler::KeepPictures(const GameMode& loaded) {
    // A picture that failed to load leaves what the cache has.
    for (GameMode& mode : cachedGameModes)
        if (mode.id == loaded.id) {
            if (loaded.banner)
                mode.banner = loaded.banner;
            if (loaded.logo)
                mode.logo = loaded.logo;
        }
}

// A given mode wins over roomID. With no mode and an empty roomID both branches are skipped: the
// current mode is shown again and the play screen opens.
void PlayPartyHandler::SetupParty(const GameMode* mode, const std::string& roomID) {
    if (mode) {
        curretnGameMode = *mode;
        // Only a host tells the room at once. One alone has no room yet, and Tab_CreateParty sends
        // the key when it makes one.
        if (lobbyStatus == LobbyStatus::Host)
            if (auto* shell = CMenuUIHandle::MenuUIHandle; shell && shell->link.Get())
                shell->link->SetRoomGameMode(mode->textID);
    } else if (!roomID.empty()) {
        // The host chose it; one alone keeps the mode it has.
        if (lobbyStatus != LobbyStatus::Guest)
            return;
        const auto found = std::find_if(cachedGameModes.begin(), cachedGameModes.end(),
                                        [&](const GameMode& m) { return m.textID == roomID; });
        // An unknown key or the mode already chosen returns before the navigation, so a repeated
        // message doesn't send the guest back to the start of the play screen.
        if (found == cachedGameModes.end() || (curretnGameMode && curretnGameMode->textID == roomID))
            return;
        curretnGameMode = *found;
    }
    ShowCurrentMode();
    if (auto* shell = CMenuUIHandle::MenuUIHandle)
        shell->OnButtons("play");
}

void PlayPartyHandler::SetupParty(std::string partyMode, std::string room) {
    // An empty partyMode matches nothing, not even a mode whose textID is empty, and so becomes a
    // null mode. The pointer passed on leads into the cache and is used only during the call,
    // which copies the mode.
    const auto found = std::find_if(cachedGameModes.begin(), cachedGameModes.end(), [&](const GameMode& m) {
        return !partyMode.empty() && m.textID == partyMode;
    });
    SetupParty(found == cachedGameModes.end() ? nullptr : &*found, room);
}

void PlayPartyHandler::PlayerJoined(int32_t memberCount, std::vector<PartyMember> list) {
    count = memberCount;
    members = std::move(list);
    ShowMembers();
    const auto* shell = CMenuUIHandle::MenuUIHandle;
    if (!shell)
        return;
    for (const PartyMember& member : members) {
        std::string name = member.name;
        // Only the member's name is lowered, "Anna" to "anna", so a match needs myusername to be
        // in lower case already. The lambda takes unsigned char because std::tolower is undefined
        // for negative values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (name == shell->myusername) {
            // State 1 makes the player host, any other value guest. If no record carries the
            // player's name, the status stays as it was.
            HostToggle(member.state == 1);
            return;
        }
    }
}

void PlayPartyHandler::ShowMembers() {
    const auto rows = partyObject.Show(members.size());
    cachedLobbyPlayers.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = rows[i]->GetComponent<C_LobbyPlayer>();
        if (!row) {
            row = &rows[i]->AddComponent<C_LobbyPlayer>();
            row->BindParts();
        }
        cachedLobbyPlayers.emplace_back(*row);
        row->Setup(members[i]);
    }
}

void PlayPartyHandler::HostToggle(bool host) {
    isHost = host;
    lobbyStatus = host ? LobbyStatus::Host : LobbyStatus::Guest;
    ShowPanel();
}

void PlayPartyHandler::SetAlone() {
    lobbyStatus = LobbyStatus::Alone;
    isHost = false;
    members.clear();
    // Runs after the clear, so the pool is asked for zero rows and the handles to the old ones are
    // dropped.
    ShowMembers();
    ShowPanel();
}

void PlayPartyHandler::ShowPanel() {
    // Alone counts with Host here, so the host panel shows before a room exists.
    const bool guest = lobbyStatus == LobbyStatus::Guest;
    if (auto* o = hostObject.Get())
        o->SetActive(!guest);
    if (auto* o = guestObject.Get())
        o->SetActive(guest);
}

void PlayPartyHandler::ShowCurrentMode() {
    if (!curretnGameMode)
        return;
    SetupGameModeRoles(*curretnGameMode);
    if (auto* t = txt_playTitle.Get())
        t->SetText(curretnGameMode->title);
    if (auto* t = txt_playDescription.Get())
        t->SetText(curretnGameMode->longDescription);
    if (auto* l = img_playLogo.Get()) {
        ui::ShowPicture(*l, curretnGameMode->logo.get());
        // A mode without a logo hides the image, so no earlier mode's logo stays visible.
        l->gameObject().SetActive(curretnGameMode->logo != nullptr);
    }
}

void PlayPartyHandler::SetupGameModeRoles(const GameMode& mode) {
    // The pool makes as many chips as the mode has labels, so no label goes without one.
    const auto chips = rolePool.Show(mode.roles.size());
    gameModeRoleObjects.clear();
    for (size_t i = 0; i < chips.size() && i < mode.roles.size(); ++i) {
        auto* chip = chips[i]->GetComponent<C_GameModeRoleObject>();
        if (!chip) {
            chip = &chips[i]->AddComponent<C_GameModeRoleObject>();
            chip->BindParts();
        }
        gameModeRoleObjects.emplace_back(*chip);
        chip->Setup(mode.roles[i], roleLookup ? roleLookup(mode.roles[i]) : RoleChip{});
    }
}

void PlayPartyHandler::ShowPage(Page page) {
    if (auto* shell = CMenuUIHandle::MenuUIHandle)
        if (auto* screens = shell->screens.Get())
            screens->Extra(kScreen, static_cast<int>(page));
}

void PlayPartyHandler::Tab_SenarioDescription() {
    ShowPage(Page::Description);
}

void PlayPartyHandler::Tab_Roles() {
    ShowPage(Page::Roles);
}

void PlayPartyHandler::Tab_CreateParty() {
    ShowPage(Page::Party);
    auto* shell = CMenuUIHandle::MenuUIHandle;
    if (lobbyStatus != LobbyStatus::Alone || !shell)
        return;
    shell->OnButtons("lobby");
    // Follows the "lobby" navigation, whose last step sends MakeRoom. The key is empty if no mode
    // has been chosen.
    if (auto* link = shell->link.Get())
        link->SetRoomGameMode(CurrentModeKey());
}

void PlayPartyHandler::InviteFriend() {
    ShowPage(Page::FriendList);
    if (auto* shell = CMenuUIHandle::MenuUIHandle)
        shell->OnButtons("lobby_addFriend");
}

void PlayPartyHandler::InviteFriendBack() {
    ShowPage(Page::Party);
    if (auto* shell = CMenuUIHandle::MenuUIHandle)
        shell->OnButtons("lobby_addFriend_back");
}

void PlayPartyHandler::Play() {
    if (auto* shell = CMenuUIHandle::MenuUIHandle)
        shell->OnButtons("play02");
}

void PlayPartyHandler::ShowInviteList(const std::vector<FriendItem>& friends) {
    const auto rows = friendPool.Show(friends.size());
    // Rows new to the pool get their button once; reused ones keep it.
    for (size_t i = m_wiredFriendRows; i < rows.size(); ++i)
        if (auto* button = rows[i]->GetComponent<engine::ui::Button>())
            button->onClick.AddListener(*this, [this, row = rows[i]] { FriendInvite(*row); });
    // The mark never goes down. Lists of 3, 2 and 5 friends wire rows 0 to 2, then none, then 3
    // and 4, so one click never invites twice.
    m_wiredFriendRows = std::max(m_wiredFriendRows, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const FriendItem& item = friends[i];
        if (auto* name = rows[i]->Find("Name"))
            if (auto* t = name->GetComponent<engine::ui::Text>()) {
                // Names come from other players, so markup in them is shown as typed.
                t->SetRichText(false);
                t->SetText(item.name);
            }
        if (auto* logo = rows[i]->Find("img_logo"))
            if (auto* image = logo->GetComponent<engine::ui::Image>())
                if (const auto* assets = startup::CAssetsHandler::Assets)
                    ui::ShowPicture(*image, assets->GetLogo(item.logo));
    }
    if (auto* note = obj_noFriend.Get())
        note->SetActive(friends.empty());
}

// Reads the name from the row when it is clicked, so a row reused for another friend invites the
// one it shows now.
void PlayPartyHandler::FriendInvite(engine::GameObject& row) {
    const auto* name = row.Find("Name");
    const auto* text = name ? name->GetComponent<engine::ui::Text>() : nullptr;
    auto* shell = CMenuUIHandle::MenuUIHandle;
    if (!text || text->text().empty() || !shell)
        return;
    shell->Waiting(true);
    if (auto* link = shell->link.Get())
        link->Invite(text->text());
    shell->OnButtons("backlobby");
    shell->addingfriend = false;
    ++invcount;
}

} // namespace morvik::menu
