/*
 * Finds how far a text's rect has been scaled between its widget and the screen, and applies that
 * factor to its font sizes.
 */
#include "desktop/lib/TextScale.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace morvik::desktop {

float TextScale::Of(const engine::ui::DrawCommand& command) {
    if (!engine::Engine::Exists())
        return 1;
    engine::GameObject* object = engine::Engine::Current().ResolveObject(command.objectId);
    auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect)
        return 1;
    engine::ui::Rect own = rect->rect();
    // A widget 40 high drawn 60 high gives 1.5. Width serves a flat rect, and 1 an empty one.
    if (own.height > 0)
        return command.rect.height / own.height;
    return own.width > 0 ? command.rect.width / own.width : 1;
}

engine::ui::TextDraw TextScale::OnScreen(const engine::ui::TextDraw& draw, float scale) {
    auto scaled = [scale](int size) {
        // At least 1: size 3 at 0.1 gives 1, not 0.
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    };
    engine::ui::TextDraw screen = draw;
    screen.fontSize = scaled(draw.fontSize);
    screen.minSize = scaled(draw.minSize);
    screen.maxSize = scaled(draw.maxSize);
    return screen;
}

} // namespace morvik::desktop
