#pragma once
// TextScale: a Text command's font sizes on screen. Font sizes are in canvas units; on screen they scale
// as the text's rect does (the canvas scaler, the local scales above it). The command does not carry
// that scale, so it is read off the rect: the drawn height over the widget's own. The renderer draws
// at these sizes and the screen checks measure at them. Main thread only.

#include "engine/ui/DrawList.h"

namespace morvik::desktop {

class TextScale {
public:
    TextScale() = delete;

    static float Of(const engine::ui::DrawCommand& command);
    static engine::ui::TextDraw OnScreen(const engine::ui::TextDraw& draw, float scale);
};

} // namespace morvik::desktop
