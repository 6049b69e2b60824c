#pragma once
// LayoutElement: overrides the sizes a layout group reads from an object. A negative value leaves
// that size to the object's other parts (its own layout group or text). ignoreLayout takes the object
// out of its parent group's layout entirely.

#include "engine/Component.h"
#include "engine/ui/Geometry.h"

namespace morvik::engine::ui {

class LayoutElement final : public Component {
public:
    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    float minSize(Axis axis) const { return m_min[axis]; }
    float preferredSize(Axis axis) const { return m_preferred[axis]; }
    float flexibleSize(Axis axis) const { return m_flexible[axis]; }
    void SetMinSize(Axis axis, float value);
    void SetPreferredSize(Axis axis, float value);
    void SetFlexibleSize(Axis axis, float value);

    // Shorthands for the common case.
    void SetMinWidth(float value) { SetMinSize(Axis::Horizontal, value); }
    void SetMinHeight(float value) { SetMinSize(Axis::Vertical, value); }
    void SetPreferredWidth(float value) { SetPreferredSize(Axis::Horizontal, value); }
    void SetPreferredHeight(float value) { SetPreferredSize(Axis::Vertical, value); }
    void SetFlexibleWidth(float value) { SetFlexibleSize(Axis::Horizontal, value); }
    void SetFlexibleHeight(float value) { SetFlexibleSize(Axis::Vertical, value); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDirty();

    bool m_ignoreLayout = false;
    Vector2 m_min{-1, -1};
    Vector2 m_preferred{-1, -1};
    Vector2 m_flexible{-1, -1};
};

} // namespace morvik::engine::ui
