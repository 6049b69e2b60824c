/*
 * Gives up control until the next frame between steps; elapsed can overshoot the duration, so the
 * final apply(1) stands outside the loop.
 */
#include "game/Interpolate.h"

#include "engine/Time.h"

namespace morvik::game {

engine::Routine Interpolate(float seconds, std::function<void(float)> apply) {
    float elapsed = 0;
    while (elapsed < seconds) {
        apply(elapsed / seconds);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    apply(1);
}

} // namespace morvik::game
