#pragma once
// Transform: where a world object sits: a position and a scale relative to the nearest ancestor that
// has a Transform too (none: the world). The world has no rotation; a negative scale mirrors. z orders
// what overlaps: farther from the camera (larger z) is drawn first. Main thread only.

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace morvik::engine::world {

class Transform final : public Component {
public:
    Vector3 localPosition;
    Vector3 localScale = Vector3::One();

    Vector3 position() const;
    Vector3 lossyScale() const;
    // Moves the object so that its world position becomes `world`.
    void SetPosition(Vector3 world);

    // The nearest ancestor's Transform; nullptr at the top of the world.
    Transform* ParentTransform() const;
};

} // namespace morvik::engine::world
