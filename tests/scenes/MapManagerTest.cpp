// The maps of the match scene as the game server names them: which map shows, its overlays through the
// image cache, map 7's stillness in either order, and the day event of every map.
#include "engine/Random.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "tests/scenes/VillageFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelArt.h"

#include <fstream>

namespace morvik::test {
namespace {

using engine::LogLevel;
using engine::world::SpriteRenderer;

using MapManager = VillageFixture;

// The overlay JSON naming a file of the image cache.
std::string Overlay(std::string_view key, std::string_view fileName, size_t size, std::string url = "") {
    // The arguments go into the JSON unescaped, so a quote or backslash in a key, name or url
    // would break the text the test means to be valid.
    return "{\"" + std::string(key) + "\": {\"url\": \"" + url + "\", \"fileSize\": " + std::to_string(size) +
           ", \"fileName\": \"" + std::string(fileName) + "\"}}";
}

// A picture already in the image cache's map folder, as an earlier download left it; its size in bytes.
size_t CachedPicture(const TempDir& dir, std::string_view stem) {
    // The returned byte count has to reach Overlay as its fileSize, since it describes this very
    // file. The cache stores it as <stem>.morvik, while the overlay JSON names it with its picture
    // extension: "night11.png" finds night11.morvik.
    PixelArt art(8, 8);
    art.FillRect(0, 0, 8, 8, Rgba{200, 60, 90});
    auto png = art.Png();
    std::filesystem::create_directories(dir / "data" / "MM");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // whole file is on disk before the map asks for it.
    std::ofstream(dir / "data" / "MM" / (std::string(stem) + ".morvik"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return png.size();
}

// An unset map reference counts as hidden. Only the map's own active flag is read, not that of its
// parents.
int ShownMaps(const game::CMapManager& map) {
    int shown = 0;
    for (auto& m : map.maps)
        shown += m.Get() && m.Get()->activeSelf() ? 1 : 0;
    return shown;
}

TEST_F(MapManager, EveryMapIsHiddenUntilTheServerNamesOneAndThenOnlyThatOneShowsByDay) {
    EXPECT_EQ(ShownMaps(Map()), 0);
    EXPECT_EQ(Map().activeMapID, 0);
    // The game server's line, through the link.
    DeliverOverLink({net::Join("SelectedMap", {"3"})});
    ASSERT_TRUE(h.RunUntil([&] { return Map().mapShown(); }));
    EXPECT_EQ(Map().activeMapID, 3);
    EXPECT_EQ(ShownMaps(Map()), 1);
    EXPECT_TRUE(Shown("World/Map3/DayBG"));
    EXPECT_FALSE(Shown("World/Map3/NightBG"));
    EXPECT_TRUE(Shown("World/Gallows"));
    EXPECT_EQ(Map().lynchObjects[0].Get()->color, Map().materials[3])
        << "the gallows take the map's material";

    // The argument says whether it is day, so false brings the night background.
    Map().ToggleNightAndDay(false);
    EXPECT_FALSE(Shown("World/Map3/DayBG"));
    EXPECT_TRUE(Shown("World/Map3/NightBG"));

    // Map 3 was left at night, yet the next map starts by day again.
    Select(5, "{}");
    EXPECT_EQ(ShownMaps(Map()), 1) << "a second map hides the first";
    EXPECT_TRUE(Shown("World/Map5/DayBG"));
    EXPECT_FALSE(Shown("World/Map5/NightBG"));
}

TEST_F(MapManager, AnIdOutsideTheMapsIsMapZeroAndSaysSo) {
    // Map ids run from 0 to 11: 12 is the first one past the end, -1 is below the range and 1000
    // is far outside it.
    for (int id : {12, -1, 1000}) {
        SCOPED_TRACE(id);
        // A fresh capture for each id, so that the warning for an earlier id cannot satisfy the
        // check for a later one.
        LogCapture log;
        Select(id);
        EXPECT_EQ(Map().activeMapID, 0);
        EXPECT_TRUE(Shown("World/Map0"));
        EXPECT_TRUE(log.Has(LogLevel::Warning, "is not a map"));
    }
}

TEST_F(MapManager, MapElevenShowsOnlyWithAnOverlayItCouldLoad) {
    const size_t size = CachedPicture(dir, "night11");
    struct Case {
        const char* what;
        std::optional<std::string> json;
        int shown;
        bool nightOverlay;
    };
    // The row that loads comes last, so the failing rows meet map 11's masks before any picture
    // was put there. The path row gives the cached picture's stem and true size: if the name were
    // cut down to its last part, the picture would load and map 11 would show instead of 0.
    const Case cases[] = {
        {"no JSON", std::nullopt, 0, false},
        {"broken JSON is an empty mask", "{\"dayFile\": ", 0, false},
        {"a file that cannot be had", Overlay("dayFile", "gone.png", 99, "http://127.0.0.1:1/gone.png"), 0,
         false},
        {"a name that is a path", Overlay("nightFile", "../night11.png", size), 0, false},
        {"the cached night picture", Overlay("nightFile", "night11.png", size), 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(11, c.json);
        EXPECT_EQ(Map().activeMapID, c.shown);
        // A refused map 11 still leaves one map on screen, because map 0 takes its place.
        EXPECT_EQ(ShownMaps(Map()), 1);
        EXPECT_EQ(Map().nightMasks[11].Get()->sprite.has_value(), c.nightOverlay);
        EXPECT_FALSE(Map().dayMasks[11].Get()->sprite.has_value());
    }
}

// Only map 11 depends on its overlay. Here the mask fails with a warning and map 2 stays selected
// instead of falling back to map 0.
TEST_F(MapManager, BrokenJsonOnAnotherMapStillShowsThatMap) {
    LogCapture log;
    Select(2, "not json");
    EXPECT_EQ(Map().activeMapID, 2);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "MapMask"));
}

TEST_F(MapManager, MapSevenHidesTheGallowsAndHoldsEveryFigureStillWhicheverComesFirst) {
    for (bool mapFirst : {true, false}) {
        SCOPED_TRACE(mapFirst ? "map first" : "players first");
        // Without this reset the second pass would find the fives left by the first and pass
        // whatever the code did. Going to map 0 next makes the later choice of map 7 a real
        // change.
        Spawn().animID.fill(0);
        Select(0);
        if (mapFirst) {
            Select(7);
            Deliver({InfoList(6, 1, 2)});
        } else {
            Deliver({InfoList(6, 1, 2)});
            Select(7);
        }
        EXPECT_FALSE(Shown("World/Gallows"));
        for (int32_t anim : Spawn().animID)
            EXPECT_EQ(anim, 5);
        Select(3);
        EXPECT_TRUE(Shown("World/Gallows")) << "another map shows them again";
    }
}

// What each map's day event moved: birds or fish flying, the map animator's trigger, a balloon.
struct EventSeen {
    size_t flying = 0;
    bool triggered = false;
    size_t balloonsUp = 0;
};

// The id indexes mapAnimator directly, so it must be the map really shown, from 0 up. Birds are
// counted over all five generators, which lets a flight on the wrong map show up too.
EventSeen Seen(const game::CMapManager& map, int id) {
    EventSeen seen;
    for (auto* generator : {&map.birdGenerator0, &map.birdGenerator2, &map.birdGenerator3,
                            &map.birdGenerator8, &map.fishGenerator5})
        for (auto& bird : generator->Get()->birds)
            seen.flying += bird.Get() && bird.Get()->isFlying ? 1 : 0;
    for (auto& record : map.mapAnimator[static_cast<size_t>(id)].Get()->record())
        seen.triggered |= record.parameter == "0";
    for (auto& balloon : map.bdayBalloons)
        seen.balloonsUp += balloon.Get()->isUp ? 1 : 0;
    return seen;
}

TEST_F(MapManager, EachMapPlaysItsOwnDayEvent) {
    struct Row {
        int map;
        bool flight;
        bool trigger;
        size_t balloons;
    };
    const Row rows[] = {
        {0, true, false, 0},  {1, false, true, 0},  {2, true, false, 0},   {3, true, false, 0},
        {4, false, false, 1}, {5, true, false, 0},  {6, false, false, 0},  {7, false, false, 0},
        {8, true, false, 0},  {9, false, false, 0}, {10, false, false, 0}, {11, false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.map);
        Select(row.map);
        // For row 11 this is 0, so the animator examined below is that of the fallback map, in
        // step with the expected row.
        const int shown = Map().activeMapID;
        // Map 11 without overlays is map 0.
        const Row& expected = row.map == 11 ? rows[0] : row;
        // Birds from an earlier map's event may still be flying. Clearing the flag everywhere
        // means that a count above 0 comes from this row's event.
        for (auto* generator : {&Map().birdGenerator0, &Map().birdGenerator2, &Map().birdGenerator3,
                                &Map().birdGenerator8, &Map().fishGenerator5})
            for (auto& bird : generator->Get()->birds)
                bird.Get()->isFlying = false;
        // Balloons stay up when the map changes, so only the difference counts: row 4 goes from 0
        // to 1, and row 5 starts at 1 and must end at 1.
        const size_t balloonsBefore = Seen(Map(), shown).balloonsUp;
        Deliver({"dayEvent"});
        EventSeen seen = Seen(Map(), shown);
        EXPECT_EQ(seen.flying > 0, expected.flight);
        EXPECT_EQ(seen.triggered, expected.trigger);
        EXPECT_EQ(seen.balloonsUp - balloonsBefore, expected.balloons);
    }
    // The table's row already raised one balloon, so two more cues make 3. The third cue finds
    // none left to raise and changes nothing.
    Select(4);
    Map().CueDayEvent();
    Map().CueDayEvent();
    EXPECT_EQ(Seen(Map(), 4).balloonsUp, 3u) << "one more balloon each time";
    Map().CueDayEvent();
    EXPECT_EQ(Seen(Map(), 4).balloonsUp, 3u);
}

TEST_F(MapManager, ASeededFlightRepeatsAndKeepsItsBirdsApartInTheirArea) {
    Select(0);
    auto& generator = *Map().birdGenerator0.Get();
    auto flight = [&] {
        // Seeding inside the lambda gives both flights the same random sequence; seeding once
        // outside would let the second go on from where the first stopped.
        engine::Random::InitState(20261229);
        generator.GenerateBirds();
        std::vector<engine::Vector3> places;
        // Birds that this flight does not use remain in the list, inactive or not flying, and must
        // not enter the count or the comparison.
        for (auto& bird : generator.birds)
            if (bird.Get()->gameObject().activeSelf() && bird.Get()->isFlying)
                places.push_back(bird.Get()->GetComponent<engine::world::Transform>()->localPosition);
        return places;
    };
    auto first = flight();
    auto second = flight();
    ASSERT_GE(first.size(), static_cast<size_t>(generator.birdCountRange.x));
    ASSERT_LE(first.size(), static_cast<size_t>(generator.birdCountRange.y));
    EXPECT_EQ(first, second);
    for (auto& at : first) {
        // The area is half open in x: a bird may start at minRange.x but not at maxRange.x.
        EXPECT_GE(at.x, generator.minRange.x);
        EXPECT_LT(at.x, generator.maxRange.x);
        EXPECT_EQ(at.z, -1);
    }
    auto* bird = generator.birds[0].Get();
    const float startX = bird->GetComponent<engine::world::Transform>()->position().x;
    h.Advance(0.5);
    EXPECT_LT(bird->GetComponent<engine::world::Transform>()->position().x, startX) << "flights go left";
    // A negative x scale would mirror the picture and make the bird fly backwards.
    EXPECT_GT(bird->GetComponent<engine::world::Transform>()->localScale.x, 0)
        << "the picture already faces left";
}

} // namespace
} // namespace morvik::test
