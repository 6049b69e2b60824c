#pragma once
// WorldCamera: the orthographic camera the world is drawn through, under every canvas. It shows
// 2 * orthographicSize world units from the bottom of the screen to the top, centred on `position`,
// and as many across as the screen's aspect gives. The first live camera in the tree is the one drawn.
// Main thread only.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace morvik::engine::world {

class WorldCamera final : public Component {
public:
    float orthographicSize = 5;
    Vector3 position{0, 0, -10};
    Color backgroundColor{0, 0, 0, 1};

    // Width over height of the screen (1 while the screen has no size).
    static float aspect(Vector2 screen);
    float aspect() const;
    // Screen pixels a world unit covers.
    float PixelsPerUnit(Vector2 screen) const;
    // Screen space (top-left origin, y down) to world (y up), and back.
    Vector2 ScreenToWorld(Vector2 screenPoint, Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world, Vector2 screen) const;
    Vector2 ScreenToWorld(Vector2 screenPoint) const;
    Vector2 WorldToScreen(Vector3 world) const;

    // The first live camera of the loaded scenes; nullptr when none.
    static WorldCamera* Main();
};

} // namespace morvik::engine::world
