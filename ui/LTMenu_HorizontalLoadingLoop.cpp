/*
 * Moves its own object back and forth as a chain of tweens, each leg starting the opposite one
 * when it completes. m_leg holds the leg under way, which lets a restart or a disable cut the
 * whole chain by killing that one tween.
 */
#include "ui/LTMenu_HorizontalLoadingLoop.h"

#include "engine/Handle.h"
#include "ui/RectTweens.h"

namespace morvik::ui {

using Loop = LTMenu_HorizontalLoadingLoop;

namespace {

constexpr std::array<AnimatorMethod<Loop>, 1> kMethods = {{{"StartLoop", &Loop::StartLoop}}};

} // namespace

std::function<void()> Loop::Method(std::string_view name) {
    return FindMethod(kMethods, *this, name);
}

void Loop::Configure(AnimatorSetup& setup) {
    startX = setup.Number("startX", startX);
    endX = setup.Number("endX", endX);
    speed = setup.Number("speed", speed);
    delay = setup.Number("delay", delay);
    isActive = setup.Flag("isActive", isActive);
}

void Loop::OnEnable() {
    StartRoutine(StartNextFrame());
}

engine::Routine Loop::StartNextFrame() {
    co_await engine::NextFrame{};
    StartLoop();
}

// One chain at a time: a chain left from before the object went inactive would double the block's legs.
void Loop::OnDisable() {
    m_leg.Kill();
}

void Loop::StartLoop() {
    m_leg.Kill();
    Leg(true);
}

// speed is a duration, so a larger value moves the block more slowly. With the defaults a leg
// takes 0.5 + 0.3 = 0.8 s, and a trip there and back 1.6 s.
void Loop::Leg(bool right) {
    if (!isActive)
        return;
    engine::Handle<Loop> self(this);
    m_leg = RectTweens::LocalX(gameObject(), right ? endX : startX, speed)
                .SetEase(engine::Ease::InOutQuad)
                .SetDelay(delay)
                .OnComplete([self, right] {
                    if (auto* loop = self.Get())
                        loop->Leg(!right);
                });
}

} // namespace morvik::ui
