#include "menu/TimedBlend.h"

#include "engine/Time.h"

#include <algorithm>

namespace morvik::menu {

engine::Routine TimedBlend(float seconds, std::function<void(float)> apply) {
    float elapsed = 0;
    for (;;) {
        const float t = seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
        apply(t);
        if (t >= 1)
            break;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

} // namespace morvik::menu
