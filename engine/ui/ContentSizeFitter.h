#pragma once
// ContentSizeFitter: sizes its own object to what its content wants (the layout group or text on
// the same object), per axis. The size grows around the pivot, so a scroll view's content pivoted at
// its top grows downwards.

#include "engine/Component.h"
#include "engine/ui/Geometry.h"

namespace morvik::engine::ui {

class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize, Count };

    FitMode horizontalFit() const { return m_fit[0]; }
    FitMode verticalFit() const { return m_fit[1]; }
    void SetHorizontalFit(FitMode mode) { SetFit(Axis::Horizontal, mode); }
    void SetVerticalFit(FitMode mode) { SetFit(Axis::Vertical, mode); }
    void SetFit(Axis axis, FitMode mode);
    FitMode fit(Axis axis) const { return m_fit[static_cast<int>(axis)]; }

    // Called by Layout in the placement pass of each axis, before the group on the same object.
    void SetLayout(Axis axis);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDirty();

    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace morvik::engine::ui
