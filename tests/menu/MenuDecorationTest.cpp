/*
 * Checks two menu decorations: the pictures chosen by net::IpPort::isDay, and the birds that cross
 * the screen and return to rest. The tests build a small scene in a Harness, fill the component's
 * public fields by hand after AddComponent, then step frames or advance game time and look at the
 * result. Both components keep a static pointer to one instance but settle a second one in
 * opposite ways: the day handler keeps the first, the birds keep the newest.
 */
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetBuilders.h"
#include "menu/CDayNightHandler.h"
#include "menu/CDynamics.h"
#include "net/IpPort.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using namespace morvik;
using engine::GameObject;
using engine::Handle;
using engine::ui::Image;
using engine::ui::RectTransform;
using menu::CDayNightHandler;
using menu::CDynamics;

namespace {

// Seven different pictures from the built-in art.
struct Pictures {
    // operator[] hands out addresses into this vector, so it is filled once, in the constructor: a
    // later push_back could move the sprites and leave those pointers dangling.
    std::vector<engine::Sprite> sprites;
    Pictures() {
        for (const char* name : {"coin", "gem", "badge", "card", "panel", "back", "close"}) {
            auto bytes = engine::Resources::LoadBytes(std::string("Art/UI/") + name + ".png");
            EXPECT_TRUE(bytes) << name;
            auto sprite = engine::Sprite::FromImageBytes(*bytes, name);
            EXPECT_TRUE(sprite) << name;
            sprites.push_back(std::move(sprite).value());
        }
    }
    const engine::Sprite* operator[](size_t i) const { return &sprites[i]; }
};

TEST(CDayNightHandler, ShowsTheDayOrTheNightPicturesWhenTheSceneStarts) {
    const Pictures art;
    for (bool isDay : {true, false}) {
        SCOPED_TRACE(isDay ? "day" : "night");
        // The flag is global and is set before the scene exists, so it is in place whenever the
        // handler reads it.
        net::IpPort::isDay = isDay;
        test::Harness h;
        auto image = [&](const char* name) -> Image& {
            GameObject& o = h.scene().CreateObject(name);
            o.AddComponent<RectTransform>();
            return o.AddComponent<Image>();
        };
        Image& bg = image("bg");
        Image& clan = image("clan");
        Image& find = image("find");
        auto& handler = h.scene().CreateObject("DayNight").AddComponent<CDayNightHandler>();
        handler.sr_MainBG = Handle<Image>(bg);
        handler.mot_XToClan = Handle<Image>(clan);
        handler.mot_XToFind = Handle<Image>(find);
        // Six distinct sprites go in, the day one first in spr_BGs, so a swapped day and night
        // picture or one sent to the wrong image fails a comparison below.
        handler.spr_BGs = {art[0], art[1]};
        handler.spr_DayToClan = art[2];
        handler.spr_NightToClan = art[3];
        handler.spr_DayToFind = art[4];
        handler.spr_NightToFind = art[5];
        h.Step();
        EXPECT_EQ(bg.sprite, isDay ? art[0] : art[1]);
        EXPECT_EQ(clan.sprite, isDay ? art[2] : art[3]);
        EXPECT_EQ(find.sprite, isDay ? art[4] : art[5]);

        // The first instance stays.
        GameObject& other = h.scene().CreateObject("DayNight2");
        other.AddComponent<CDayNightHandler>();
        h.Step();
        EXPECT_EQ(other.GetComponent<CDayNightHandler>(), nullptr);
        EXPECT_EQ(CDayNightHandler::DayNightHandler, &handler);
    }
    net::IpPort::isDay = false;
}

// obj_bord is the inactive pattern for the copies, so the object has one child even at rest.
constexpr std::string_view kBirds = R"({"name": "Dynamics", "pos": [5.8, 0],
  "children": [{"name": "obj_bord", "kind": "image", "active": false, "size": [40, 20]}]})";

struct BirdsFixture : ::testing::Test {
    test::Harness h{0.05};
    engine::ui::LayoutTree* tree = nullptr;
    CDynamics* birds = nullptr;

    void SetUp() override {
        auto theme = engine::ui::Theme::LoadBuiltIn();
        ASSERT_TRUE(theme);
        auto file = engine::ui::LayoutFile::Parse(kBirds, "birds.json", *theme);
        ASSERT_TRUE(file) << file.error();
        auto& canvas = engine::ui::AddCanvas(h.scene(), "Canvas", 0, {1080, 1920});
        tree = *engine::ui::LayoutTree::Build(std::move(file).value(), canvas.gameObject());
        birds = &tree->gameObject().AddComponent<CDynamics>();
        birds->obj_bord = Handle<GameObject>(tree->gameObject().Find("obj_bord"));
        h.Step();
    }
    RectTransform& Rect() { return *tree->gameObject().GetComponent<RectTransform>(); }
};

TEST_F(BirdsFixture, AFlightCrossesWithItsCopiesThenRestsAgain) {
    birds->FlyingBords(3);
    EXPECT_EQ(tree->gameObject().childCount(), 4u);
    EXPECT_EQ(birds->bords.size(), 3u);
    const float startY = Rect().anchoredPosition().y;
    EXPECT_GE(startY, CDynamics::kLowestY);
    EXPECT_LE(startY, CDynamics::kHighestY);
    h.Advance(2);
    // 2 s at 1 / 0.7 units a second is about 2.86 units to the left, hence more than 2 below
    // kRestX.
    EXPECT_LT(Rect().anchoredPosition().x, CDynamics::kRestX - 2);
    EXPECT_GT(Rect().anchoredPosition().y, startY) << "climbs as it goes";

    // A second flight while this one is under way does nothing.
    birds->FlyingBords(2);
    EXPECT_EQ(birds->bords.size(), 3u);

    // 12 units at 1 / 0.7 a second.
    h.Advance(8.4 - 2 + 0.5);
    EXPECT_FLOAT_EQ(Rect().anchoredPosition().x, CDynamics::kRestX);
    EXPECT_TRUE(birds->bords.empty());
    // The list is empty as soon as the flight ends, but the child count is read only after one
    // more frame, when obj_bord alone is left.
    h.Step();
    EXPECT_EQ(tree->gameObject().childCount(), 1u) << "the copies are destroyed";
}

TEST_F(BirdsFixture, NoFlightByNight) {
    birds->isNight = true;
    birds->StartRoutine(birds->BordHandler());
    h.Advance(60);
    // A completed flight ends at kRestX too, so the height is checked as well: it must still be
    // the layout's 0.
    EXPECT_FLOAT_EQ(Rect().anchoredPosition().x, CDynamics::kRestX);
    EXPECT_FLOAT_EQ(Rect().anchoredPosition().y, 0);
}

TEST_F(BirdsFixture, TheNewestInstanceStays) {
    GameObject& other = h.scene().CreateObject("newer");
    auto& newer = other.AddComponent<CDynamics>();
    EXPECT_EQ(CDynamics::Dynamics, &newer);
    h.Step();
    // Looked up by path, since tree and birds point at the object that has just gone.
    EXPECT_EQ(h.scene().Find("Canvas/Dynamics"), nullptr);
}

} // namespace
