/*
 * Maps between screen pixels and world units, and finds the camera to draw through. Both mappings
 * use the scale from PixelsPerUnit and swap the direction of y; the overloads without a screen
 * size take the canvas's.
 */
#include "engine/world/WorldCamera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"

namespace morvik::engine::world {

float WorldCamera::aspect(Vector2 screen) {
    return screen.x > 0 && screen.y > 0 ? screen.x / screen.y : 1;
}

float WorldCamera::aspect() const {
    return aspect(ui::Canvas::screenSize());
}

float WorldCamera::PixelsPerUnit(Vector2 screen) const {
    // A screen 1080 high with size 5 shows 10 units, so 108 pixels each.
    return orthographicSize > 0 ? screen.y / (2 * orthographicSize) : 0;
}

Vector2 WorldCamera::ScreenToWorld(Vector2 point, Vector2 screen) const {
    float ppu = PixelsPerUnit(screen);
    // No scale to divide by, so the camera's centre is returned.
    if (ppu <= 0)
        return {position.x, position.y};
    // On 1920 x 1080 with the camera at 0, 0, point (1068, 432) gives (1, 1).
    return {position.x + (point.x - screen.x / 2) / ppu, position.y + (screen.y / 2 - point.y) / ppu};
}

Vector2 WorldCamera::WorldToScreen(Vector3 world, Vector2 screen) const {
    float ppu = PixelsPerUnit(screen);
    return {screen.x / 2 + (world.x - position.x) * ppu, screen.y / 2 - (world.y - position.y) * ppu};
}

Vector2 WorldCamera::ScreenToWorld(Vector2 point) const {
    return ScreenToWorld(point, ui::Canvas::screenSize());
}

Vector2 WorldCamera::WorldToScreen(Vector3 world) const {
    return WorldToScreen(world, ui::Canvas::screenSize());
}

namespace {

// Depth first, an object before its children. An inactive object hides its whole subtree, while a
// disabled camera is merely passed over and the children are still searched.
WorldCamera* FirstIn(const GameObject& object) {
    if (!object.activeInHierarchy())
        return nullptr;
    if (auto* camera = object.GetComponent<WorldCamera>(); camera && camera->isActiveAndEnabled())
        return camera;
    for (auto& child : object.children())
        if (auto* camera = FirstIn(*child))
            return camera;
    return nullptr;
}

WorldCamera* FirstIn(Scene& scene) {
    for (auto& root : scene.roots())
        if (auto* camera = FirstIn(*root))
            return camera;
    return nullptr;
}

} // namespace

WorldCamera* WorldCamera::Main() {
    if (!Engine::Exists())
        return nullptr;
    Engine& engine = Engine::Current();
    if (auto* camera = FirstIn(engine.activeScene()))
        return camera;
    // The surviving scene is searched only when the active one has no live camera.
    return FirstIn(engine.survivingScene());
}

} // namespace morvik::engine::world
