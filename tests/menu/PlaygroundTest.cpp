// The waiting-room playground from its layout file: the avatar pool, fades, walks, depth and medals.
#include "menu/CFind_Player.h"
#include "tests/menu/LobbyScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace morvik;
using menu::CFind_Player;
using menu::PlaygroundPlayer;

namespace {

// Feeds the playground rosters and relayed moves directly, without a server line. Other players'
// avatars come from a pool of twelve, split between existingPlayers and availablePlayers; the own
// avatar is kept apart in ground->me and counts in neither.
struct Playground : test::LobbyScreenFixture {
    static constexpr int32_t kMe = 7;

    void SetUp() override {
        LobbyScreenFixture::SetUp();
        // Set before any roster, since the record with this id goes to ground->me and not to the
        // pool.
        net::IpPort::id = kMe;
        // The avatars walk and fade only while the search screen shows.
        finding->Open();
    }
    static PlaygroundPlayer Record(int32_t id, int32_t x, int32_t y, std::string medals = "[]") {
        return {"user" + std::to_string(id), id, 1, {x, y}, std::move(medals)};
    }
    // Null once a player has left, because only existingPlayers is searched; the own id isn't
    // found here either.
    CFind_Player* AvatarOf(int32_t id) const {
        for (const auto& p : ground->existingPlayers)
            if (p.Get() && p->userId == id)
                return p.Get();
        return nullptr;
    }
    // Runs just one frame after the roster, so fades and walks have begun but not ended; a test
    // that needs the end advances further.
    void Roster(std::vector<PlaygroundPlayer> list) {
        ground->SetupPlayers(std::move(list));
        h->Step();
    }
};

TEST_F(Playground, RostersFadeAvatarsInAndOutAndReuseThem) {
    Roster({Record(kMe, 100, 100), Record(11, 200, 100), Record(12, 300, 200)});
    EXPECT_EQ(ground->existingPlayers.size(), 2u);
    EXPECT_EQ(ground->availablePlayers.size(), 10u);
    EXPECT_EQ(ground->me->userId, kMe);
    h->Advance(0.6);
    for (auto* avatar : {AvatarOf(11), AvatarOf(12), ground->me.Get()}) {
        ASSERT_NE(avatar, nullptr);
        EXPECT_FLOAT_EQ(avatar->alpha(), 1);
        EXPECT_FLOAT_EQ(avatar->cg->alpha(), 1);
    }
    EXPECT_EQ(AvatarOf(11)->username->text(), "user11");

    // The same players again: nobody fades; the one who moved walks there.
    CFind_Player* leaver = AvatarOf(11);
    Roster({Record(kMe, 500, 300), Record(11, 200, 100), Record(12, 340, 200)});
    EXPECT_FLOAT_EQ(leaver->alpha(), 1);
    EXPECT_TRUE(AvatarOf(12)->isWalking);
    EXPECT_FALSE(leaver->isWalking);
    EXPECT_EQ(ground->me->uiPos().x, 100) << "the own avatar is set up once per search";

    // 11 leaves: the avatar fades out and serves the next newcomer.
    Roster({Record(kMe, 100, 100), Record(12, 340, 200)});
    h->Advance(0.6);
    EXPECT_FLOAT_EQ(leaver->alpha(), 0);
    EXPECT_FALSE(leaver->firstSetup);
    // Eleven avatars are free at this point, and the newcomer gets the one returned last.
    Roster({Record(kMe, 100, 100), Record(12, 340, 200), Record(13, 50, 60)});
    EXPECT_EQ(AvatarOf(13), leaver);
    h->Advance(0.6);
    EXPECT_FLOAT_EQ(leaver->alpha(), 1);

    ground->VanishAll();
    h->Advance(0.6);
    EXPECT_TRUE(ground->existingPlayers.empty());
    EXPECT_EQ(ground->availablePlayers.size(), 12u);
    EXPECT_FLOAT_EQ(leaver->alpha(), 0);
}

TEST_F(Playground, MorePlayersThanAvatarsLeavesTheRestUnshown) {
    std::vector<PlaygroundPlayer> list;
    for (int32_t id = 100; id < 116; ++id)
        list.push_back(Record(id, 10, 10));
    Roster(list);
    EXPECT_EQ(ground->existingPlayers.size(), 12u);
    EXPECT_TRUE(ground->availablePlayers.empty());
}

TEST_F(Playground, RelayedWalksFaceAndStep) {
    Roster({Record(12, 100, 100)});
    CFind_Player& walker = *AvatarOf(12);
    struct Case {
        const char* name;
        engine::Vector2 to;
        bool right, back;
    };
    // A case starts where the one before it ended, so the directions depend on the order of the
    // rows. The first climbs by just 1, which is enough to show the back; the last keeps its y at
    // 20 and shows the front.
    const std::vector<Case> cases = {
        {"up and right", {300, 100 + 1}, true, true},
        {"down and left", {100, 20}, false, false},
        {"straight left: faces left, front", {20, 20}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector2 from = walker.uiPos();
        ground->MoveClientTo(12, {c.to.x, c.to.y});
        h->Step();
        EXPECT_EQ(walker.isRight, c.right);
        EXPECT_EQ(walker.showsBack, c.back);
        EXPECT_EQ(walker.GetComponent<engine::ui::RectTransform>()->localScale().x > 0, c.right);
        // The name turns twice, so it reads the same either way.
        const float nameScale = walker.GetComponent<engine::ui::RectTransform>()->localScale().x *
                                walker.cg->GetComponent<engine::ui::RectTransform>()->localScale().x;
        EXPECT_GT(nameScale, 0);
        // 80 is the walking speed in units per second: the last case covers 80 units and takes 1
        // s.
        const float seconds = std::hypot(c.to.x - from.x, c.to.y - from.y) / 80;
        // Half-way through each 1/8 s the frame is the next of 0, 1, 0, 2.
        std::vector<int> frames;
        for (int i = 0; i < 5 && (i + 1) * 0.125 < seconds; ++i) {
            // Samples fall at 0.05 s, 0.175 s and so on, clear of the switches at multiples of
            // 0.125 s, where rounding could give either frame.
            h->Advance(i == 0 ? 0.05 : 0.125);
            frames.push_back(walker.frame);
        }
        const std::vector<int> expected = {0, 1, 0, 2, 0};
        EXPECT_EQ(frames, std::vector<int>(expected.begin(), expected.begin() + long(frames.size())));
        h->Advance(seconds);
        EXPECT_FALSE(walker.isWalking);
        EXPECT_EQ(walker.frame, 0);
        EXPECT_FLOAT_EQ(walker.uiPos().x, c.to.x);
        EXPECT_FLOAT_EQ(walker.uiPos().y, c.to.y);
    }
}

TEST_F(Playground, WalksThatAreNotWalks) {
    Roster({Record(kMe, 50, 50), Record(12, 100, 100)});
    CFind_Player& walker = *AvatarOf(12);
    // To where it stands: there at once, still shown.
    ground->MoveClientTo(12, {100, 100});
    h->Step();
    EXPECT_FALSE(walker.isWalking);
    EXPECT_FLOAT_EQ(walker.uiPos().x, 100);
    // With a distance of 0, a direction found by dividing by it would be NaN, and the position
    // would stay NaN in later steps.
    EXPECT_FALSE(std::isnan(walker.uiPos().y));
    // Far outside: kept inside the playground.
    ground->MoveClientTo(12, {5000, -300});
    h->Advance(60);
    // 5000 is cut to the playground's width and -300 to 0.
    EXPECT_FLOAT_EQ(walker.uiPos().x, widgets.playground->rect().width);
    EXPECT_FLOAT_EQ(walker.uiPos().y, 0);
    ground->MoveClientTo(12, {NAN, 3});
    EXPECT_FALSE(walker.isWalking);
    // The own id and unknown ids are ignored.
    ground->MoveClientTo(kMe, {300, 300});
    ground->MoveClientTo(99, {300, 300});
    h->Step();
    EXPECT_FALSE(ground->me->isWalking);

    // The same destination while walking does not restart; another one restarts from here.
    ground->MoveClientTo(12, {100, 100});
    h->Advance(1);
    const auto halfway = walker.uiPos();
    ground->MoveClientTo(12, {100, 100});
    h->Step();
    EXPECT_LT(walker.uiPos().x, halfway.x);
    ground->MoveClientTo(12, {600, 0});
    h->Step();
    // The margin of 2 leaves room for the frames walked since halfway was read.
    EXPECT_GT(walker.uiPos().x, halfway.x - 2);
}

TEST_F(Playground, AnOwnTapDuringTheWalkOnlyPulses) {
    Roster({Record(kMe, 50, 50)});
    ground->WalkTo({250, 50});
    h->Step();
    EXPECT_TRUE(ground->me->isWalking);
    // The destination (250, 50) stands; the tap shows only in the target marker, at about 12.5
    // after 0.5 s and back to 0 by 1.05 s.
    ground->WalkTo({50, 300});
    EXPECT_EQ(ground->_dest.x, 250);
    EXPECT_EQ(ground->me->currentDest.y, 50);
    h->Advance(0.5);
    EXPECT_NEAR(ground->target->size(), 12.5f, 0.5f);
    h->Advance(0.55);
    EXPECT_NEAR(ground->target->size(), 0, 0.5f);
}

TEST_F(Playground, DepthFollowsY) {
    struct Case {
        std::array<float, 2> y, z;
        float at, depth;
    };
    // Depth lies on the straight line through both ends: y 25 in 0..100 with depths 1..0 gives 1 +
    // (0 - 1) * 0.25 = 0.75, and y 30 in 10..20 gives -5 + 10 * 2 = 15. Equal bounds leave no
    // range to divide by, so they need an answer of their own.
    const std::vector<Case> cases = {
        {{0, 100}, {1, 0}, 0, 1},   {{0, 100}, {1, 0}, 100, 0},  {{0, 100}, {1, 0}, 25, 0.75f},
        {{10, 20}, {-5, 5}, 15, 0}, {{10, 20}, {-5, 5}, 30, 15}, // past the range it extends the line
        {{40, 40}, {3, 9}, 40, 3},  {{40, 40}, {3, 9}, -7, 3},   // equal bounds: the first depth
    };
    for (const auto& c : cases) {
        ground->minMaxY = c.y;
        ground->minMaxZ = c.z;
        EXPECT_FLOAT_EQ(ground->GetZByY(c.at), c.depth) << c.y[0] << ".." << c.y[1] << " at " << c.at;
    }
}

TEST_F(Playground, AtMostFiveMedals) {
    const std::string seven = R"([{"t":1},{"t":2},{"t":3},{"t":4},{"t":5},{"t":6},{"t":7}])";
    // Only a JSON array gives medals; an empty text, broken JSON or a lone object gives none, and
    // the player is still shown.
    const std::vector<std::pair<std::string, size_t>> cases = {
        {seven, 5}, {"[]", 0}, {"", 0}, {"not json", 0}, {R"({"t":1})", 0}, {R"([{"t":1}])", 1}};
    int32_t id = 20;
    for (const auto& [medals, shown] : cases) {
        Roster({Record(id, 10, 10, medals)});
        ASSERT_NE(AvatarOf(id), nullptr);
        EXPECT_EQ(AvatarOf(id)->currentMedals.size(), shown) << medals;
        // A new id makes every row a newcomer, so its medals come from a first setup and not from
        // the row before.
        ++id;
    }
}

} // namespace
