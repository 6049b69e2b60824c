/*
 * Derives world position and scale by walking up the ancestors on each call; nothing is cached, so
 * a change to a parent shows at once in its children.
 */
#include "engine/world/Transform.h"

#include "engine/GameObject.h"

namespace morvik::engine::world {

namespace {

Vector3 Scaled(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// An axis scaled to zero has no inverse, so its local coordinate becomes 0.
float Divided(float value, float by) {
    return by == 0 ? 0 : value / by;
}

} // namespace

// Ancestors without a Transform are passed over, not treated as the top.
Transform* Transform::ParentTransform() const {
    for (GameObject* up = gameObject().parent(); up; up = up->parent())
        if (auto* transform = up->GetComponent<Transform>())
            return transform;
    return nullptr;
}

Vector3 Transform::lossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Scaled(parent->lossyScale(), localScale) : localScale;
}

Vector3 Transform::position() const {
    const Transform* parent = ParentTransform();
    // Uses the parent's scale, not its own: parent at 10 with scale 2 and local 3 gives 16.
    return parent ? parent->position() + Scaled(parent->lossyScale(), localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        localPosition = world;
        return;
    }
    // The inverse of position(): moving that child to 20 stores (20 - 10) / 2 = 5.
    Vector3 offset = world - parent->position();
    Vector3 scale = parent->lossyScale();
    localPosition = {Divided(offset.x, scale.x), Divided(offset.y, scale.y), Divided(offset.z, scale.z)};
}

} // namespace morvik::engine::world
