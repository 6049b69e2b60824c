/*
 * Resizes its own rect to the minimum or preferred size that Layout reports, one axis at a time.
 * Changing a mode, enabling or disabling only marks the rect dirty; the size changes when Layout
 * later calls SetLayout.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace morvik::engine::ui {

void ContentSizeFitter::SetFit(Axis axis, FitMode mode) {
    FitMode& slot = m_fit[static_cast<int>(axis)];
    if (slot == mode)
        return;
    slot = mode;
    SetDirty();
}

void ContentSizeFitter::SetLayout(Axis axis) {
    FitMode mode = fit(axis);
    // An unconstrained axis keeps whatever size the rect already has.
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform& rect = RectTransform::Of(gameObject());
    float size =
        mode == FitMode::MinSize ? Layout::GetMinSize(rect, axis) : Layout::GetPreferredSize(rect, axis);
    // Changes the size while leaving the anchors where they are.
    rect.SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::Awake() {
    RectTransform::Of(gameObject());
}

void ContentSizeFitter::OnEnable() {
    RectTransform::BindPart<ContentSizeFitter>(*this, &WidgetParts::fitter, true);
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    RectTransform::BindPart<ContentSizeFitter>(*this, &WidgetParts::fitter, false);
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        Layout::MarkDirty(*rect);
}

} // namespace morvik::engine::ui
