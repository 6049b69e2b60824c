/*
 * Drives two strips through an endless table of timed legs, and on Close fades the group and
 * deactivates it. Both jobs are routines that wait by the clock instead of listening for a tween's
 * end, so each wait has to equal the duration of the tween it goes with.
 */
#include "ui/LTMenu_Buttons_OffLoop.h"

#include "engine/Tween.h"
#include "ui/RectTweens.h"

namespace morvik::ui {

using engine::GameObject;
using engine::Tween;
using Loop = LTMenu_Buttons_OffLoop;

// The first leg's jumps place both strips at the cycle's start.
const std::array<Loop::Leg, 3> Loop::kLegs = {{
    {22.0f, -60.0f, 188, 106, 2.5f},
    {-156.0f, std::nullopt, -27, 235, 1.94f},
    {std::nullopt, -109.5f, 22, -60, 0.745f},
}};

namespace {

constexpr std::array<AnimatorMethod<Loop>, 1> kMethods = {{{"Close", &Loop::Close}}};

} // namespace

// With the legs above this gives 2.5 + 1.94 + 0.745 = 5.185 seconds.
float Loop::CycleSeconds() {
    float total = 0;
    for (const auto& leg : kLegs)
        total += leg.seconds;
    return total;
}

std::function<void()> Loop::Method(std::string_view name) {
    return FindMethod(kMethods, *this, name);
}

void Loop::Configure(AnimatorSetup& setup) {
    r1 = engine::Handle<GameObject>(setup.Field("r1"));
    r2 = engine::Handle<GameObject>(setup.Field("r2"));
    cg = engine::Handle<GameObject>(setup.Field("cg"));
}

void Loop::Start() {
    StartRoutine(Cycles());
}

// The last leg brings r1 to 22 and r2 to -60, the very places the first leg jumps to, so the cycle
// repeats without a visible break. A change to either end of the table needs the same change at
// the other.
engine::Routine Loop::Cycles() {
    for (;;) {
        for (const auto& leg : kLegs) {
            GameObject* a = r1.Get();
            GameObject* b = r2.Get();
            if (!a || !b)
                co_return;
            // A leg's last frame must not overwrite the next leg's jump.
            Tween::Kill(*a);
            Tween::Kill(*b);
            // A strip without a jump slides on from where the previous leg left it, as r2 does
            // from 106 to 235 in the second leg.
            if (leg.jumpR1)
                RectTweens::SetLocalX(*a, *leg.jumpR1);
            if (leg.jumpR2)
                RectTweens::SetLocalX(*b, *leg.jumpR2);
            RectTweens::LocalX(*a, leg.toR1, leg.seconds);
            RectTweens::LocalX(*b, leg.toR2, leg.seconds);
            co_await engine::WaitSeconds{leg.seconds};
        }
    }
}

void Loop::Close() {
    if (auto* group = cg.Get()) {
        Tween::Fade(*group, 0, kCloseSeconds);
        StartRoutine(SwitchOffAfterFade());
    }
}

engine::Routine Loop::SwitchOffAfterFade() {
    co_await engine::WaitSeconds{kCloseSeconds};
    // The handle is resolved again because the group may have gone during the wait.
    if (auto* group = cg.Get())
        group->SetActive(false);
}

} // namespace morvik::ui
