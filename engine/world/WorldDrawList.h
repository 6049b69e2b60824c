#pragma once
// WorldDrawList: the world as the main camera sees it, as draw commands in screen space (top-left
// origin, y down), drawn before the canvases: the camera's background over the whole screen, then every
// live sprite renderer with a sprite, by sortingOrder, then far to near, then tree order. Nothing when
// no camera is live. Sprite pointers stay valid until the renderers next change. Main thread only.

#include "engine/Vector2.h"

namespace morvik::engine::ui {
class DrawList;
}

namespace morvik::engine::world {

class WorldDrawList {
public:
    WorldDrawList() = delete;

    // Appends to `out`; `screen` is the screen size in pixels.
    static void Build(ui::DrawList& out, Vector2 screen);
    // The same at the canvases' screen size.
    static void Build(ui::DrawList& out);
};

} // namespace morvik::engine::world
