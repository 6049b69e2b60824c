#include "menu/CFind_TargetImage.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace morvik::menu {

void CFind_TargetImage::Awake() {
    SetSize(0);
}

void CFind_TargetImage::MoveTo(engine::Vector2 point) {
    if (auto* rect = GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(point);
}

void CFind_TargetImage::Pulse() {
    StopRoutine(std::exchange(m_pulse, {}));
    SetSize(0);
    m_pulse = StartRoutine(PulseRoutine());
}

engine::Routine CFind_TargetImage::PulseRoutine() {
    // Up, then down: the same straight line each way.
    for (const bool growing : {true, false}) {
        float elapsed = 0;
        for (;;) {
            const float t = speed > 0 ? std::clamp(elapsed / speed, 0.0f, 1.0f) : 1.0f;
            SetSize(maxSize * (growing ? t : 1 - t));
            if (t >= 1)
                break;
            co_await engine::NextFrame{};
            elapsed += engine::Time::deltaTime();
        }
    }
    m_pulse = {};
}

void CFind_TargetImage::SetSize(float size) {
    m_size = size;
    if (auto* rect = GetComponent<engine::ui::RectTransform>())
        rect->SetSizeDelta({size, size});
}

} // namespace morvik::menu
