// The own will button of the match scene as the program builds it: a living player reaches it, the
// panel it opens sends the will once it closes changed, and the button goes at the player's own death.

#include "tests/scenes/MatchSentFixture.h"
#include "tests/support/UiDriver.h"

namespace morvik::test {
namespace {

struct OwnWillButton : MatchSentFixture {};

TEST_F(OwnWillButton, ALivingPlayerWritesAWillThroughItAndItGoesAtOwnDeath) {
    Join();
    Send({Line({"InfoList", SeatRecord("7", "ali"), SeatRecord("8", "sara")}), Line({"YourID", "8"})});
    constexpr auto kButton = "Canvas/DeathPanels/butt_myWill";
    constexpr auto kClose = "Canvas/DeathPanels/MyWill/main/butt_closeWill";
    ASSERT_TRUE(Shown(kButton));
    Click(h, kButton);
    EXPECT_EQ(UI().isShowing, 2);
    ASSERT_TRUE(Shown("Canvas/DeathPanels/MyWill"));
    TypeInto(h, "Canvas/DeathPanels/MyWill/main/theWill", "به ۳ شک دارم");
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

} // namespace
} // namespace morvik::test
