/*
 * Converts between a value in a range, a fraction from 0 to 1, and the anchors of the fill and
 * handle. Presses and drags turn the pointer's position into a fraction, which passes through
 * SetNormalizedValue to Set, the one place that stores m_value. Set updates the visuals before it
 * calls listeners, so a listener finds the slider already showing the new value. A change of range
 * or of whole-number mode takes the same path, to validate the stored value again.
 */
#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace morvik::engine::ui {

namespace {
struct DirectionInfo {
    Axis axis;
    bool reversed;
};
// Indexed by the enum's value, so the rows must stay in the order of Slider::Direction.
constexpr std::array<DirectionInfo, static_cast<size_t>(Slider::Direction::Count)> kDirections = {{
    {Axis::Horizontal, false},
    {Axis::Horizontal, true},
    {Axis::Vertical, false},
    {Axis::Vertical, true},
}};
static_assert(kDirections.size() == static_cast<size_t>(Slider::Direction::Count));

DirectionInfo InfoOf(Slider::Direction direction) {
    return kDirections[static_cast<size_t>(direction)];
}
} // namespace

void Slider::SetRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max))
        return;
    // Bounds given in the wrong order are swapped: SetRange(10, 0) gives 0 to 10.
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
}

void Slider::SetDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

float Slider::Validate(float value) const {
    // Clamping cannot place a NaN, since its comparisons are all false, so it becomes the minimum
    // first.
    if (std::isnan(value))
        value = m_min;
    value = std::clamp(value, m_min, m_max);
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    float valid = Validate(value);
    bool changed = valid != m_value;
    m_value = valid;
    // Runs even when the value stays the same, because the range may have moved: a value of 1 is
    // the fraction 1 in 0..1 but 0.1 in 0..10.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(m_value);
}

float Slider::normalizedValue() const {
    // Equal bounds would otherwise divide by zero.
    if (m_max == m_min)
        return 0;
    return (m_value - m_min) / (m_max - m_min);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Lerp(m_min, m_max, Clamp01(normalized)));
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    DirectionInfo info = InfoOf(m_direction);
    float n = normalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        Image* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type() == ImageType::Filled) {
            image->SetFillAmount(n);
        } else {
            Vector2 min{0, 0};
            Vector2 max{1, 1};
            // With n = 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed.
            if (info.reversed)
                min[info.axis] = 1 - n;
            else
                max[info.axis] = n;
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        float at = info.reversed ? 1 - n : n;
        // Both anchors meet at one point on the axis, so the handle travels along it without being
        // stretched.
        min[info.axis] = at;
        max[info.axis] = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& event) {
    // The track is the rect the handle or the fill moves in.
    RectTransform* handle = m_handleRect.Get();
    RectTransform* fill = m_fillRect.Get();
    RectTransform* track = handle && handle->parentRect() ? handle->parentRect()
                           : fill && fill->parentRect()   ? fill->parentRect()
                                                          : &RectTransform::Of(gameObject());
    DirectionInfo info = InfoOf(m_direction);
    Rect local = track->rect();
    Vector2 point = track->WorldToLocal(event.position);
    float length = local.size()[info.axis];
    if (length <= 0)
        return;
    // Measured from the rect's lower edge, as local coordinates need not start at 0. On a track
    // from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed. A pointer
    // past either end stays at 0 or 1.
    float n = Clamp01((point[info.axis] - local.min()[info.axis]) / length);
    SetNormalizedValue(info.reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // The base method does not report whether it accepted the press, so the check is made again
    // here.
    if (IsInteractable())
        UpdateFromPointer(event);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) {
    // The handle follows the finger at once; no threshold.
    event.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable())
        UpdateFromPointer(event);
}

} // namespace morvik::engine::ui
