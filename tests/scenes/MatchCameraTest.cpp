// The match camera of the scene as built: its named states and the linear move between them, the drag
// that zooms and pans only in the normal state, and the house areas that fade name tags in.
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/WorldCamera.h"
#include "game/C_GamePlayerInfo.h"
#include "game/VillageLayout.h"
#include "tests/scenes/VillageFixture.h"

#include <cmath>

namespace morvik::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::world::WorldCamera;
using game::GameCameraDragger;

// Cam and Dragger follow the handles of Camera() with no null check, so the scene must hold both
// objects before a test calls them. ScreenOf answers for the camera as it stands at the call, and
// its result goes stale once the camera moves or zooms.
struct MatchCamera : VillageFixture {
    WorldCamera& Cam() { return *Camera().cam.Get(); }
    GameCameraDragger& Dragger() { return *Camera().dragger.Get(); }
    // The screen point that shows a world point now.
    Vector2 ScreenOf(Vector3 world) { return Cam().WorldToScreen(world); }
};

TEST_F(MatchCamera, AStateChangeMovesLinearlyAndEndsExactlyOnTheState) {
    EXPECT_TRUE(Camera().InNormalState());
    const auto lynch = Camera().lynchState;
    // The midpoint check needs the size from before the change. Going from 5 to 3, for example,
    // half the duration must show 4.
    const float fromSize = Cam().orthographicSize;
    Camera().ChangeCameraState(lynch);
    EXPECT_EQ(Camera().currentState().id, lynch.id);
    // The dragger takes the new state's size as its default at the moment of the change, before
    // the camera has got there.
    EXPECT_EQ(Dragger().defaultSize, lynch.camSize);
    h.StepBy(Camera().transitionDuration / 2);
    EXPECT_NEAR(Cam().orthographicSize, (fromSize + lynch.camSize) / 2, 0.05f) << "halfway in half the time";
    // This passes the end of the move by half a duration. The checks below use equality, not a
    // tolerance, so the last frame has to land on the state's own values and neither overshoot nor
    // stop just short.
    h.Advance(Camera().transitionDuration);
    EXPECT_EQ(Cam().orthographicSize, lynch.camSize);
    EXPECT_EQ(Cam().position, lynch.camPos);

    const auto house = Camera().playerFocus[9];
    Camera().ChangeCameraState(house);
    h.Advance(Camera().transitionDuration + 0.1);
    EXPECT_EQ(Cam().position, house.camPos);
    Camera().ChangeCameraState(Camera().normalState);
    h.Advance(Camera().transitionDuration + 0.1);
    EXPECT_EQ(Cam().orthographicSize, Camera().normalState.camSize);
    EXPECT_EQ(Cam().position, Camera().normalState.camPos);
}

TEST_F(MatchCamera, ADragZoomsInFollowsInsideTheRangesAndReturnsOnRelease) {
    auto& d = Dragger();
    const float size = Cam().orthographicSize;
    const Vector3 home = Cam().position;
    // The world point becomes a screen point before the drag starts. Once the camera zooms and
    // follows, the same point lies elsewhere on the screen.
    d.BeginDrag(ScreenOf({1.5f, 1.0f, 0}));
    EXPECT_EQ(d.state, GameCameraDragger::Dragging);
    h.Advance(d.zoomSpeed + 0.05);
    EXPECT_EQ(d.state, GameCameraDragger::ZoomedIn);
    EXPECT_FLOAT_EQ(Cam().orthographicSize, d.targetSize);
    EXPECT_GT(Cam().position.x, home.x + 0.5f) << "following the finger";
    EXPECT_GT(Cam().position.y, home.y + 0.3f);

    // Far past the corner of the village: the camera stops at the ranges.
    const Vector2 screen = engine::ui::Canvas::screenSize();
    // The finger goes several screens away on both axes, so the ranges alone decide where the
    // camera ends.
    d.Drag({screen.x * 4, -screen.y * 4});
    h.Advance(8);
    EXPECT_NEAR(Cam().position.x, d.horizontalRange.x, 0.01f);
    EXPECT_NEAR(Cam().position.y, d.verticalRange.x, 0.01f);
    // The tolerance above would also accept a camera 0.01 beyond the limit. This check allows no
    // more than rounding error on that side.
    EXPECT_LE(Cam().position.x, d.horizontalRange.x + 1e-4f);
    EXPECT_EQ(Cam().position.z, home.z);

    d.EndDrag();
    // EndDrag starts the way back but does not rest the dragger. Dragging therefore covers the
    // zoom-out as well as the zoom-in, and a release cannot be told from the state until the zoom
    // ends.
    EXPECT_EQ(d.state, GameCameraDragger::Dragging) << "until the zoom-out ends";
    h.Advance(d.zoomSpeed + 0.05);
    EXPECT_EQ(d.state, GameCameraDragger::Resting);
    EXPECT_EQ(Cam().orthographicSize, size);
    EXPECT_EQ(Cam().position, home);
}

TEST_F(MatchCamera, ADragAtTheStandDoesNothingAndLeavingTheNormalStateEndsADrag) {
    auto& d = Dragger();
    Camera().ChangeCameraState(Camera().lynchState);
    h.Advance(Camera().transitionDuration + 0.1);
    // The position is read after the transition has ended, as a camera still on its way would
    // differ later even with the drag ignored.
    const Vector3 at = Cam().position;
    d.BeginDrag({100, 100});
    h.Advance(1.5);
    d.EndDrag();
    h.Advance(1.5);
    EXPECT_EQ(d.state, GameCameraDragger::Resting);
    EXPECT_EQ(Cam().position, at);
    EXPECT_EQ(Cam().orthographicSize, Camera().lynchState.camSize);

    Camera().ChangeCameraState(Camera().normalState);
    h.Advance(Camera().transitionDuration + 0.1);
    d.BeginDrag({100, 100});
    h.Advance(0.3);
    // The change comes 0.3 s into a drag that gets no EndDrag, so leaving the normal state has to
    // end it. The wait below covers the transition and a full zoom-out.
    Camera().ChangeCameraState(Camera().lynchState);
    h.Advance(Camera().transitionDuration + d.zoomSpeed + 0.2);
    EXPECT_EQ(d.state, GameCameraDragger::Resting) << "the drag ended with the normal state";
}

TEST_F(MatchCamera, ZoomedInNearAHouseItsTagFadesInAndLeavingFadesItOutEvenZoomedOut) {
    auto& d = Dragger();
    const int slot = 3;
    auto* tag = d.playerInfos[slot].Get();
    ASSERT_NE(tag, nullptr);
    // The tag needs an occupant first, because the tag of an empty house stays at alpha 0 whatever
    // the camera does.
    tag->Setup("ali", "4");
    auto& group = *tag->cg.Get();
    EXPECT_EQ(group.alpha(), 0);
    const Vector3 house = game::VillageLayout::HousePosition(slot);
    d.BeginDrag(ScreenOf(house));
    h.Advance(5);
    // The index of the active area is the slot number. It is an assertion because the fade-out
    // checked later means nothing if the house was never reached.
    ASSERT_EQ(d.activeCollider, slot);
    EXPECT_EQ(group.alpha(), 1);
    d.EndDrag();
    h.Advance(2);
    EXPECT_FALSE(d.activeCollider.has_value());
    EXPECT_EQ(group.alpha(), 0);

    // An empty house's tag never shows.
    auto* empty = d.playerInfos[5].Get();
    // Slot 5 was never set up. Fade is called directly, so the refusal must come from the tag
    // itself and not from the dragger.
    empty->Fade(true);
    h.Advance(0.5);
    EXPECT_EQ(empty->cg.Get()->alpha(), 0);
}

TEST_F(MatchCamera, ATagStandsOverItsHouseAndADeathDropsItWithTheReportAndRole) {
    auto* tag = Dragger().playerInfos[12].Get();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->number.Get()->text(), "12") << "a free slot's tag shows the slot";
    h.Step();
    auto& rect = *tag->gameObject().GetComponent<engine::ui::RectTransform>();
    const Vector2 screen = engine::ui::Canvas::screenSize();
    const Vector2 at = Cam().WorldToScreen(tag->worldAnchor);
    // The canvas is 1080 units wide whatever the screen. On a screen 540 pixels wide the scale is
    // 0.5, and pixel 270 becomes unit 540.
    const float scale = screen.x / 1080;
    EXPECT_NEAR(rect.anchoredPosition().x, at.x / scale, 0.5f);
    // The vertical axis is flipped: the tag's offset counts from the opposite screen edge to the
    // one WorldToScreen uses.
    EXPECT_NEAR(rect.anchoredPosition().y, (screen.y - at.y) / scale, 0.5f);

    tag->Setup("<b>sara</b>", "7");
    EXPECT_EQ(tag->name.Get()->text(), "<b>sara</b>") << "names are shown as given";
    EXPECT_FALSE(tag->name.Get()->richText());
    auto& body = *tag->paretnTransform.Get();
    // The drop is relative to where the body stands, so its height is read before OnDeath moves
    // it.
    const float before = body.anchoredPosition().y;
    tag->OnDeath("کشته شد", "دکتر");
    EXPECT_FLOAT_EQ(body.anchoredPosition().y, before - game::C_GamePlayerInfo::kDeathDrop);
    EXPECT_TRUE(tag->report.Get()->gameObject().activeSelf());
    EXPECT_EQ(tag->report.Get()->text(), "کشته شد");
    EXPECT_EQ(tag->role.Get()->text(), "دکتر");
}

} // namespace
} // namespace morvik::test
