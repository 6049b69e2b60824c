#pragma once
// PlayPartyHandler: the mode selection and the play screen: the mode cards built from the server's list
// (reused between lists, with their loaded pictures), the chosen mode, and the party room's status, its
// members and who hosts it.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "menu/GameMode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

class C_GameModeObject;

struct PartyMember {
    std::string name;
    int32_t logo = 0;
    int32_t state = 0;
    int32_t vip = 0;
};

class PlayPartyHandler final : public engine::Component {
public:
    enum class LobbyStatus { Alone = 0, Host = 1, Guest = 2 };

    static inline PlayPartyHandler* instance = nullptr;

    // Set by the scene: the card template's pool and the play screen's title and description.
    engine::ui::RowPool cardPool;
    engine::Handle<engine::ui::Text> txt_playTitle;
    engine::Handle<engine::ui::Text> txt_playDescription;

    std::vector<GameMode> cachedGameModes;
    std::vector<engine::Handle<C_GameModeObject>> cachedGameModeObjects;
    std::optional<GameMode> curretnGameMode;
    LobbyStatus lobbyStatus = LobbyStatus::Alone;
    bool isHost = false;
    int32_t count = 0;
    std::vector<PartyMember> members;

    // A new list: the cards are reused in order, extra ones made, surplus ones hidden; a mode without
    // pictures takes those of a cached mode with the same picture address. A bad list is logged.
    void RecieveGameModes(std::string json);
    // Chooses and shows a mode: the given one, or for a guest the room's mode by key.
    void SetupParty(const GameMode* mode, const std::string& roomID);
    void SetupParty(std::string partyMode, std::string room);
    // The room's members; the player's own record says whether it hosts.
    void PlayerJoined(int32_t memberCount, std::vector<PartyMember> list);
    void HostToggle(bool host) {
        isHost = host;
        lobbyStatus = host ? LobbyStatus::Host : LobbyStatus::Guest;
    }
    // Out of a party room: the host panel, nobody else.
    void SetAlone() {
        lobbyStatus = LobbyStatus::Alone;
        isHost = false;
    }
    // The play screen shows the chosen mode.
    void ShowCurrentMode();
    std::string CurrentModeKey() const { return curretnGameMode ? curretnGameMode->textID : std::string(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KeepPictures(const GameMode& loaded);
};

} // namespace morvik::menu
