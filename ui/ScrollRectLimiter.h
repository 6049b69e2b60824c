#pragma once
// ScrollRectLimiter: the shared body of ScrollRectHeightLimiter and ScrollRectWidthLimiter, which size
// a scroll view to its content up to a limit on one axis: the view is as tall (or wide) as the content
// wants, and scrolls only once the content outgrows the limit.
//
// The content is rebuilt at once when the limiter is enabled, again at the end of that frame, and the
// view is sized at the end of the next, when nested layouts and fitters have settled. Owners start the
// routine again after filling the content. Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectTransform.h"

namespace morvik::ui {

class ScrollRectLimiter : public engine::Component {
public:
    // Set by the scene.
    engine::Handle<engine::ui::RectTransform> content;
    engine::Handle<engine::ui::RectTransform> scrollRect;

protected:
    explicit ScrollRectLimiter(engine::ui::Axis axis) : m_axis(axis) {}

    virtual float limit() const = 0;
    // Safe to run from another component: it resolves this limiter again after every wait.
    engine::Routine UpdateScrollRectSize();

    void OnEnable() override;
    void Start() override;

private:
    void RebuildAndUpdate();

    engine::ui::Axis m_axis;
    // The scene sets the references after the component is added, so the first enable's work waits for
    // Start, when they are in place.
    bool m_ready = false;
};

} // namespace morvik::ui
