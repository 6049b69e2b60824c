#pragma once
// BirdMovement: one bird of a day event, flying along its direction until it passes its destination.

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace morvik::game {

class BirdMovement final : public engine::Component {
public:
    float speed = 1;
    bool isFlying = false;
    engine::Vector3 dest;
    engine::Vector3 dir;

    // Faces the bird along `direction` and sets it flying towards 20 units left and 20 up.
    void StartMovement(float flySpeed, engine::Vector3 direction);
    // One step of `seconds`; Update steps it by the frame time.
    void Step(float seconds);

protected:
    void Update() override;
};

} // namespace morvik::game
