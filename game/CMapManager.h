#pragma once
// CMapManager: the match's map as the game server chose it.

#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace morvik::game {

class CMapManager final : public engine::Component {
public:
    static inline CMapManager* MapManager = nullptr;

    int32_t mapId = -1;
    std::string mapJson;
    int32_t dayEvents = 0;
    int32_t animChecks = 0;

    void PrepareMap(int32_t id, std::string json) {
        mapId = id;
        mapJson = std::move(json);
    }
    void CueDayEvent() { ++dayEvents; }
    void MakeSureOfTheMap7Anims() { ++animChecks; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::game
