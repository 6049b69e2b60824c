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
    static inline PlayPartyHandler* instance = nullptr;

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
    void HostToggle(bool host) { isHost = host; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
