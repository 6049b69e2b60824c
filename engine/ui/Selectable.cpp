/*
 * Keeps a widget's pressed, hovered and selected flags and turns them into a tint on its target
 * graphic. Pointer, hover and enable events end in ApplyTint, which works out the colour afresh
 * from the current flags. Selection goes through the event system: this code asks for it with
 * SetSelected, and OnSelect and OnDeselect record the outcome.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace morvik::engine::ui {

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) {
        // Ends a press in progress, so turning the flag back on does not bring back the pressed
        // colour.
        m_pressed = false;
        // A widget the player can no longer use gives up the selection (an input field its focus).
        if (auto* events = EventSystem::current(); events && m_selected)
            events->SetSelected(nullptr);
    }
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // ApplyTint reaches only the current graphic, so the old one is reset before it is let go.
    if (Graphic* old = m_targetGraphic.Get())
        old->SetTint({});
    m_targetGraphic = Handle<Graphic>(graphic);
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

RectTransform& Selectable::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*event*/) {
    if (!IsInteractable())
        return;
    m_pressed = true;
    if (auto* events = EventSystem::current())
        events->SetSelected(this);
    ApplyTint();
}

// Does not ask IsInteractable, so a widget that became unusable while held is still released.
void Selectable::OnPointerUp(PointerEventData& /*event*/) {
    m_pressed = false;
    ApplyTint();
}

void Selectable::SetHovered(bool hovered) {
    m_hovered = hovered;
    ApplyTint();
}

void Selectable::OnSelect() {
    m_selected = true;
}

void Selectable::OnDeselect() {
    m_selected = false;
}

void Selectable::Awake() {
    RectTransform::Of(gameObject());
    if (!m_targetGraphic)
        m_targetGraphic = Handle<Graphic>(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    m_pressed = false;
    m_hovered = false;
    if (auto* events = EventSystem::current(); events && m_selected)
        events->SetSelected(nullptr);
    // Cleared here as well, because without a current event system nobody is asked to deselect.
    m_selected = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = m_targetGraphic.Get();
    if (!graphic)
        return;
    // Leaves out isActiveAndEnabled, unlike IsInteractable, so a component that is merely switched
    // off does not take the disabled colour.
    bool interactable = m_interactable && CanvasGroup::EffectiveInteractable(gameObject());
    graphic->SetTint(!interactable ? m_colors.disabled
                     : m_pressed   ? m_colors.pressed
                     : m_hovered   ? m_colors.highlighted
                                   : m_colors.normal);
}

} // namespace morvik::engine::ui
