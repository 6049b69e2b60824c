#include "ui/CopyPosAlpha.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace morvik::ui {

using engine::ui::Matrix2D;
using engine::ui::RectTransform;
using engine::ui::Vector2;

void CopyPosAlpha::LateUpdate() {
    FollowPosition();
    FollowAlpha();
}

void CopyPosAlpha::FollowPosition() {
    RectTransform* followed = target.Get();
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!followed || !self || followed == self)
        return;
    Vector2 want = followed->LocalToWorld().Apply({0, 0});
    Vector2 have = self->LocalToWorld().Apply({0, 0});
    if (want == have)
        return;
    // The anchored position moves the pivot in the parent's space; map both points there.
    RectTransform* parent = self->parentRect();
    // A canvas root is placed by its canvas, not by its anchored position.
    if (!parent && !gameObject().parent() && gameObject().GetComponent<engine::ui::Canvas>())
        return;
    Matrix2D toParent = parent ? parent->LocalToWorld().Inverse() : Matrix2D{};
    Vector2 step = toParent.Apply(want) - toParent.Apply(have);
    self->SetAnchoredPosition(self->anchoredPosition() + step);
}

void CopyPosAlpha::FollowAlpha() {
    auto* from = canvas.Get();
    auto* to = myCanvas.Get();
    if (from && to && to->alpha() != from->alpha())
        to->SetAlpha(from->alpha());
}

} // namespace morvik::ui
