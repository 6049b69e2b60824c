#include "menu/PlayPartyHandler.h"

#include "engine/Log.h"
#include "menu/CMenuUIHandle.h"
#include "menu/C_GameModeObject.h"
#include "menu/MenuSingleton.h"
#include "net/CMenuSvLink.h"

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
    if (url.empty())
        return nullptr;
    for (const GameMode& mode : cached) {
        const auto& file = banner ? mode.bannerFile : mode.logoFile;
        const auto& sprite = banner ? mode.banner : mode.logo;
        if (sprite && file.url == url)
            return sprite;
    }
    return nullptr;
}

} // namespace

void PlayPartyHandler::RecieveGameModes(std::string json) {
    auto parsed = ParseGameModes(json);
    if (!parsed) {
        engine::Log::Error("PlayPartyHandler: " + parsed.error());
        return;
    }
    std::vector<GameMode> modes = std::move(parsed).value();
    for (GameMode& mode : modes) {
        if (!mode.banner)
            mode.banner = Loaded(cachedGameModes, mode.bannerFile.url, true);
        if (!mode.logo)
            mode.logo = Loaded(cachedGameModes, mode.logoFile.url, false);
    }
    const auto rows = cardPool.Show(modes.size());
    cachedGameModeObjects.clear();
    cachedGameModes = modes;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* card = rows[i]->GetComponent<C_GameModeObject>();
        if (!card) {
            card = &rows[i]->AddComponent<C_GameModeObject>();
            card->BindParts();
            card->onPictures = [this](const GameMode& loaded) { KeepPictures(loaded); };
        }
        cachedGameModeObjects.emplace_back(*card);
        card->SetupGameMode(modes[i]);
    }
}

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

void PlayPartyHandler::SetupParty(const GameMode* mode, const std::string& roomID) {
    if (mode) {
        curretnGameMode = *mode;
        if (lobbyStatus == LobbyStatus::Host)
            if (auto* shell = CMenuUIHandle::MenuUIHandle; shell && shell->link.Get())
                shell->link->SetRoomGameMode(mode->textID);
    } else if (!roomID.empty()) {
        // The host chose it; one alone keeps the mode it has.
        if (lobbyStatus != LobbyStatus::Guest)
            return;
        const auto found = std::find_if(cachedGameModes.begin(), cachedGameModes.end(),
                                        [&](const GameMode& m) { return m.textID == roomID; });
        if (found == cachedGameModes.end() || (curretnGameMode && curretnGameMode->textID == roomID))
            return;
        curretnGameMode = *found;
    }
    ShowCurrentMode();
    if (auto* shell = CMenuUIHandle::MenuUIHandle)
        shell->OnButtons("play");
}

void PlayPartyHandler::SetupParty(std::string partyMode, std::string room) {
    const auto found = std::find_if(cachedGameModes.begin(), cachedGameModes.end(), [&](const GameMode& m) {
        return !partyMode.empty() && m.textID == partyMode;
    });
    SetupParty(found == cachedGameModes.end() ? nullptr : &*found, room);
}

void PlayPartyHandler::PlayerJoined(int32_t memberCount, std::vector<PartyMember> list) {
    count = memberCount;
    members = std::move(list);
    const auto* shell = CMenuUIHandle::MenuUIHandle;
    if (!shell)
        return;
    for (const PartyMember& member : members) {
        std::string name = member.name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (name == shell->myusername) {
            HostToggle(member.state == 1);
            return;
        }
    }
}

void PlayPartyHandler::ShowCurrentMode() {
    if (!curretnGameMode)
        return;
    if (auto* t = txt_playTitle.Get())
        t->SetText(curretnGameMode->title);
    if (auto* t = txt_playDescription.Get())
        t->SetText(curretnGameMode->longDescription);
}

} // namespace morvik::menu
