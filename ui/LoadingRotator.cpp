#include "ui/LoadingRotator.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace morvik::ui {

void LoadingRotator::Update() {
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect)
        return;
    // Kept within one turn, so a spinner left running for hours keeps its float precision.
    float angle = std::fmod(rect->rotation() + speed * engine::Time::deltaTime(), 360.0f);
    rect->SetRotation(angle < 0 ? angle + 360.0f : angle);
}

} // namespace morvik::ui
