#pragma once
// LoadingRotator: turns its object steadily about the view axis (counter-clockwise for a positive
// speed), by scaled frame time, so the rate is the same at any frame rate. Main thread only.

#include "engine/Component.h"

namespace morvik::ui {

class LoadingRotator final : public engine::Component {
public:
    // Degrees a second.
    float speed = 90;

protected:
    void Update() override;
};

} // namespace morvik::ui
