#pragma once
// PlayPartyHandler: the party room: game modes, its members and who hosts it.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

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

    LobbyStatus lobbyStatus = LobbyStatus::Alone;
    // The chosen mode's key, sent with a search.
    std::string currentModeKey;

    std::string gameModesJson;
    std::string mode, roomID;
    int32_t count = 0;
    std::vector<PartyMember> members;
    bool isHost = false;

    void RecieveGameModes(std::string json) { gameModesJson = std::move(json); }
    void SetupParty(std::string partyMode, std::string room) {
        mode = std::move(partyMode);
        roomID = std::move(room);
    }
    void PlayerJoined(int32_t memberCount, std::vector<PartyMember> list) {
        count = memberCount;
        members = std::move(list);
    }
    void HostToggle(bool host) {
        isHost = host;
        lobbyStatus = host ? LobbyStatus::Host : LobbyStatus::Guest;
    }
    // Out of a party room: the host panel, nobody else.
    void SetAlone() {
        lobbyStatus = LobbyStatus::Alone;
        isHost = false;
    }
    // The play screen shows the chosen mode again.
    void ShowCurrentMode() {}
    const std::string& CurrentModeKey() const { return currentModeKey; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
