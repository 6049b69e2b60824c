/*
 * Stores size overrides and an ignore flag, and asks for a new layout when they change. While
 * enabled, the element is bound into its RectTransform's parts, where LayoutGroup looks for the
 * ignore flag. Changes end in SetDirty, which does nothing when the object has no RectTransform.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace morvik::engine::ui {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == m_ignoreLayout)
        return;
    m_ignoreLayout = ignore;
    SetDirty();
}

// Writing the value already held requests no layout, so setting -1 on a new element changes
// nothing.
void LayoutElement::SetMinSize(Axis axis, float value) {
    if (m_min[axis] == value)
        return;
    m_min[axis] = value;
    SetDirty();
}

void LayoutElement::SetPreferredSize(Axis axis, float value) {
    if (m_preferred[axis] == value)
        return;
    m_preferred[axis] = value;
    SetDirty();
}

void LayoutElement::SetFlexibleSize(Axis axis, float value) {
    if (m_flexible[axis] == value)
        return;
    m_flexible[axis] = value;
    SetDirty();
}

void LayoutElement::Awake() {
    RectTransform::Of(gameObject());
}

void LayoutElement::OnEnable() {
    RectTransform::BindPart<LayoutElement>(*this, &WidgetParts::element, true);
    SetDirty();
}

void LayoutElement::OnDisable() {
    RectTransform::BindPart<LayoutElement>(*this, &WidgetParts::element, false);
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        Layout::MarkDirty(*rect);
}

} // namespace morvik::engine::ui
