/*
 * Turns a pointer click into onClick, but only while interactable.
 */
#include "engine/ui/Button.h"

namespace morvik::engine::ui {

void Button::OnPointerClick(PointerEventData& /*event*/) {
    if (!IsInteractable())
        return;
    onClick.Invoke();
}

} // namespace morvik::engine::ui
