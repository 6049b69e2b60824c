#pragma once
// ScrollRectWidthLimiter: a scroll view as wide as its content, at most maxScrollRectWidth
// (ScrollRectLimiter.h). Its height stays as it is.

#include "ui/ScrollRectLimiter.h"

namespace morvik::ui {

class ScrollRectWidthLimiter final : public ScrollRectLimiter {
public:
    ScrollRectWidthLimiter() : ScrollRectLimiter(engine::ui::Axis::Horizontal) {}

    float maxScrollRectWidth = 82;

    engine::Routine UpdateScrollRectWidth() { return UpdateScrollRectSize(); }

protected:
    float limit() const override { return maxScrollRectWidth; }
};

} // namespace morvik::ui
