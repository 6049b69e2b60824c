#pragma once
// ScrollRectHeightLimiter: a scroll view as tall as its content, at most maxScrollRectHeight
// (ScrollRectLimiter.h). Its width stays as it is.

#include "ui/ScrollRectLimiter.h"

namespace morvik::ui {

class ScrollRectHeightLimiter final : public ScrollRectLimiter {
public:
    ScrollRectHeightLimiter() : ScrollRectLimiter(engine::ui::Axis::Vertical) {}

    float maxScrollRectHeight = 82;

    engine::Routine UpdateScrollRectHeight() { return UpdateScrollRectSize(); }

protected:
    float limit() const override { return maxScrollRectHeight; }
};

} // namespace morvik::ui
