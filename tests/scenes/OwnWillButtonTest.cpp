// The own will button of the match scene as the program builds it: a living player reaches it, the
// panel it opens sends the will once it closes changed, and the button goes at the player's own death.

#include "tests/scenes/MatchSentFixture.h"
#include "tests/support/UiDriver.h"

namespace morvik::test {
namespace {

struct OwnWillButton : MatchSentFixture {};

constexpr auto kButton = "Canvas/DeathPanels/butt_myWill";
constexpr auto kClose = "Canvas/DeathPanels/MyWill/main/butt_closeWill";
constexpr auto kField = "Canvas/DeathPanels/MyWill/main/theWill";

TEST_F(OwnWillButton, ALivingPlayerWritesAWillThroughItAndItGoesAtOwnDeath) {
    Join();
    Send({Line({"InfoList", SeatRecord("7", "ali"), SeatRecord("8", "sara")}), Line({"YourID", "8"})});
    ASSERT_TRUE(Shown(kButton));
    Click(h, kButton);
    EXPECT_EQ(UI().isShowing, 2);
    ASSERT_TRUE(Shown("Canvas/DeathPanels/MyWill"));
    TypeInto(h, kField, "به ۳ شک دارم");
    Click(h, kClose);
    EXPECT_FALSE(Shown("Canvas/DeathPanels/MyWill"));
    // Opened and closed again unchanged, it sends nothing more.
    Click(h, kButton);
    Click(h, kClose);
    h.Step(3);
    EXPECT_EQ(SentAtLeast(1), std::vector<std::string>{Line({"SetLastWill", "به ۳ شک دارم"})});

    UI().OnOwnDeath();
    EXPECT_FALSE(Shown(kButton));
}

TEST_F(OwnWillButton, AWillClosedBeforeTheLinkConnectsGoesOutOnceItDoes) {
    Join([&] {
        ASSERT_TRUE(!net::CSvLink::SvLink || !net::CSvLink::SvLink->isConnected);
        Click(h, kButton);
        TypeInto(h, kField, "اول نوشتم");
        Click(h, kClose);
    });
    EXPECT_EQ(SentAtLeast(1), std::vector<std::string>{Line({"SetLastWill", "اول نوشتم"})});
    // Sent once: the next unchanged close sends nothing.
    Click(h, kButton);
    Click(h, kClose);
    h.Step(3);
    EXPECT_EQ(Sent().size(), 1u);
}

} // namespace
} // namespace morvik::test
