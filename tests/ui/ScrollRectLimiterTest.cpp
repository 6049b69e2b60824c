/*
 * Checks that a scroll view shrinks to fit its content along one axis and stops growing at a
 * limit, leaving the other axis alone. The fixture's Build creates the view and a stacking group,
 * and AddRows then fills that group with rows of 20. Each test wires a limiter to both rects and
 * steps the harness before reading the view's size.
 */
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiBuild.h"
#include "ui/ScrollRectHeightLimiter.h"
#include "ui/ScrollRectWidthLimiter.h"

using namespace morvik;
using namespace morvik::engine::ui;
using engine::Handle;

namespace {

class ScrollLimiter : public test::UiTest {
protected:
    // A scroll view 300x300 with its content, a group that stacks rows of 20 along `axis`.
    template <typename Group>
    RectTransform& Build(Axis axis) {
        view = &test::AddRect(canvasObject(), "Scroll", {300, 300});
        content = &test::AddRect(view->gameObject(), "Content", {300, 300});
        auto& group = content->gameObject().AddComponent<Group>();
        // Without forced expansion the rows keep their preferred 20, so the content's length is
        // simply 20 times the row count.
        group.SetChildForceExpandWidth(false);
        group.SetChildForceExpandHeight(false);
        m_axis = axis;
        return *content;
    }
    // Build must have run first: content is null until then, and m_axis decides which way the rows
    // are stacked.
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            auto& row = test::AddRect(content->gameObject(), "Row", {20, 20})
                            .gameObject()
                            .AddComponent<LayoutElement>();
            row.SetPreferredSize(m_axis, 20);
            row.SetPreferredSize(m_axis == Axis::Vertical ? Axis::Horizontal : Axis::Vertical, 20);
        }
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;

private:
    Axis m_axis = Axis::Vertical;
};

TEST_F(ScrollLimiter, HeightFollowsTheContentUpToItsLimit) {
    Build<VerticalLayoutGroup>(Axis::Vertical);
    AddRows(3);
    auto& limiter = view->gameObject().AddComponent<ui::ScrollRectHeightLimiter>();
    limiter.content = Handle<RectTransform>(content);
    limiter.scrollRect = Handle<RectTransform>(view);
    h.Step(3);
    // Three rows of 20 make 60, below the limit, so the view shrinks from 300 to fit.
    EXPECT_EQ(view->rect().height, 60);
    EXPECT_EQ(view->rect().width, 300);

    // The owner fills the list and runs the limiter again.
    AddRows(3);
    (void)canvas().StartRoutine(limiter.UpdateScrollRectHeight());
    h.Step(2);
    // Six rows would need 120, so the limit of 82 wins; the test sets no limit of its own.
    EXPECT_EQ(view->rect().height, 82);
    EXPECT_EQ(view->rect().width, 300);
}

TEST_F(ScrollLimiter, WidthFollowsTheContentUpToItsLimitWheneverEnabled) {
    Build<HorizontalLayoutGroup>(Axis::Horizontal);
    AddRows(2);
    auto& limiter = view->gameObject().AddComponent<ui::ScrollRectWidthLimiter>();
    limiter.content = Handle<RectTransform>(content);
    limiter.scrollRect = Handle<RectTransform>(view);
    limiter.maxScrollRectWidth = 100;
    h.Step(3);
    EXPECT_EQ(view->rect().width, 40);
    EXPECT_EQ(view->rect().height, 300);

    // The rows are added while the limiter is off, so only enabling it again can bring the new
    // width: six rows want 120 and get 100.
    limiter.SetEnabled(false);
    AddRows(4);
    limiter.SetEnabled(true);
    h.Step(2);
    EXPECT_EQ(view->rect().width, 100);
}

TEST_F(ScrollLimiter, MissingReferencesAreReported) {
    test::LogCapture log;
    // Neither content nor scrollRect is set, which must end in a logged error.
    canvasObject().AddComponent<ui::ScrollRectHeightLimiter>();
    h.Step(3);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Content or ScrollRect is not assigned!"));
}

} // namespace
