/*
 * Moves a balloon along dir each frame, from FlyAway until its world height passes kTopHeight;
 * isUp stays set afterwards.
 */
#include "game/BDayBalloons.h"

#include "engine/Time.h"
#include "engine/world/Transform.h"

namespace morvik::game {

void BDayBalloons::FlyAway() {
    isUp = true;
    isGoingUp = true;
}

void BDayBalloons::Step(float seconds) {
    auto* transform = GetComponent<engine::world::Transform>();
    if (!isGoingUp || !transform)
        return;
    // dir is not normalised, so its length scales the speed: by default half a second adds 1 to y.
    transform->localPosition = transform->localPosition + dir * (speed * seconds);
    if (transform->position().y > kTopHeight)
        isGoingUp = false;
}

void BDayBalloons::Update() {
    Step(engine::Time::deltaTime());
}

} // namespace morvik::game
