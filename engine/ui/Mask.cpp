#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace morvik::engine::ui {

void Mask::Awake() {
    RectTransform::Of(gameObject());
}

} // namespace morvik::engine::ui
