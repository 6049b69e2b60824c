// The players in the village of the match scene as built: seating, figures and their facing, and the
// transitions the phase machine starts, timed by the clip lengths.
#include "engine/Random.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/C_GamePlayerInfo.h"
#include "tests/scenes/VillageFixture.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace morvik::test {
namespace {

using engine::LogLevel;
using engine::world::Transform;
using game::Player;
using game::PlayerSlot;

// Compares the shared texture and the rectangle within it, so two separate Sprite objects of the
// same picture are equal. A missing sprite on either side gives false, even when both are missing.
bool Same(const engine::Sprite* a, const std::optional<engine::Sprite>& b) {
    return a && b && a->sharedTexture() == b->sharedTexture() && a->rect() == b->rect();
}

// Tells whether the parameter is anywhere in the animator's record, not when it was set or how
// often. Tests that repeat a transition therefore clear the record first. A null animator counts
// as nothing recorded.
bool Recorded(const engine::Animator* animator, std::string_view parameter) {
    if (!animator)
        return false;
    const auto& record = animator->record();
    return std::any_of(record.begin(), record.end(), [&](const auto& e) { return e.parameter == parameter; });
}

struct Village : VillageFixture {
    // Waits until map 0 is shown before the players arrive. The ASSERT here leaves only this
    // helper, so a calling test goes on after a failed seating.
    void Seat(int count, int character = 1, int animation = 0) {
        Select(0);
        Deliver({InfoList(count, character, animation)});
        ASSERT_EQ(Spawn().players.size(), static_cast<size_t>(count));
    }
    game::CGameManager& GM() { return *game::CGameManager::GameManager; }
    // The seated player at a client index; a test that finds none fails there (thrown, caught by the test).
    Player& PlayerAt(size_t client) {
        if (client >= Spawn().players.size())
            throw std::out_of_range("no player at client index " + std::to_string(client));
        return Spawn().players[client];
    }
    // Throws like PlayerAt, so a player without a slot fails the test instead of being
    // dereferenced as null.
    PlayerSlot& SlotOf(size_t client) {
        auto* slot = PlayerAt(client).slot.Get();
        if (!slot)
            throw std::out_of_range("no slot for client index " + std::to_string(client));
        return *slot;
    }
    Transform& FigureOf(size_t client) { return *SlotOf(client).figure.Get()->GetComponent<Transform>(); }
    // Slot ids in the order of the client indexes, which is why a sorted result shows that the
    // server's order was kept.
    std::vector<int> SeatedSlots() {
        std::vector<int> slots;
        for (auto& player : Spawn().players)
            slots.push_back(player.slot.Get()->slotID);
        return slots;
    }
    // Runs a transition to its end.
    void Run(std::string mode, double seconds = 6) {
        // BlackOut only starts the transition; the frames stepped by Advance carry it out. A test
        // that wants to look partway through passes fewer seconds.
        Spawn().BlackOut(std::move(mode));
        h.Advance(seconds);
    }
};

// Of the slots 0 to 15 eight are even, so up to eight players have fixed seats. Twelve fill those
// and four odd ones, which depend on the random seed.
TEST_F(Village, SeatsFillTheEvenHousesFirstAndKeepTheServersOrder) {
    struct Case {
        int count;
        std::vector<int> slots; // empty: every even slot and four odd ones
    };
    const Case cases[] = {
        {5, {0, 2, 4, 6, 8}},
        {8, {0, 2, 4, 6, 8, 10, 12, 14}},
        {12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        engine::Random::InitState(77);
        Deliver({InfoList(c.count)});
        auto slots = SeatedSlots();
        // Holds for the drawn seats too: a later player never sits in a lower slot than an earlier
        // one.
        EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end()));
        EXPECT_EQ(slots.front(), 0) << "player 1 sits in slot 0";
        if (!c.slots.empty()) {
            EXPECT_EQ(slots, c.slots);
            continue;
        }
        ASSERT_EQ(slots.size(), 12u);
        EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](int s) { return s % 2 == 1; }), 4);
        // Seeding again with the same number has to repeat the draw of the odd slots exactly.
        engine::Random::InitState(77);
        Deliver({InfoList(c.count)});
        EXPECT_EQ(SeatedSlots(), slots) << "the same seed, the same seats";
        // Name tags carry the players' numbers.
        EXPECT_EQ(SlotOf(11).playerInfo.Get()->gameID, "12");
        EXPECT_TRUE(SlotOf(11).playerInfo.Get()->isActive);
    }
}

TEST_F(Village, MoreThanTwelveRecordsSeatTwelveAndSayHowManyWereLeftOut) {
    // Has to exist before the lines are delivered, since the warning is logged while they are
    // handled. Fourteen records less twelve seats gives the 2 in the message.
    LogCapture log;
    Deliver({InfoList(14)});
    EXPECT_EQ(Spawn().players.size(), 12u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "2 records beyond the twelve seats"));
}

TEST_F(Village, FrontRowFiguresShowTheirFrontsAndBackRowTheirBacksWithTheirHouses) {
    Seat(12);
    // Counts the slots really looked at; without it, a seating that failed inside Seat could leave
    // the loop empty and the test passing.
    int checked = 0;
    for (size_t i = 0; i < Spawn().players.size(); ++i) {
        PlayerSlot& slot = SlotOf(i);
        // Slots 0 to 3 and 12 to 15 show their fronts, slots 4 to 11 their backs.
        const bool front = slot.slotID < 4 || slot.slotID > 11;
        EXPECT_EQ(slot.isFront(), front);
        for (size_t layer = 0; layer < 3; ++layer)
            EXPECT_TRUE(Same(slot.LayerSprite(layer),
                             front ? slot.items.character_front[layer] : slot.items.character_back[layer]))
                << slot.slotID;
        EXPECT_TRUE(
            Same(&*slot.house.Get()->sprite, front ? slot.items.house_day_front : slot.items.house_day_back));
        EXPECT_TRUE(slot.figure.Get()->activeSelf());
        EXPECT_FALSE(slot.tomb.Get()->gameObject().activeSelf());
        ++checked;
    }
    EXPECT_EQ(checked, 12);
    // If both sides had the same picture, the comparisons in the loop could not tell front from
    // back.
    EXPECT_FALSE(Same(SlotOf(0).LayerSprite(0), SlotOf(0).items.character_back[0]))
        << "front and back differ";
}

TEST_F(Village, FacingFollowsTheSlotsSideAndRow) {
    Seat(12);
    // Expected results for one group of four slots. The sign of the horizontal scale gives the
    // direction the figure faces, and 0.65 is its normal size.
    struct Row {
        int group; // slots 0-3, 4-7, 8-11, 12-15
        float outside, home;
        bool outsideFront, homeFront;
    };
    const Row rows[] = {{0, 0.65f, -0.65f, true, false},
                        {1, 0.65f, -0.65f, false, true},
                        {2, -0.65f, 0.65f, false, true},
                        {3, -0.65f, 0.65f, true, false}};
    // Each group holds two even slots, and twelve players fill all the even ones, so all four
    // groups must turn up.
    std::set<int> seen;
    for (size_t i = 0; i < Spawn().players.size(); ++i) {
        PlayerSlot& slot = SlotOf(i);
        // Slot 9, for example, gives 9 / 4 = 2, the group of slots 8 to 11. The rows must stay in
        // group order for this index to work.
        const Row& row = rows[slot.slotID / 4];
        seen.insert(row.group);
        // The facing calls all change the same scale and layer pictures, so each is checked before
        // the next one is made.
        slot.FaceOutside();
        EXPECT_FLOAT_EQ(FigureOf(i).localScale.x, row.outside);
        EXPECT_FLOAT_EQ(FigureOf(i).localScale.y, 0.65f);
        EXPECT_TRUE(Same(slot.LayerSprite(2),
                         row.outsideFront ? slot.items.character_front[2] : slot.items.character_back[2]));
        slot.FaceHome();
        EXPECT_FLOAT_EQ(FigureOf(i).localScale.x, row.home);
        EXPECT_TRUE(Same(slot.LayerSprite(2),
                         row.homeFront ? slot.items.character_front[2] : slot.items.character_back[2]));
        slot.FaceTheCamera();
        // Works out at -0.65 for slots 0 to 7 and 0.65 for slots 8 to 15.
        const float camera[] = {-0.65f, -0.65f, row.home, row.home};
        EXPECT_FLOAT_EQ(FigureOf(i).localScale.x, camera[row.group]);
        if (row.group == 1 || row.group == 2) {
            EXPECT_TRUE(Same(slot.LayerSprite(0), slot.items.character_front[0]));
        }
        slot.PoshtTheCamera();
        EXPECT_TRUE(Same(slot.LayerSprite(0), slot.items.character_back[0]));
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Village, DayShowsTheReportedDeadAtOneAndAHalfScaleAndSetsTheChatCoolDown) {
    Seat(12);
    // These arrays go by client index, not by player id or slot. Player 2 is dead and on the
    // report, player 5 is dead but not on it, and the two must end up shown differently.
    GM().isAlive[2] = false;
    GM().isDeathReporting[2] = true;
    GM().isAlive[5] = false;
    // The night comes first so that the figures are hidden when the day starts; otherwise the
    // check before the curtain closes would mean little.
    Run("NIGHT");
    Run("DAY", 0.5);
    EXPECT_FALSE(Recorded(Spawn().anm_Day.Get(), "def") && SlotOf(0).figure.Get()->activeSelf())
        << "nothing changes before the curtain has closed";
    // Twice the curtain's length and a second more, so the curtain has closed by now however long
    // its clip is.
    h.Advance(Spawn().an_blackin / 0.5f + 1);
    EXPECT_FLOAT_EQ(game::CChatManager::ChatManager->chatCoolDownTime, 2) << "floor(10 living / 5)";
    EXPECT_FLOAT_EQ(FigureOf(2).localScale.x, PlayerSlot::kDeathReportScale);
    EXPECT_FLOAT_EQ(FigureOf(2).localScale.z, PlayerSlot::kDeathReportScale);
    // The first dead picture is for slots that show their front, the second for the others.
    EXPECT_TRUE(Same(SlotOf(2).LayerSprite(0), SlotOf(2).spr_Dead[SlotOf(2).isFront() ? 0 : 1]));
    EXPECT_TRUE(SlotOf(2).figure.Get()->activeSelf());
    EXPECT_FALSE(SlotOf(5).figure.Get()->activeSelf());
    EXPECT_TRUE(SlotOf(5).tomb.Get()->gameObject().activeSelf())
        << "the dead off the report lie in their tombs";
    // Only the living get this parameter; the reported dead are shown but not set moving by it.
    EXPECT_TRUE(Recorded(SlotOf(0).animator.Get(), "sob"));
    EXPECT_FALSE(Recorded(SlotOf(2).animator.Get(), "sob"));
    // The sign depends on which way the figure faces, so only the size is compared.
    EXPECT_FLOAT_EQ(std::abs(FigureOf(0).localScale.x), 0.65f);
    EXPECT_TRUE(Recorded(Spawn().anm_Day.Get(), "def"));
    EXPECT_TRUE(Recorded(Spawn().BlackScreen.Get(), "blackout"));

    // The figures walk out of their doors to their places, stepping through their layers.
    std::set<size_t> layersShown;
    // The set gathers the layers over all 30 frames, so each has to be enabled in at least one of
    // them; a figure stuck on one layer would leave a single entry.
    for (int frame = 0; frame < 30; ++frame) {
        h.Step();
        for (size_t layer = 0; layer < 3; ++layer)
            if (SlotOf(0).character[layer].Get()->enabled())
                layersShown.insert(layer);
    }
    EXPECT_EQ(layersShown.size(), 3u);
}

TEST_F(Village, NightPutsTheNightPicturesOnAndTheDeadInTheirTombs) {
    Seat(12);
    GM().isAlive[3] = false;
    Spawn().BlackOut("NIGHT");
    // Early enough to see the curtain start to close, before the rest of the transition is run
    // out.
    h.Advance(0.1);
    EXPECT_TRUE(Recorded(Spawn().BlackScreen.Get(), "blackin"));
    h.Advance(6);
    EXPECT_EQ(Map().activeMapID, 0);
    EXPECT_TRUE(Shown("World/Map0/NightBG"));
    EXPECT_FALSE(Shown("World/Map0/DayBG"));
    for (size_t i = 0; i < Spawn().players.size(); ++i) {
        PlayerSlot& slot = SlotOf(i);
        SCOPED_TRACE(slot.slotID);
        EXPECT_FALSE(slot.figure.Get()->activeSelf());
        EXPECT_TRUE(Same(&*slot.house.Get()->sprite,
                         slot.isFront() ? slot.items.house_night_front : slot.items.house_night_back));
        // Player 3 is the only one dead, so exactly that tomb may be showing.
        EXPECT_EQ(slot.tomb.Get()->gameObject().activeSelf(), i == 3);
    }
    EXPECT_TRUE(Same(&*SlotOf(3).tomb.Get()->sprite, SlotOf(3).isFront() ? SlotOf(3).items.tomb_night_front
                                                                         : SlotOf(3).items.tomb_night_back));
    EXPECT_TRUE(Recorded(SlotOf(0).animator.Get(), "lala"));
    EXPECT_FALSE(Recorded(SlotOf(3).animator.Get(), "lala"));
    EXPECT_TRUE(Recorded(Spawn().anm_Day.Get(), "defnight"));
    EXPECT_TRUE(Camera().InNormalState());
}

TEST_F(Village, TheAccusedComesToTheStandByCurtainOrByTheirOwnEntrance) {
    Select(0);
    // Clients 1 and 2 have characters 48 and 50, which bring their own entrance; client 3 has
    // character 1 and comes by the curtain.
    Deliver({InfoListOf({1, 48, 50, 1, 1})});
    for (size_t client : {1, 2, 3}) {
        const int character = PlayerAt(client).charID;
        SCOPED_TRACE(character);
        // The game manager holds the server's player id, while CSpawn keeps the client index: 101
        // here becomes 1 there, as checked further down.
        GM().susID = 100 + static_cast<int32_t>(client);
        // Both records still hold the entries of the previous accused, which would satisfy or
        // break the checks below.
        Spawn().BlackScreen.Get()->ClearRecord();
        Spawn().an_spongeBob.Get()->ClearRecord();
        Spawn().BlackOut("JUDGE");
        h.Advance(0.2);
        EXPECT_EQ(Camera().currentState().id, Camera().lynchState.id);
        const bool own = character != 1;
        EXPECT_EQ(Recorded(Spawn().an_spongeBob.Get(), "1") || Recorded(Spawn().an_spongeBob.Get(), "2"),
                  own);
        EXPECT_EQ(Recorded(Spawn().BlackScreen.Get(), "blackin"), !own);
        // The two ways in take different times: the own entrance is given 2.5 seconds more, the
        // other the length of the curtain clip.
        h.Advance(own ? 2.5 : Spawn().an_blackin);
        EXPECT_EQ(Recorded(Spawn().an_spongeBob.Get(), "0"), own);
        EXPECT_TRUE(Recorded(SlotOf(client).animator.Get(), "judge"));
        h.Advance(Spawn().an_comeToJudge + 0.1);
        EXPECT_EQ(Spawn().susID, static_cast<int32_t>(client));
        EXPECT_TRUE(SlotOf(client).animator.Get()->IsInState("ToStand"));
        // Sends the accused back and the camera to its normal state, so that the next pass starts
        // from the same place.
        Run("UNJUDGE");
        EXPECT_TRUE(SlotOf(client).animator.Get()->IsInState("FromStand"));
        EXPECT_TRUE(Camera().InNormalState());
    }
}

TEST_F(Village, LastWordAndExecutionPoseTheAccusedByItsAnimationId) {
    for (int animation : {2, 5}) {
        SCOPED_TRACE(animation);
        Seat(6, 1, animation);
        // Ids start at 100, so this is client index 4, the fifth of the six players.
        GM().susID = 104;
        Run("JUDGE");
        // Stops just after the curtain has closed, while the accused is still in the last word
        // pose.
        Run("LASTWORD", Spawn().an_blackin + 0.1);
        const std::string id = std::to_string(animation);
        EXPECT_TRUE(Recorded(SlotOf(4).animator.Get(), id + "_lw"));
        EXPECT_TRUE(Recorded(Spawn().anm_Day.Get(), id + "_lw"));
        EXPECT_TRUE(SlotOf(4).animator.Get()->IsInState("LastWord"));
        // Puts the figure into a known facing, so that the picture seen after EXE doesn't depend
        // on how the earlier steps left it.
        FigureOf(4).localScale.x = 0.65f;
        SlotOf(4).FaceOutside();
        Run("EXE", 0.1);
        EXPECT_TRUE(Recorded(SlotOf(4).animator.Get(), id + "_exe"));
        EXPECT_TRUE(Recorded(Spawn().anm_Day.Get(), id + "_exe"));
        // An accused in a back row shows its back with either animation; one in a front row is
        // expected to do so only with animation 5.
        EXPECT_EQ(Same(SlotOf(4).LayerSprite(0), SlotOf(4).items.character_back[0]),
                  animation == 5 || !SlotOf(4).isFront())
            << "animation 5 turns its back to the camera";
    }
}

TEST_F(Village, TransitionsOfAnAccusedWhoIsNotSeatedDoNothingAndSaySo) {
    Seat(5);
    GM().susID = 999;
    for (std::string mode : {"JUDGE", "UNJUDGE", "LASTWORD", "EXE"}) {
        SCOPED_TRACE(mode);
        // A new capture for each mode, so the warning of one can't stand in for that of the next.
        LogCapture log;
        Spawn().BlackScreen.Get()->ClearRecord();
        Run(mode, 3);
        EXPECT_TRUE(log.Has(LogLevel::Warning, "without a seated accused"));
        // An empty record shows that the curtain was never started.
        EXPECT_TRUE(Spawn().BlackScreen.Get()->record().empty());
        EXPECT_TRUE(Camera().InNormalState());
    }
    EXPECT_EQ(Spawn().GetPlayerByID(999), nullptr);
    ASSERT_NE(Spawn().GetPlayerByID(102), nullptr);
    EXPECT_EQ(Spawn().GetPlayerByID(102)->name, "p2");
}

TEST_F(Village, ThreeCharactersTakeTheirOwnAnimationOnThreeMaps) {
    struct Row {
        int map;
        int character;
        int animation;
    };
    // The first three rows pair a character with the map that gives it an animation. The last two
    // use such characters on another map, where they must keep 0.
    const Row rows[] = {{5, 119, 7}, {6, 117, 8}, {8, 115, 6}, {5, 117, 0}, {0, 119, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.map * 1000 + row.character);
        Select(row.map);
        // The list is sent with animation 0 for both players, so any other value has to come from
        // the map and character together. The second player, with character 1, must be left alone.
        Deliver({InfoListOf({row.character, 1})});
        EXPECT_EQ(PlayerAt(0).animID, row.animation);
        EXPECT_EQ(PlayerAt(1).animID, 0);
    }
}

TEST_F(Village, AWaitShorterThanNothingIsNoWait) {
    Seat(5);
    Spawn().an_goodMorning = 5; // longer than the curtain
    Spawn().BlackOut("NIGHT");
    // Two frames are far less than either clip, so the check passes only if the figures are sent
    // home with no wait at all.
    h.Step(2);
    EXPECT_TRUE(Recorded(SlotOf(0).animator.Get(), "lala")) << "the figures go home at once";
}

} // namespace
} // namespace morvik::test
