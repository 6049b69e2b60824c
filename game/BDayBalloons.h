#pragma once
// BDayBalloons: one of map 4's balloons; flies away when the day event asks, rising until above 10.

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace morvik::game {

class BDayBalloons final : public engine::Component {
public:
    static constexpr float kTopHeight = 10;

    bool isUp = false;
    engine::Vector3 dir{0, 1, 0};
    float speed = 2;
    bool isGoingUp = false;

    void FlyAway();
    void Step(float seconds);

protected:
    void Update() override;
};

} // namespace morvik::game
