#pragma once
// CameraTriggerHandler: the camera's trigger areas, one around each house, named by the slot number
// plus one. Each frame the area the camera's centre is in is entered, and the one it left is left, and
// the dragger told. Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "engine/world/WorldCamera.h"

#include <optional>
#include <string>
#include <vector>

namespace morvik::game {

class GameCameraDragger;

class CameraTriggerHandler final : public engine::Component {
public:
    struct Area {
        // The decimal slot number plus one.
        std::string name;
        engine::Vector2 centre;
        engine::Vector2 halfSize;
    };

    engine::Handle<engine::world::WorldCamera> cam;
    engine::Handle<GameCameraDragger> dragger;
    std::vector<Area> areas;

    // Compares the camera's place with the areas now; Update does it each frame.
    void Check();

protected:
    void Update() override { Check(); }

private:
    std::optional<size_t> m_inside;
};

} // namespace morvik::game
