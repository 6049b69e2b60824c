/*
 * Fits a scroll view to its content in a delayed routine that Start and later enables launch. Both
 * references must be set before Start: otherwise it logs an error and m_ready stays false, so
 * enabling does nothing.
 */
#include "ui/ScrollRectLimiter.h"

#include "engine/Log.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace morvik::ui {

namespace {
constexpr std::string_view kNotAssigned = "Content or ScrollRect is not assigned!";
} // namespace

void ScrollRectLimiter::Start() {
    if (!content || !scrollRect) {
        engine::Log::Error(kNotAssigned);
        return;
    }
    m_ready = true;
    RebuildAndUpdate();
}

void ScrollRectLimiter::OnEnable() {
    if (m_ready)
        RebuildAndUpdate();
}

void ScrollRectLimiter::RebuildAndUpdate() {
    if (auto* rect = content.Get())
        engine::ui::Layout::ForceRebuild(*rect);
    (void)StartRoutine(UpdateScrollRectSize());
}

engine::Routine ScrollRectLimiter::UpdateScrollRectSize() {
    engine::Handle<ScrollRectLimiter> self(this);
    // The end of this frame: the next frame's routine step comes after this frame's layout pass.
    co_await engine::NextFrame{};
    // The limiter may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!self)
        co_return;
    if (auto* rect = content.Get())
        engine::ui::Layout::ForceRebuild(*rect);
    co_await engine::NextFrame{};
    if (!self)
        co_return;
    auto* rect = content.Get();
    auto* view = scrollRect.Get();
    if (!rect || !view)
        co_return;
    // With a limit of 82, content wanting 50 gives 50 and content wanting 120 gives 82.
    float wanted = engine::ui::Layout::GetPreferredSize(*rect, m_axis);
    view->SetSizeWithCurrentAnchors(m_axis, std::min(wanted, limit()));
}

} // namespace morvik::ui
