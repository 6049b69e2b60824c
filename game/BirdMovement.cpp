/*
 * Flies a bird in world space: StartMovement fixes facing and destination, then Step moves it each
 * frame until its x reaches the destination's x. Without a Transform neither does anything.
 */
#include "game/BirdMovement.h"

#include "engine/Time.h"
#include "engine/world/Transform.h"

#include <cmath>

namespace morvik::game {

using engine::Vector3;
using engine::world::Transform;

void BirdMovement::StartMovement(float flySpeed, Vector3 direction) {
    auto* transform = GetComponent<Transform>();
    if (!transform)
        return;
    speed = flySpeed;
    dir = direction;
    // The picture faces left (negative x): a bird flying right is mirrored, and the other way back.
    const bool facesLeft = transform->localScale.x > 0;
    // With scale x 1, direction x -1 leaves the picture alone and direction x 1 turns the scale to
    // -1.
    if ((direction.x > 0) == facesLeft)
        transform->localScale.x = -transform->localScale.x;
    Vector3 at = transform->position();
    dest = {at.x - 20, at.y + 20, at.z};
    isFlying = true;
}

void BirdMovement::Step(float seconds) {
    auto* transform = GetComponent<Transform>();
    if (!isFlying || !transform)
        return;
    Vector3 at = transform->position();
    if (at.x <= dest.x) {
        isFlying = false;
        return;
    }
    float length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // A zero direction leaves the bird in place and avoids a division by zero below.
    if (length <= 0)
        return;
    // Dividing by the length makes speed units per second whatever dir's length.
    transform->SetPosition(at + dir * (speed * seconds / length));
}

void BirdMovement::Update() {
    Step(engine::Time::deltaTime());
}

} // namespace morvik::game
