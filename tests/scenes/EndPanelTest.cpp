// The end of the match in the program's match scene against a game peer on loopback: the end messages
// in any order, the results panel's counters and taps, the final list, and the ways back to the menu.

#include "game/EndPanel.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Image.h"
#include "game/CTheEndHandler.h"
#include "game/CUIHandler.h"
#include "net/MessageLine.h"
#include "startup/CAssetsHandler.h"
#include "startup/ImageUtils.h"
#include "tests/scenes/ChatMatchFixture.h"
#include "tests/support/PixelArt.h"

using namespace morvik;
using namespace morvik::test;

namespace {

// Feeds end-of-match messages to the match scene through a scripted peer and checks what the end
// screen makes of them. A test usually delivers lines with Deliver, steps or clicks through the
// harness, then reads objects by their path below the prefix here. Traffic the other way is read
// from the peer's record of a numbered connection, where 1 is the first and 2 a rejoin.
// Preferences, data folder and sprite cache are process-wide, so the fixture sets them up around
// the scene's whole life.
constexpr std::string_view kEnd = "Canvas/End/EndScreen/";

struct EndMatch : ChatMatchFixture {
    // Preferences and the data folder have to be in place before the base fixture builds the
    // scene, and the sprite cache is emptied so that no picture of an earlier test is found in it.
    void SetUp() override {
        ASSERT_TRUE(engine::Prefs::Open(dir.path() / "prefs.sqlite"));
        engine::DataFolder::SetRoot(dir.path() / "data");
        startup::ImageUtils::ClearSprites();
        ChatMatchFixture::SetUp();
    }
    // Picture loads still under way are given time to finish while the scene exists. Preferences
    // close last because leaving the match writes st_music to them.
    void TearDown() override {
        h.RunUntil([] { return startup::ImageUtils::PendingLoads() == 0; });
        ChatMatchFixture::TearDown();
        startup::ImageUtils::ClearSprites();
        engine::Prefs::Close();
    }
    // A mask picture already in the image cache, so no download is needed.
    std::string CachedMask(const std::string& stem, int id) {
        // The file lies in EndMask below the data folder that SetUp chose, named by the stem of
        // the entry's fileName with the ending .morvik. The result is one JSON object; a caller
        // joins several into an array.
        PixelArt art(8, 8);
        art.FillRect(0, 0, 8, 8, Rgba{20, 30, 40});
        const auto png = art.Png();
        dir.Write("data/EndMask/" + stem + ".morvik", std::string(png.begin(), png.end()));
        return R"({"file": {"url": "http://127.0.0.1:9/)" + stem + R"(.png", "fileSize": 0, "fileName": ")" +
               stem + R"(.png"}, "id": )" + std::to_string(id) + "}";
    }
    engine::GameObject& Get(std::string_view path) { return h.Get(std::string(kEnd) + std::string(path)); }
    std::string TextOf(std::string_view path) { return Get(path).GetComponent<engine::ui::Text>()->text(); }
    float FillOf(std::string_view path) { return Get(path).GetComponent<engine::ui::Image>()->fillAmount(); }
    game::CTheEndHandler& Results() { return *game::CTheEndHandler::instance; }
    engine::Animator* ResultsAnimator() { return Get("Results").GetComponent<engine::Animator>(); }
    static std::string Rec(const std::vector<std::string>& values) { return net::JoinRecord(values); }
};

TEST_F(EndMatch, TheResultsDrawOnceBothHalvesAreInWhateverTheirOrder) {
    // The two halves are EndData and Bonus. A booster alone does not complete them, so the panel
    // has to stay hidden after this delivery.
    Deliver({Line({"EndData", "4", "120", "300", "20"}), Line({"CurrentBooster", "1.5"})});
    EXPECT_FALSE(Get("Results").activeSelf()) << "no rewards yet";
    Deliver({Line({"Bonus", "10", "5", "3"}), Line({"GameFinished", "مافیا", "FF0000"})});
    ASSERT_TRUE(Get("Results").activeSelf());
    EXPECT_TRUE(Triggered(ResultsAnimator(), "1"));
    // The trophies of Bonus are multiplied by the booster: 10 × 1.5 = 15. Coins stay at 5 and
    // energy at 3.
    EXPECT_EQ(TextOf("EndPanel/txt_eTrophy"), "15");
    EXPECT_EQ(TextOf("EndPanel/txt_eCoin"), "5");
    EXPECT_EQ(TextOf("Results/coinsEarned"), "+5");
    EXPECT_EQ(TextOf("Results/energyEarned"), "+3");
    EXPECT_EQ(TextOf("Results/roleScore"), "امتیاز عملکرد نقش: 20");
    EXPECT_EQ(TextOf("Results/boosterText"), "×1.5");
    EXPECT_EQ(TextOf("Results/cupsEarned"), "+10") << "the counter starts from the earned trophies";
    EXPECT_EQ(TextOf("Results/winner"), "مافیا");
    EXPECT_EQ(TextOf("EndPanel/txt_Winner"), "مافیا");
    EXPECT_TRUE(Get("EndPanel/obj_GOExits").activeSelf());
    EXPECT_TRUE(Chat().hasGameEnded);
    EXPECT_TRUE(Triggered(Chat().Anim_ChatBox.Get(), "chatsik"));
    // The counter on the results panel runs from the earned 10 to the boosted 15 over time, while
    // the figure in EndPanel is final at once.
    StepFor(12);
    EXPECT_EQ(TextOf("Results/cupsEarned"), "+15");

    // A later booster redraws the figures.
    Deliver({Line({"CurrentBooster", "1"})});
    // The new booster applies to the 10 trophies of Bonus and not to the 15 already shown: 10 × 1
    // = 10.
    EXPECT_EQ(TextOf("EndPanel/txt_eTrophy"), "10");
    StepFor(12);
    EXPECT_EQ(TextOf("Results/cupsEarned"), "+10");
}

TEST_F(EndMatch, ADrawNegativeTrophiesAndNoEnergy) {
    // The halves come in the opposite order to the test above and without a booster. The winner
    // "-1" means a draw, the energy "-" reads as none, and the role score "abc" is not a number;
    // the last two must both show as 0.
    Deliver({Line({"GameFinished", "-1", "FF0000"}), Line({"Bonus", "-5", "5", "-"}),
             Line({"EndData", "4", "120", "300", "abc"})});
    EXPECT_EQ(TextOf("EndPanel/txt_Winner2"), "!تساوی");
    EXPECT_EQ(TextOf("EndPanel/txt_Winner"), "");
    EXPECT_FALSE(Get("EndPanel/txt_Winner_continune").activeSelf());
    EXPECT_EQ(TextOf("Results/cupsEarned"), "-5") << "the sign once";
    EXPECT_EQ(TextOf("Results/energyEarned"), "0");
    EXPECT_EQ(TextOf("Results/roleScore"), "امتیاز عملکرد نقش: 0");
    // Both emitters are looked up although one stays empty: the coins of a lost match are still
    // celebrated, so the two are decided separately.
    auto* trophies = Get("EndPanel/ptc_wonTrohpies").GetComponent<engine::ParticleSystem>();
    auto* coins = Get("EndPanel/ptc_wonCoins").GetComponent<engine::ParticleSystem>();
    ASSERT_NE(trophies, nullptr);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(trophies->particles().empty()) << "no trophy particles for a loss";
    EXPECT_FALSE(coins->particles().empty());
    engine::ui::DrawList drawn;
    engine::ui::DrawListBuilder::Build(drawn);
    // Draw commands carry the id of the object that issued them, so counting those of the coin
    // emitter tells whether its particles reach the draw list and not just the simulation.
    size_t coinSquares = 0;
    for (const auto& command : drawn.commands())
        coinSquares += command.objectId == coins->gameObject().id() ? 1 : 0;
    EXPECT_EQ(coinSquares, coins->particles().size()) << "each particle is drawn in the window";
}

TEST_F(EndMatch, TheLevelRunsOnlyAfterTheFirstTapAndTapsSetTwoThenThree) {
    // Neither GameFinished nor a booster is sent: Bonus and EndData are enough to open the panel,
    // and the second value of EndData, the experience, is 0.
    Deliver({Line({"Bonus", "10", "5", "3"}), Line({"EndData", "4", "0", "300", "20"})});
    StepFor(2);
    EXPECT_EQ(FillOf("Results/xpBar"), 0) << "waiting for the first tap";
    // The first tap starts the level animation and sets trigger 2. Trigger 3 must still be unset,
    // or the panel would move on before the level had been shown.
    Click(h, std::string(kEnd) + "Results");
    EXPECT_TRUE(Triggered(ResultsAnimator(), "2"));
    EXPECT_FALSE(Triggered(ResultsAnimator(), "3"));
    StepFor(0.4);
    EXPECT_GT(FillOf("Results/xpBar"), 0.2f) << "experience 0 fills the bar first";
    // By now the bar has filled and been emptied again: the level reads 4, the plain bar is back
    // at 0 and the earned part is drawn by xpBarEarned.
    StepFor(2);
    EXPECT_EQ(TextOf("Results/level"), "4");
    EXPECT_EQ(FillOf("Results/xpBar"), 0);
    EXPECT_NEAR(FillOf("Results/xpBarEarned"), 0.02f, 1e-6);
    Click(h, std::string(kEnd) + "Results");
    Click(h, std::string(kEnd) + "Results");
    EXPECT_TRUE(Triggered(ResultsAnimator(), "3"));
    EXPECT_EQ(Results().tap, 3);
}

TEST_F(EndMatch, TheFinalListShowsEachPlayerAsPlainText) {
    // The item catalogue, here with no items: every avatar index is out of its range.
    auto& assets = h.scene().CreateObject("Assets").AddComponent<startup::CAssetsHandler>();
    // Records are read by position. In the first one the fifth value, -1, is the avatar, the
    // sixth, 7, is the user id that names the row C_PLPlayer_7, and the last two, 0 and 1, switch
    // obj_vip off and obj_winner on.
    Deliver({Line({"LastInfo", Rec({"0", "<color=red>ali</color>", "ali7", "3", "-1", "7", "0", "1"}),
                   Rec({"1", "reza", "<b>reza</b>", "2", "99", "9", "1", "0"}),
                   Rec({"2", "sara", "sara1", "1", "0", "11", "0", "0"})})});
    const std::vector<std::string> names = {"C_PLPlayer_7", "C_PLPlayer_9", "C_PLPlayer_11"};
    for (const auto& name : names)
        ASSERT_NE(h.Find(std::string(kEnd) + "EndPanel/PL_Cont/" + name), nullptr) << name;
    auto row = [&](const std::string& name, std::string_view part) -> engine::GameObject& {
        return Get("EndPanel/PL_Cont/" + name + "/" + std::string(part));
    };
    EXPECT_TRUE(row(names[0], "obj_winner").activeSelf());
    EXPECT_FALSE(row(names[0], "obj_vip").activeSelf());
    EXPECT_TRUE(row(names[1], "obj_vip").activeSelf());
    EXPECT_FALSE(row(names[1], "obj_winner").activeSelf());
    auto* first = row(names[0], "txt_name").GetComponent<engine::ui::Text>();
    EXPECT_EQ(first->text().find("<color=red>"), std::string::npos) << "a name carries no markup";
    // The user name takes the other way to plain text: its tags stay in the string, and richText
    // is off so that they show as ordinary characters.
    auto* user = row(names[1], "txt_username").GetComponent<engine::ui::Text>();
    EXPECT_EQ(user->text(), "<b>reza</b>");
    EXPECT_FALSE(user->richText());
    auto logo = [&](const std::string& name) {
        return row(name, "img_logo").GetComponent<engine::ui::Image>()->sprite;
    };
    EXPECT_EQ(logo(names[0]), nullptr) << "avatar -1 keeps the row's picture";
    // The comparisons below take the address of the sprite inside this optional, so it must hold
    // one first. The rows point at the handler's own sprite.
    ASSERT_NE(assets.spr_defaultLogoError, std::nullopt);
    EXPECT_EQ(logo(names[1]), &*assets.spr_defaultLogoError) << "out of range: the error avatar";
    EXPECT_EQ(logo(names[2]), &*assets.spr_defaultLogoError);
}

TEST_F(EndMatch, ExitAskGivesTheWarningOnlyToTheLivingAndYesLeavesOnce) {
    Deliver({Line({"GameFinished", "مافیا", "FF0000"})});
    Click(h, std::string(kEnd) + "EndPanel/obj_GOExits/butt_exit");
    ASSERT_TRUE(Get("MsgBox").activeSelf());
    EXPECT_EQ(TextOf("MsgBox/txt_msgBoxTitle"), game::kExitTitle);
    EXPECT_TRUE(Get("MsgBox/txt_msgBoxSecondTitle").activeSelf());
    EXPECT_EQ(TextOf("MsgBox/txt_msgBoxSecondTitle"), game::kExitWarning);
    Click(h, std::string(kEnd) + "MsgBox/butt_no");
    EXPECT_FALSE(Get("MsgBox").activeSelf());
    EXPECT_EQ(h.scene().buildIndex(), 2);

    // The warning depends on amIAlive at the moment the box opens, so the flag is changed before
    // the second click on the exit button.
    game::CUIHandler::UIHandler->amIAlive = false;
    Click(h, std::string(kEnd) + "EndPanel/obj_GOExits/butt_exit");
    EXPECT_FALSE(Get("MsgBox/txt_msgBoxSecondTitle").activeSelf()) << "the dead lose nothing by leaving";
    // Yes, then the server's own ExitGame in the same frame: the scene is left once.
    game::EndPanel::instance->MsgBoxOption(1);
    net::CSvLink::SvLink->seams->BackToMenu();
    EXPECT_EQ(Sent("DCME", 1).size(), 1u);
    h.Step(2);
    EXPECT_EQ(h.scene().buildIndex(), 1);
    EXPECT_EQ(engine::Prefs::GetString("st_music"), "on");
}

TEST_F(EndMatch, TheServersExitGameLoadsTheMenu) {
    // Not Deliver: the link goes with its scene.
    peer->Send(1, "ExitGame");
    ASSERT_TRUE(h.RunUntil([&] { return h.scene().buildIndex() == 1; }));
    EXPECT_EQ(Sent("DCME", 1).size(), 1u);
}

TEST_F(EndMatch, RetryAfterALostConnectionRejoins) {
    // The notice is raised directly, without cutting the socket, so the test covers the retry
    // button and the new connection it opens.
    net::CSvLink::SvLink->ShowConnectionLost();
    ASSERT_TRUE(h.Get("Canvas/obj_LostConnection").activeSelf());
    Click(h, "Canvas/obj_LostConnection/butt_retry");
    EXPECT_TRUE(h.RunUntil(
        [&] {
            // The scene moves on 0.05 s with each poll, so that any wait before the new connection
            // passes quickly.
            h.StepBy(0.05);
            return !peer->Lines(2).empty();
        },
        std::chrono::seconds(10)))
        << "a second connection";
    EXPECT_TRUE(game::CUIHandler::UIHandler->obj_Starting);
}

TEST_F(EndMatch, AMaskAskedForBeforeThePicturesLoadShowsOnceTheyDo) {
    auto& mask = Get("EndPanel/sr_gameEndMask");
    // The request comes before there is a list to look the id up in, so it has to be kept until
    // the list and its pictures are ready.
    Deliver({Line({"GameFinished", "مافیا", "FF0000"}), Line({"ShowEndGameMask", "10"})});
    EXPECT_FALSE(mask.activeSelf()) << "no list yet";
    Deliver({Line({"GameEndMaskImages", "[" + CachedMask("front", 3) + "," + CachedMask("back", 10) + "]"})});
    ASSERT_TRUE(h.RunUntil([&] { return mask.activeSelf(); }));
    EXPECT_NE(mask.GetComponent<engine::ui::Image>()->sprite, nullptr);
    // Siblings are drawn in child order, so the first child lies behind the others.
    EXPECT_EQ(mask.parent()->children().front().get(), &mask) << "id 10 goes behind its siblings";

    // The list is loaded now, so an id it does not hold can be settled at once: the mask shown
    // before is hidden and no routine stays behind waiting for 77.
    Deliver({Line({"ShowEndGameMask", "77"})});
    h.Step(2);
    EXPECT_FALSE(mask.activeSelf()) << "an unknown id shows nothing";
    EXPECT_EQ(game::EndPanel::instance->RunningRoutines(), 0u);
}

TEST_F(EndMatch, AMaskListThatFailsEndsTheWait) {
    // The request starts a wait, and the list that follows cannot be parsed. The state Failed is
    // what lets the waiting routine finish; without it the routine would wait for pictures that
    // never come.
    Deliver({Line({"ShowEndGameMask", "3"}), Line({"GameEndMaskImages", "{not json"})});
    h.Step(2);
    EXPECT_EQ(game::EndPanel::instance->maskState(), game::EndPanel::MaskState::Failed);
    EXPECT_EQ(game::EndPanel::instance->RunningRoutines(), 0u) << "the wait ended";
    EXPECT_FALSE(Get("EndPanel/sr_gameEndMask").activeSelf());
}

TEST_F(EndMatch, ClosingTheWindowSavesTheMusicAndDisconnects) {
    // Quit has to do what leaving by the menu does, save st_music and send DCME, with no further
    // frames stepped by the test.
    h.engine().Quit();
    EXPECT_EQ(engine::Prefs::GetString("st_music"), "on");
    // The line crosses a real socket, so the peer may receive it a little after Quit has returned.
    EXPECT_TRUE(TestWebSocketServer::WaitFor([&] {
        for (const auto& line : peer->Lines(1))
            if (net::CommandOf(line) == "DCME")
                return true;
        return false;
    }));
}

} // namespace
