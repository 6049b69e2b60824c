#pragma once
// CopyPosAlpha: keeps an object over another one that lives elsewhere in the tree (another canvas, a
// scrolled list) and as opaque as that one's group. Runs once a frame after everything else has moved
// its objects. Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace morvik::ui {

class CopyPosAlpha final : public engine::Component {
public:
    // Set by the scene: whose world x and y to take, whose opacity to copy, and this object's group.
    engine::Handle<engine::ui::RectTransform> target;
    engine::Handle<engine::ui::CanvasGroup> canvas;
    engine::Handle<engine::ui::CanvasGroup> myCanvas;

protected:
    void LateUpdate() override;

private:
    void FollowPosition();
    void FollowAlpha();
};

} // namespace morvik::ui
