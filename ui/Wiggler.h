#pragma once
// Wiggler: a short horizontal wiggle of an element to draw the eye: out to the right, over to the left,
// and a bounce back to where it started. Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TweenHandle.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace morvik::ui {

class Wiggler final : public engine::Component {
public:
    // Set by the scene.
    float tolerance = 2;
    float duration = 0.2f;
    engine::Handle<engine::ui::RectTransform> rect;
    // The element's anchored x at rest, taken when the component starts.
    float startX = 0;

    // Lasts 7.5 x duration. A new wiggle replaces one still running, so the element always comes to
    // rest at startX.
    void WiggleWiggle();

protected:
    void Start() override;

private:
    void TakeStart();

    std::array<engine::TweenHandle, 3> m_legs;
    bool m_startTaken = false;
};

} // namespace morvik::ui
