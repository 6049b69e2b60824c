/*
 * Keeps the object's WidgetParts mask slot pointing at this component while it is enabled, and
 * ensures a RectTransform exists.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace morvik::engine::ui {

void Mask::Awake() {
    RectTransform::Of(gameObject());
}

void Mask::OnEnable() {
    RectTransform::BindPart<Mask>(*this, &WidgetParts::mask, true);
}

void Mask::OnDisable() {
    RectTransform::BindPart<Mask>(*this, &WidgetParts::mask, false);
}

} // namespace morvik::engine::ui
