#pragma once
// ScrollRect: lets a player drag a content rect around inside a viewport.
//
// The content is a direct child of the viewport (the scroll rect's own rect unless set). Dragging moves
// it with the pointer; released, it keeps its speed and slows by decelerationRate per second (inertia).
// Past its edges it is pulled back smoothly (Elastic, with a rubber-band drag), stopped (Clamped), or
// left (Unrestricted). A wheel turn moves the content kWheelStep per notch, stopping at the edges
// unless Unrestricted; on a horizontal-only one the plain wheel scrolls sideways too.
// normalizedPosition is 0..1 per axis: 0 shows the content's left or bottom edge,
// 1 its right or top edge. Positions and speeds are in the viewport's units; time is unscaled, so
// scrolling works while the game is paused.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace morvik::engine::ui {

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped, Count };
    // Viewport units a wheel notch moves the content.
    static constexpr float kWheelStep = 120;

    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = Handle<RectTransform>(content); }
    RectTransform& viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = Handle<RectTransform>(viewport); }

    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = Clamp01(rate); }

    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = {}; }
    bool dragging() const { return m_dragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedAlong(Axis::Horizontal); }
    float verticalNormalizedPosition() const { return NormalizedAlong(Axis::Vertical); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(value, Axis::Horizontal); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(value, Axis::Vertical); }

    // A wheel turn over it, in notches: x to the right, y away from the player (shows what is above).
    void Scroll(Vector2 notches);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    // Both rects in the viewport's space, the content padded to the view where it is smaller.
    Bounds ComputeBounds() const;
    Vector2 CalculateOffset(const Bounds& bounds, Vector2 delta) const;
    float NormalizedAlong(Axis axis) const;
    void SetNormalizedAlong(float value, Axis axis);
    void SetContentAnchoredPosition(Vector2 position);
    void EnsureLayout() const;

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;

    Vector2 m_velocity{};
    bool m_dragging = false;
    Vector2 m_pointerStart{};
    Vector2 m_contentStart{};
    Vector2 m_prevPosition{};
    Rect m_prevView{};
    Rect m_prevContent{};
};

} // namespace morvik::engine::ui
