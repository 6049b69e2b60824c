/*
 * Converts between a rect's anchored x and its x in the parent's space: X adds the anchors'
 * reference point and SetX subtracts it, leaving y alone.
 */
#include "ui/LocalPosition.h"

namespace morvik::ui {

using engine::ui::Lerp;

float LocalPosition::ReferenceX(const engine::ui::RectTransform& rect) {
    engine::ui::RectTransform* parent = rect.parentRect();
    if (!parent)
        return 0;
    engine::ui::Rect area = parent->rect();
    // With a parent 200 wide whose area.x is -100, both anchors at 1 give -100 + 200 * 1 = 100.
    return area.x + area.width * Lerp(rect.anchorMin().x, rect.anchorMax().x, rect.pivot().x);
}

float LocalPosition::X(const engine::ui::RectTransform& rect) {
    return ReferenceX(rect) + rect.anchoredPosition().x;
}

void LocalPosition::SetX(engine::ui::RectTransform& rect, float x) {
    engine::ui::Vector2 position = rect.anchoredPosition();
    position.x = x - ReferenceX(rect);
    rect.SetAnchoredPosition(position);
}

} // namespace morvik::ui
