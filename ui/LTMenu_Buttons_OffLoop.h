#pragma once
// LTMenu_Buttons_OffLoop: the shine that slides across the gem-discount badge. From its first frame it
// runs one cycle of kCycleSeconds after another: both strips jump to their starts, slide, and jump back
// in three legs (kLegs). Close fades the group out and switches its object off once the fade is over.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/ScreenAnimator.h"

#include <array>
#include <optional>

namespace morvik::ui {

class LTMenu_Buttons_OffLoop final : public ScreenAnimator {
public:
    engine::Handle<engine::GameObject> r1;
    engine::Handle<engine::GameObject> r2;
    engine::Handle<engine::GameObject> cg;

    // One leg: the jumps made at its start (none where unset), where both strips go, and over how long.
    struct Leg {
        std::optional<float> jumpR1;
        std::optional<float> jumpR2;
        float toR1;
        float toR2;
        float seconds;
    };
    static constexpr float kCloseSeconds = 0.25f;
    static const std::array<Leg, 3> kLegs;
    static float CycleSeconds();

    void Close();

    std::string_view Name() const override { return "LTMenu_Buttons_OffLoop"; }
    std::function<void()> Method(std::string_view name) override;
    void Configure(AnimatorSetup& setup) override;

protected:
    void Start() override;

private:
    engine::Routine Cycles();
    engine::Routine SwitchOffAfterFade();
};

} // namespace morvik::ui
