/*
 * Scrolls by changing the content's anchoredPosition. ComputeBounds measures view and content in
 * viewport space, and CalculateOffset turns those bounds plus a planned move into the correction
 * that keeps the content within its limits. Wheel and drag handlers set the position directly.
 * LateUpdate measures velocity during a drag, coasts or springs back afterwards, and raises
 * onValueChanged when the bounds or position differ from those it last stored.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace morvik::engine::ui {

namespace {

// A critically damped spring towards `target` (the usual smooth-damp); `velocity` is carried over.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// How far an over-stretched content follows the finger: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result stays below the view size however far the pull goes. For a view of 400, a pull of
    // 100 gives about 48 and a pull of 400 about 142.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

} // namespace

RectTransform& ScrollRect::viewport() const {
    if (RectTransform* view = m_viewport.Get())
        return *view;
    return RectTransform::Of(gameObject());
}

// Brings the layout up to date before bounds are measured, so they reflect pending size changes.
// Does nothing when the tree has no root canvas.
void ScrollRect::EnsureLayout() const {
    if (Canvas* canvas = viewport().rootCanvas())
        canvas->UpdateLayout();
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    RectTransform& view = viewport();
    Bounds bounds{view.rect(), {}};
    RectTransform* content = m_content.Get();
    if (!content)
        return bounds;
    // Maps content space to world, then into the viewport's space, so both rects can be compared
    // directly.
    Matrix2D toView = view.LocalToWorld().Inverse() * content->LocalToWorld();
    Rect box = toView.MapRect(content->rect());
    Vector2 size = box.size();
    Vector2 center = box.center();
    Vector2 excess = bounds.view.size() - size;
    Vector2 pivot = content->pivot();
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // Content smaller than the view is treated as filling it, growing away from its pivot.
        // With a view 400 tall, content 100 tall and pivot y 1, the centre drops by 150 and the
        // top edge stays put.
        if (excess[axis] > 0) {
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = bounds.view.size()[axis];
        }
    }
    bounds.content = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    return bounds;
}

// `delta` is a move not yet applied to the content. The result is what to add to that move to
// bring the edges back; zero means it is within limits.
Vector2 ScrollRect::CalculateOffset(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset{};
    if (m_movementType == MovementType::Unrestricted)
        return offset;
    Vector2 min = bounds.content.min() + delta;
    Vector2 max = bounds.content.max() + delta;
    // Rounding leftovers below this do not count as out of bounds, so content resting at an edge
    // can come to rest.
    constexpr float kSlack = 0.001f;
    if (m_horizontal) {
        // Negative when a gap opens on the left: with the view at 0..400 and content at 30..630 it
        // is -30, which moves the content back.
        float minOffset = bounds.view.min().x - min.x;
        float maxOffset = bounds.view.max().x - max.x;
        if (minOffset < -kSlack)
            offset.x = minOffset;
        else if (maxOffset > kSlack)
            offset.x = maxOffset;
    }
    if (m_vertical) {
        // Content shorter than the view stays at the top.
        float minOffset = bounds.view.min().y - min.y;
        float maxOffset = bounds.view.max().y - max.y;
        if (maxOffset > kSlack)
            offset.y = maxOffset;
        else if (minOffset < -kSlack)
            offset.y = minOffset;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedAlong(Axis::Horizontal), NormalizedAlong(Axis::Vertical)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAlong(position.x, Axis::Horizontal);
    SetNormalizedAlong(position.y, Axis::Vertical);
}

float ScrollRect::NormalizedAlong(Axis axis) const {
    EnsureLayout();
    Bounds bounds = ComputeBounds();
    float hidden = bounds.content.size()[axis] - bounds.view.size()[axis];
    // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
    // other.
    if (hidden <= 0.001f)
        return bounds.view.min()[axis] > bounds.content.min()[axis] ? 1.0f : 0.0f;
    // 0 shows the left or bottom end, 1 the right or top. With 600 hidden and the content starting
    // 150 before the view, the result is 0.25.
    return (bounds.view.min()[axis] - bounds.content.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedAlong(float value, Axis axis) {
    RectTransform* content = m_content.Get();
    if (!content || std::isnan(value))
        return;
    EnsureLayout();
    Bounds bounds = ComputeBounds();
    float hidden = bounds.content.size()[axis] - bounds.view.size()[axis];
    // The inverse of NormalizedAlong. `value` is not clamped, so one outside 0..1 puts scrollable
    // content past its edge, and LateUpdate brings it back unless movement is Unrestricted.
    float contentMin = bounds.view.min()[axis] - value * hidden;
    Vector2 position = content->anchoredPosition();
    float target = position[axis] + contentMin - bounds.content.min()[axis];
    if (std::abs(position[axis] - target) > 0.01f) {
        position[axis] = target;
        content->SetAnchoredPosition(position);
        m_velocity[axis] = 0;
    }
}

// Holds the axes that may not scroll at their current value. Wheel, drag and LateUpdate go through
// here; SetNormalizedAlong writes directly and can move a locked axis.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    Vector2 current = content->anchoredPosition();
    if (!m_horizontal)
        position.x = current.x;
    if (!m_vertical)
        position.y = current.y;
    content->SetAnchoredPosition(position);
}

void ScrollRect::Scroll(Vector2 notches) {
    RectTransform* content = m_content.Get();
    // Ignored during a drag, because OnDrag computes the position from the drag's start and would
    // overwrite the wheel's move.
    if (!content || !isActiveAndEnabled() || m_dragging)
        return;
    // A plain wheel on a sideways list scrolls it too: turning down goes right.
    if (m_horizontal && !m_vertical)
        notches = {std::abs(notches.x) > std::abs(notches.y) ? notches.x : -notches.y, 0};
    EnsureLayout();
    // The content moves against the view: turning up brings the upper part down into view.
    Vector2 delta{-notches.x * kWheelStep, -notches.y * kWheelStep};
    Vector2 position = content->anchoredPosition() + delta;
    // The bounds predate the move, so `delta` is passed along. Elastic content stops at the edge
    // here too: the wheel does not stretch it.
    if (m_movementType != MovementType::Unrestricted)
        position = position + CalculateOffset(ComputeBounds(), delta);
    m_velocity = {};
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*event*/) {
    // Comes with the press, before any drag threshold, so touching a coasting list stops it.
    m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* content = m_content.Get();
    if (!content || !isActiveAndEnabled())
        return;
    // From where the press began, so the content stays under the finger once the threshold is passed.
    m_pointerStart = viewport().WorldToLocal(event.pressPosition);
    // OnDrag measures from this pair of starting points rather than adding up movements, so the
    // edge correction and rubber effect do not accumulate between events.
    m_contentStart = content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* content = m_content.Get();
    if (!m_dragging || !content || !isActiveAndEnabled())
        return;
    RectTransform& view = viewport();
    Vector2 pointer = view.WorldToLocal(event.position);
    Bounds bounds = ComputeBounds();
    Vector2 position = m_contentStart + (pointer - m_pointerStart);
    Vector2 offset = CalculateOffset(bounds, position - content->anchoredPosition());
    // The position is now exactly at the edge. Elastic movement then gives part of the pull back:
    // 100 past the edge of a 400 view shows as about 48.
    position = position + offset;
    if (m_movementType == MovementType::Elastic) {
        for (Axis axis : {Axis::Horizontal, Axis::Vertical})
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], bounds.view.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*event*/) {
    // The velocity is kept, and LateUpdate coasts on it when inertia is on.
    m_dragging = false;
}

void ScrollRect::Awake() {
    RectTransform::Of(gameObject());
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling would otherwise leave the flag set, blocking the wheel and
    // coasting after the object is enabled again.
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    EnsureLayout();
    float dt = Time::unscaledDeltaTime();
    Bounds bounds = ComputeBounds();
    Vector2 offset = CalculateOffset(bounds, {});
    if (!m_dragging && dt > 0 && (offset != Vector2{} || m_velocity != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            // The spring runs even with inertia off, and each axis is handled apart: one can
            // spring back while the other coasts.
            if (m_movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = m_velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_elasticity, dt);
                m_velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (m_inertia) {
                // Raising the rate to `dt` makes the slowdown independent of frame rate: at a rate
                // of 0.25, two steps of half a second each halve the speed, the same as one full
                // second.
                m_velocity[axis] *= std::pow(m_decelerationRate, dt);
                if (std::abs(m_velocity[axis]) < 1)
                    m_velocity[axis] = 0;
                position[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0;
            }
        }
        if (m_movementType == MovementType::Clamped)
            position = position + CalculateOffset(bounds, position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
        // Measured again so the change check below sees the moved content.
        bounds = ComputeBounds();
    }
    if (m_dragging && m_inertia && dt > 0) {
        // m_prevPosition still holds the position from an earlier frame, so this must run before
        // it is updated below.
        Vector2 fresh = (content->anchoredPosition() - m_prevPosition) * (1 / dt);
        // Blends in a sixth of the new speed at 60 frames per second, evening out jerky input;
        // from 0.1 s per frame upwards the new speed replaces the old.
        float t = std::min(1.0f, dt * 10);
        m_velocity = Lerp(m_velocity, fresh, Vector2{t, t});
    }
    if (bounds.view != m_prevView || bounds.content != m_prevContent ||
        content->anchoredPosition() != m_prevPosition) {
        // Stored before the event is raised, so a listener that moves the content is noticed as a
        // change on the next update.
        m_prevView = bounds.view;
        m_prevContent = bounds.content;
        m_prevPosition = content->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace morvik::engine::ui
