/*
 * Shows the tap mark by its size alone: size 0 hides it, and Pulse runs a routine that grows and
 * then shrinks it.
 */
#include "menu/CFind_TargetImage.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menu/TimedBlend.h"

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
    // A pulse still running would fight the new one over the size, so it is stopped first.
    StopRoutine(std::exchange(m_pulse, {}));
    SetSize(0);
    m_pulse = StartRoutine(PulseRoutine());
}

engine::Routine CFind_TargetImage::PulseRoutine() {
    // With the defaults the size passes 6.25 after a quarter of a second and the whole pulse lasts
    // one second.
    co_await TimedBlend(speed, [this](float t) { SetSize(maxSize * t); });
    co_await TimedBlend(speed, [this](float t) { SetSize(maxSize * (1 - t)); });
    m_pulse = {};
}

void CFind_TargetImage::SetSize(float size) {
    m_size = size;
    if (auto* rect = GetComponent<engine::ui::RectTransform>())
        rect->SetSizeDelta({size, size});
}

} // namespace morvik::menu
