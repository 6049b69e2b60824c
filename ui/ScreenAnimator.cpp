/*
 * Switches touch handling through an object's canvas group; an object without a group is left
 * unchanged, with no error.
 */
#include "ui/ScreenAnimator.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace morvik::ui {

void ScreenAnimator::SetTouches(engine::GameObject& object, bool on) {
    if (auto* group = object.GetComponent<engine::ui::CanvasGroup>()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

} // namespace morvik::ui
