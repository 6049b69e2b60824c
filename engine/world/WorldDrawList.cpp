/*
 * Turns the live sprites into draw commands in screen pixels. Build adds the camera's background,
 * collects the sprites of both scenes in tree order, sorts them, then places and culls each one.
 * Commands are appended to the list, and their order is the painting order, so the background
 * comes first.
 */
#include "engine/world/WorldDrawList.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvik::engine::world {

namespace {

// World placement is worked out once per sprite, so sorting and drawing don't walk the ancestors
// again.
struct Placed {
    const SpriteRenderer* renderer;
    Vector3 position;
    Vector3 scale;
    size_t treeOrder;
};

void Collect(const GameObject& object, std::vector<Placed>& out) {
    if (!object.activeInHierarchy())
        return;
    if (auto* renderer = object.GetComponent<SpriteRenderer>();
        renderer && renderer->isActiveAndEnabled() && renderer->sprite) {
        auto* transform = object.GetComponent<Transform>();
        Vector3 position = transform ? transform->position() : Vector3{};
        Vector3 scale = transform ? transform->lossyScale() : Vector3::One();
        out.push_back({renderer, position, scale, out.size()});
    }
    for (auto& child : object.children())
        Collect(*child, out);
}

} // namespace

void WorldDrawList::Build(ui::DrawList& out) {
    Build(out, ui::Canvas::screenSize());
}

void WorldDrawList::Build(ui::DrawList& out, Vector2 screen) {
    const WorldCamera* camera = WorldCamera::Main();
    // Without a camera or a screen area not even the background is added.
    if (!camera || screen.x <= 0 || screen.y <= 0)
        return;
    auto& background = out.Add(ui::DrawKind::Rect);
    background.objectId = camera->gameObject().id();
    background.rect = {0, 0, screen.x, screen.y};
    background.color = camera->backgroundColor;

    std::vector<Placed> placed;
    // Main returned a camera, so the engine exists.
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.activeScene(), &engine.survivingScene()})
        for (auto& root : scene->roots())
            Collect(*root, placed);
    // Must be stable: sprites with equal sortingOrder and z keep the order Collect found them in.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.position.z > b.position.z;
    });

    const float ppu = camera->PixelsPerUnit(screen);
    for (const Placed& p : placed) {
        const SpriteRenderer& renderer = *p.renderer;
        // A size of 2 units at scale -1.5 and 108 pixels per unit is 324 pixels wide; the sign
        // only matters for flipping below.
        const float width = renderer.UnitWidth() * std::abs(p.scale.x) * ppu;
        const float height = renderer.UnitHeight() * std::abs(p.scale.y) * ppu;
        if (width <= 0 || height <= 0)
            continue;
        // A flip flag and a negative scale cancel each other out.
        const bool flipX = renderer.flipX != (p.scale.x < 0);
        const bool flipY = renderer.flipY != (p.scale.y < 0);
        Vector2 pivot = renderer.sprite->pivot();
        // The pivot mirrors with the picture, 0.25 becoming 0.75, so the same image point stays on
        // the position.
        if (flipX)
            pivot.x = 1 - pivot.x;
        if (flipY)
            pivot.y = 1 - pivot.y;
        Vector2 at = camera->WorldToScreen(p.position, screen);
        // pivot.y counts from the bottom but the screen from the top. With pivot.y 0, height 100
        // and at.y 500, the top is 400 and the bottom edge rests on 500.
        ui::Rect rect{at.x - pivot.x * width, at.y - (1 - pivot.y) * height, width, height};
        if (rect.x > screen.x || rect.y > screen.y || rect.x + width < 0 || rect.y + height < 0)
            continue;
        auto& command = out.Add(ui::DrawKind::Image);
        command.objectId = renderer.gameObject().id();
        command.rect = rect;
        // This pivot is a point in screen pixels, not the sprite's fraction.
        command.pivot = at;
        command.color = renderer.color;
        // Points into the renderer component, so the command must be used before that sprite is
        // changed or destroyed.
        command.image.sprite = &*renderer.sprite;
        command.image.flipX = flipX;
        command.image.flipY = flipY;
    }
}

} // namespace morvik::engine::world
