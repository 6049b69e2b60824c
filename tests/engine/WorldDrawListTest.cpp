/*
 * Builds the draw commands for a small world of sprites and checks their placement, order,
 * mirroring and culling in screen pixels. The fixture supplies a camera, Put adds a sprite object
 * under a parent, and Drawn builds a fresh list from whatever the scene holds at that moment.
 * While a camera is active, command 0 is its background, so sprites start at index 1. Changes to
 * transforms or to the camera's fields show in the next Drawn without a frame step.
 */
#include "engine/world/WorldDrawList.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/DrawList.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldCamera.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::world;

namespace {

// A 400x800 screen seen by a camera of size 4: 100 pixels a unit, the world's origin at (200, 400).
constexpr Vector2 kScreen{400, 800};

// Makes an opaque white picture, four bytes a pixel. The pivot is a fraction of its size, with {0,
// 0} at the lower-left corner. At scale 1, 100 pixels of picture span one world unit.
Sprite Picture(int width, int height, Vector2 pivot = {0.5f, 0.5f}) {
    platform::DecodedImage image{width, height,
                                 std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0xff)};
    std::shared_ptr<const Texture> texture = Texture::FromImage(std::move(image), "picture");
    return Sprite::Create(texture, {0, 0, width, height}, pivot).value();
}

struct WorldDraw : ::testing::Test {
    void SetUp() override {
        camera = &h.scene().CreateObject("Camera").AddComponent<WorldCamera>();
        camera->orthographicSize = 4;
        camera->position = {0, 0, -10};
        h.Step();
    }

    // Gives the object a 100x200 picture, one by two units, with a centred pivot. Tests that need
    // another sprite, size or flip change the returned renderer before drawing.
    SpriteRenderer& Put(GameObject& parent, std::string name, Vector3 at, Vector3 scale = Vector3::One()) {
        GameObject& object = parent.AddChild(std::move(name));
        auto& t = object.AddComponent<Transform>();
        t.localPosition = at;
        t.localScale = scale;
        auto& r = object.AddComponent<SpriteRenderer>();
        r.sprite = Picture(100, 200);
        return r;
    }

    std::vector<ui::DrawCommand> Drawn() {
        ui::DrawList list;
        WorldDrawList::Build(list, kScreen);
        return list.commands();
    }

    test::Harness h;
    WorldCamera* camera = nullptr;
};

TEST_F(WorldDraw, SpritesSitOnTheirPivotThroughTheCameraAndChildrenFollowTheirParents) {
    GameObject& root = h.scene().CreateObject("World");
    auto& parent = root.AddComponent<Transform>();
    parent.localPosition = {1, 1, 0};
    parent.localScale = {2, 2, 1};
    // The parent's scale applies to the child's offset as well as its size: 1 + 2 * 0.5 puts it at
    // x = 2.
    auto& child = Put(root, "child", {0.5f, 0, 0});
    child.color = {1, 0, 0, 0.5f};

    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, ui::DrawKind::Rect) << "the camera's background comes first";
    EXPECT_EQ(drawn[0].rect.width, kScreen.x);
    const auto& sprite = drawn[1];
    // World (2, 1), 2x4 units: centred at screen (400, 300), 200x400 pixels.
    EXPECT_FLOAT_EQ(sprite.rect.x, 300);
    EXPECT_FLOAT_EQ(sprite.rect.y, 100);
    EXPECT_FLOAT_EQ(sprite.rect.width, 200);
    EXPECT_FLOAT_EQ(sprite.rect.height, 400);
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(child.GetComponent<Transform>()->position(), (Vector3{2, 1, 0}));

    camera->position = {2, 1, -10};
    // Half the size doubles the zoom: 800 pixels over 2 * 2 units is 200 a unit, so the sprite's 2
    // units fill 400 pixels, from x = 0 to the right edge.
    camera->orthographicSize = 2;
    auto zoomed = Drawn();
    ASSERT_EQ(zoomed.size(), 2u);
    EXPECT_FLOAT_EQ(zoomed[1].rect.x, 0) << "200 pixels a unit, centred on the sprite";
    EXPECT_FLOAT_EQ(zoomed[1].rect.width, 400);
}

TEST_F(WorldDraw, OrderIsSortingOrderThenFarToNearThenTreeOrder) {
    GameObject& root = h.scene().CreateObject("World");
    auto& nearLow = Put(root, "nearLow", {0, 0, -1});
    auto& farLow = Put(root, "farLow", {0, 0, 5});
    auto& high = Put(root, "high", {0, 0, 9});
    // This is the farthest sprite, at z = 9, and would be drawn first by depth alone; the higher
    // sorting order puts it last.
    high.sortingOrder = 1;
    // Equal in order and depth, so these two keep the order in which they were added.
    auto& tieA = Put(root, "tieA", {0, 0, 0});
    auto& tieB = Put(root, "tieB", {0, 0, 0});
    auto drawn = Drawn();
    std::vector<uint64_t> order;
    // Starts at 1 to skip the camera's background.
    for (size_t i = 1; i < drawn.size(); ++i)
        order.push_back(drawn[i].objectId);
    std::vector<uint64_t> expected{farLow.gameObject().id(), tieA.gameObject().id(), tieB.gameObject().id(),
                                   nearLow.gameObject().id(), high.gameObject().id()};
    EXPECT_EQ(order, expected);
}

TEST_F(WorldDraw, NegativeScaleOrFlipMirrorsAboutThePivot) {
    GameObject& root = h.scene().CreateObject("World");
    auto& plain = Put(root, "plain", {0, 0, 0});
    plain.sprite = Picture(100, 100, {0, 0});
    auto& mirrored = Put(root, "mirrored", {0, 0, 0}, {-1, 1, 1});
    mirrored.sprite = Picture(100, 100, {0, 0});
    auto& flipped = Put(root, "flipped", {0, 0, 0}, {-1, 1, 1});
    flipped.sprite = Picture(100, 100, {0, 0});
    flipped.flipX = true;
    // The three sprites tie in order and depth, so commands 1 to 3 follow the order of creation.
    // Their shared pivot is at screen x = 200 and each is 100 pixels wide: unmirrored it starts at
    // 200, mirrored at 100.
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_FALSE(drawn[1].image.flipX);
    EXPECT_FLOAT_EQ(drawn[1].rect.x, 200) << "pivot at the lower-left corner: the sprite lies right of it";
    EXPECT_TRUE(drawn[2].image.flipX);
    EXPECT_FLOAT_EQ(drawn[2].rect.x, 100) << "mirrored about the pivot: it lies left of it";
    EXPECT_FALSE(drawn[3].image.flipX) << "a flip and a negative scale undo each other";
}

TEST_F(WorldDraw, HiddenEmptyOrOffScreenRenderersAndNoCameraDrawNothing) {
    GameObject& root = h.scene().CreateObject("World");
    Put(root, "hidden", {0, 0, 0}).gameObject().SetActive(false);
    Put(root, "disabled", {0, 0, 0}).SetEnabled(false);
    Put(root, "empty", {0, 0, 0}).sprite.reset();
    // 50 units is 5000 pixels right of the centre, far outside the 400-pixel screen.
    Put(root, "far away", {50, 0, 0});
    auto& sized = Put(root, "sized", {0, 0, 0});
    sized.size = Vector2{1, 1};
    auto drawn = Drawn();
    // What is left is the background and the sized sprite.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].objectId, sized.gameObject().id());
    EXPECT_FLOAT_EQ(drawn[1].rect.width, 100) << "a size in world units stretches the sprite";

    // With no active camera even the background is missing, so the list is empty and not one
    // command long.
    camera->gameObject().SetActive(false);
    h.Step();
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(WorldDraw, ScreenAndWorldPointsConvertBothWays) {
    camera->position = {1, -2, -10};
    // Screen y runs down and world y runs up. The point is 100 pixels right of the centre and 200
    // above it, so one unit right and two up from the camera: (1 + 1, -2 + 2).
    Vector2 world = camera->ScreenToWorld({300, 200}, kScreen);
    EXPECT_FLOAT_EQ(world.x, 2);
    EXPECT_FLOAT_EQ(world.y, 0);
    Vector2 back = camera->WorldToScreen({world.x, world.y, 0}, kScreen);
    EXPECT_FLOAT_EQ(back.x, 300);
    EXPECT_FLOAT_EQ(back.y, 200);
}

} // namespace
