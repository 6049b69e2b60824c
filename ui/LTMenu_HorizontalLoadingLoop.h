#pragma once
// LTMenu_HorizontalLoadingLoop: a loading bar's block going right and left for as long as isActive
// holds. Each time its object becomes active it goes right: local x to endX over speed (in-out-quad)
// after delay; then left to startX the same way, and so on. Each leg checks isActive before it starts,
// so clearing it stops the block at the end of the leg under way.

#include "engine/Routine.h"
#include "engine/TweenHandle.h"
#include "ui/ScreenAnimator.h"

namespace morvik::ui {

class LTMenu_HorizontalLoadingLoop final : public ScreenAnimator {
public:
    float startX = 0;
    float endX = 0;
    float speed = 0.3f;
    float delay = 0.5f;
    bool isActive = true;

    // Goes right when isActive holds.
    void StartLoop();

    std::string_view Name() const override { return "LTMenu_HorizontalLoadingLoop"; }
    std::function<void()> Method(std::string_view name) override;
    void Configure(AnimatorSetup& setup) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine StartNextFrame();
    void Leg(bool right);

    engine::TweenHandle m_leg;
};

} // namespace morvik::ui
