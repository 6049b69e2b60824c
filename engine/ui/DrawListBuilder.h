#pragma once
// DrawListBuilder: walks the active widget trees of every live canvas, back to front (canvases by
// sortingOrder, then each tree parent before children, siblings in order), and fills a DrawList.
// It first lays out whatever is dirty, so the list matches this frame. Objects under a CanvasGroup at
// alpha 0 make no commands. The text of the focused input field carries its caret and selection.
// The host calls it once a frame after Engine::Frame. Main thread only.

#include "engine/ui/Geometry.h"

namespace morvik::engine::ui {

class DrawList;
class Graphic;
struct DrawCommand;
class RectTransform;
struct WorldPlacement;

class DrawListBuilder {
public:
    DrawListBuilder() = delete;

    static void Build(DrawList& out);
    // The command one graphic makes, placed as Build places it but unturned and unfaded, for asking
    // the host where things are in it. The layout must be current.
    static DrawCommand Describe(const Graphic& graphic);

private:
    struct Context;
    static void Walk(RectTransform& rect, const WorldPlacement& placement, const Context& context,
                     DrawList& out);
};

} // namespace morvik::engine::ui
