#pragma once
// Selectable: the base of the widgets a player operates (Button, Toggle, Slider, InputField): the
// interactable flag, the graphic it tints to show its state, and selection by the event system.
//
// The tint follows the state, first that applies: disabled (own flag or a CanvasGroup above), pressed
// (held), highlighted (the mouse over it), else normal. Moving a
// selectable under a different CanvasGroup does not retint it until something changes; call ApplyTint.
//
// A selectable reacts only while IsInteractable: its own flag is on, it is live, and every CanvasGroup
// above it lets it. A non-interactable one still catches the pointer (its graphic is hit), so a press
// on it does nothing and does not reach what lies beneath.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace morvik::engine::ui {

class RectTransform;

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    constexpr bool operator==(const ColorBlock&) const = default;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // The graphic tinted by state; by default a graphic on the same object.
    Graphic* targetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);

    bool IsInteractable() const;
    RectTransform& rectTransform() const;
    bool pressed() const { return m_pressed; }
    bool selected() const { return m_selected; }
    bool hovered() const { return m_hovered; }
    // Called by the event system when the mouse comes over the widget or leaves it.
    void SetHovered(bool hovered);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    // Called by the event system when the selection moves to or away from this widget.
    virtual void OnSelect();
    virtual void OnDeselect();

    // Tints the target graphic for the current state. Called on every change of state, including by a
    // CanvasGroup above whose interactability changes.
    void ApplyTint();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_selected = false;
    bool m_hovered = false;
};

} // namespace morvik::engine::ui
