#pragma once
// SpriteRenderer: a sprite drawn in the world at its object's Transform (none: the world's origin),
// tinted by `color`, mirrored by `flipX`/`flipY` or a negative scale. A sprite `pixelsPerUnit` pixels
// wide is one world unit wide at scale 1, unless `size` stretches it to a size in world units; its pivot
// sits on the position. Renderers draw by
// ascending sortingOrder, then from far (larger z) to near, then in tree order. Main thread only.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"

#include <memory>
#include <optional>

namespace morvik::engine::world {

class SpriteRenderer final : public Component {
public:
    static constexpr float kPixelsPerUnit = 100;

    std::optional<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    float pixelsPerUnit = kPixelsPerUnit;
    std::optional<Vector2> size;

    void SetSprite(const Sprite* shown) {
        if (shown)
            sprite = *shown;
        else
            sprite.reset();
    }
    // Width and height in world units at scale 1; zero without a sprite.
    float UnitWidth() const;
    float UnitHeight() const;
};

} // namespace morvik::engine::world
