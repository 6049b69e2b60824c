/*
 * Works out a sprite's unscaled world size: an explicit size wins, else 200 pixels at 100 per unit
 * give 2. A pixelsPerUnit of zero or less gives 0.
 */
#include "engine/world/SpriteRenderer.h"

namespace morvik::engine::world {

float SpriteRenderer::UnitWidth() const {
    if (sprite && size)
        return size->x;
    return sprite && pixelsPerUnit > 0 ? static_cast<float>(sprite->rect().width) / pixelsPerUnit : 0;
}

float SpriteRenderer::UnitHeight() const {
    if (sprite && size)
        return size->y;
    return sprite && pixelsPerUnit > 0 ? static_cast<float>(sprite->rect().height) / pixelsPerUnit : 0;
}

} // namespace morvik::engine::world
