/*
 * Checks that CopyPosAlpha puts its object on a target in another branch of the canvas and copies
 * a CanvasGroup's opacity, and that it keeps doing so as both change. The two branches have
 * different offsets and scales, so copying local coordinates would fail.
 */
#include "ui/CopyPosAlpha.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/UiBuild.h"

using namespace morvik;
using namespace morvik::engine::ui;
using engine::Handle;

namespace {

using CopyPosAlphaTest = test::UiTest;

// The local origin of a rect is its pivot, so mapping (0, 0) gives the pivot's world position.
Vector2 Pivot(const RectTransform& rect) {
    return rect.LocalToWorld().Apply({0, 0});
}

TEST_F(CopyPosAlphaTest, FollowsAnotherBranchsPositionAndOpacity) {
    auto& left = test::AddRect(canvasObject(), "Left", {400, 400}, {100, 50});
    left.SetLocalScale({2, 2});
    auto& target = test::AddRect(left.gameObject(), "Avatar", {50, 50}, {10, 20});
    auto& source = left.gameObject().AddComponent<CanvasGroup>();
    source.SetAlpha(0.3f);

    auto& right = test::AddRect(canvasObject(), "Right", {200, 200}, {-200, 0});
    right.SetLocalScale({0.5f, 0.5f});
    auto& follower = test::AddRect(right.gameObject(), "Badge", {20, 20});
    auto& own = follower.gameObject().AddComponent<CanvasGroup>();
    auto& copy = follower.gameObject().AddComponent<ui::CopyPosAlpha>();
    copy.target = Handle<RectTransform>(target);
    copy.canvas = Handle<CanvasGroup>(source);
    copy.myCanvas = Handle<CanvasGroup>(own);
    h.Step();

    // In canvas units the target sits at (100 + 2 * 10, 50 + 2 * 20) = (120, 90). Under the
    // half-scale branch at -200 the follower needs the local position (640, 180) to get there.
    EXPECT_NEAR(Pivot(follower).x, Pivot(target).x, 1e-3);
    EXPECT_NEAR(Pivot(follower).y, Pivot(target).y, 1e-3);
    EXPECT_FLOAT_EQ(own.alpha(), 0.3f);

    target.SetAnchoredPosition({-40, 5});
    source.SetAlpha(0.8f);
    h.Step();
    EXPECT_NEAR(Pivot(follower).x, Pivot(target).x, 1e-3);
    EXPECT_NEAR(Pivot(follower).y, Pivot(target).y, 1e-3);
    EXPECT_FLOAT_EQ(own.alpha(), 0.8f);
}

} // namespace
