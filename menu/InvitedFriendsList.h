#pragma once
// InvitedFriendsList: the friends the player invited, as the server lists them.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

class InvitedFriendsList final : public engine::Component {
public:
    static inline InvitedFriendsList* instance = nullptr;

    std::string listJson;

    void SetupList(std::string json) { listJson = std::move(json); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
