#pragma once
// CFind_PlaygroundHandler: the waiting room where the found players walk about.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

struct PlaygroundPlayer {
    std::string username;
    int32_t id = 0;
    int32_t charID = 0;
    std::pair<int32_t, int32_t> pos;
    std::string medalsJson;
};
struct PlaygroundWalk {
    int32_t id = 0;
    std::pair<float, float> dest;
};

class CFind_PlaygroundHandler final : public engine::Component {
public:
    static inline CFind_PlaygroundHandler* instance = nullptr;

    std::vector<PlaygroundPlayer> players;
    std::optional<PlaygroundWalk> lastWalk;

    void SetupPlayers(std::vector<PlaygroundPlayer> list) { players = std::move(list); }
    void MoveClientTo(int32_t id, std::pair<float, float> dest) { lastWalk = PlaygroundWalk{id, dest}; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
