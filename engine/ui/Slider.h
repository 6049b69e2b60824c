#pragma once
// Slider: a value between minValue and maxValue, set by pressing or dragging along its track, or in
// code. The fill rect (and handle rect) follow the value: the fill's anchors span the filled part of
// its parent, or, when the fill carries a Filled image, its fillAmount shows it.

#include "engine/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <array>
#include <cstddef>

namespace morvik::engine::ui {

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Count };

    UiEvent<float> onValueChanged;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction direction);

    float value() const { return m_value; }
    // Clamped to the range (and rounded with wholeNumbers); listeners hear only real changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    RectTransform* fillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

private:
    void Set(float value, bool notify);
    float Validate(float value) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& event);

    Handle<RectTransform> m_fillRect;
    Handle<RectTransform> m_handleRect;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
};

} // namespace morvik::engine::ui
