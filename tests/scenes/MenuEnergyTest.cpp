// The energy gate in the program's own menu scene: the server's refusals open their panels, its figures
// show (unlimited as "∞"), and the refills ask the server only when the player can pay.
#include "menu/RewardedAdFront.h"
#include "tests/scenes/MenuSceneRig.h"

using namespace morvik;
using namespace morvik::test;
using menu::CMenuUIHandle;

namespace {

struct Energy : MenuSceneRig {
    // The payment field of the last refill the client asked for.
    std::string UseGemMethod() {
        const auto lines = peer->Lines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (net::CommandOf(*line) == "UseGem")
                return net::Split(*line, net::SPL).at(1);
        return "";
    }
    std::string Shown(std::string_view path) { return h->Get(path).GetComponent<engine::ui::Text>()->text(); }
};

constexpr std::string_view kPanel = "Canvas/EnergyScreens/anm_NoEnergy/main/bg/";

TEST_F(Energy, EachRefusalOpensItsPanelWithItsText) {
    struct Case {
        const char* reason;
        const char* text;
        Screens open;
        const char* label; // where the text shows
    };
    const Case cases[] = {
        {"0", "", {"anm_NoEnergy"}, nullptr},
        {"1", "2 ساعت", {"anm_UBanned"}, "Canvas/EnergyScreens/anm_UBanned/main/bg/txt_BannedTime"},
        {"2", "پیام", {"anm_TextError"}, "Canvas/EnergyScreens/anm_TextError/main/bg/txt_TextError"},
        {"9", "هیچ", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        Reset({}, "main");
        Deliver(Line("YouCantPlay", {c.reason, c.text}));
        h->Advance(1);
        EXPECT_EQ(OpenScreens(), c.open);
        if (c.label) {
            EXPECT_EQ(Shown(c.label), c.text);
        }
    }
}

TEST_F(Energy, TheFiguresShowAndUnlimitedIsInfinityTwice) {
    Deliver(Line("EnergyShits", {"3", "5", "120"}));
    EXPECT_EQ(Shown("Canvas/MenuShellScreen/Header/txt_energy"), "3");
    EXPECT_EQ(Shown(std::string(kPanel) + "txt_currentEnergy"), "3");
    EXPECT_EQ(Shown(std::string(kPanel) + "txt_containerCapacity"), "5");
    EXPECT_EQ(Shown(std::string(kPanel) + "butt_gemToPlay/txt_noEnCapa"), "x 5");
    Deliver(Line("EnergyShits", {"-1", "7", "-1"}));
    EXPECT_EQ(Shown(std::string(kPanel) + "txt_currentEnergy"), "∞");
    EXPECT_EQ(Shown(std::string(kPanel) + "txt_containerCapacity"), "∞");
    EXPECT_EQ(Shown(std::string(kPanel) + "butt_gemToPlay/txt_noEnCapa"), "x 7");
}

TEST_F(Energy, TheCoinRefillWaitsForItsPriceAndAsksOnlyWhenThePlayerCanPay) {
    auto& coinButton = *h->Get(std::string(kPanel) + "butt_gemToPlay").GetComponent<engine::ui::Button>();
    EXPECT_FALSE(coinButton.IsInteractable()) << "no price yet";
    Deliver(Line("Kuzishers", {"30", "2", "0", "25", "500", "خطا", "1000", "20"}));
    EXPECT_FALSE(coinButton.IsInteractable()) << "a price that is not a number";
    Deliver(Line("Kuzishers", {"30", "2", "0", "25", "500", "50", "1000", "20"}));
    EXPECT_EQ(shell->energyCoinPrice, 50);

    // 30 coins for a price of 50: the shop instead of a request.
    Reset({"an_scoreboard", "anm_NoEnergy"}, "main");
    size_t before = peer->Lines().size();
    shell->GemToPlay();
    h->Advance(1);
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{}));
    EXPECT_EQ(OpenScreens(), (Screens{"an_scoreboard", "newShop"}));

    Deliver(Line("Kuzishers", {"80", "2", "0", "25", "500", "50", "1000", "20"}));
    Reset({"anm_NoEnergy"}, "main");
    before = peer->Lines().size();
    shell->GemToPlay();
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"UseGem"}));
    EXPECT_TRUE(shell->isWaiting);
    EXPECT_EQ(UseGemMethod(), "1") << "paid with coins";

    // 2 gems, fewer than a refill costs: the shop is offered and asked for.
    Reset({"anm_NoEnergy"}, "main");
    before = peer->Lines().size();
    shell->OnGemForEnergy();
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"ShopInfo"}));
    EXPECT_EQ(shell->d_text->text(), CMenuUIHandle::kNoGemsQuestion);
    Deliver(Line("Kuzishers", {"80", "20", "0", "25", "500", "50", "1000", "20"}));
    Reset({"anm_NoEnergy"}, "main");
    before = peer->Lines().size();
    shell->OnGemForEnergy();
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"UseGem"}));
    EXPECT_EQ(UseGemMethod(), "3") << "paid with gems";
    h->Advance(1);
    EXPECT_EQ(OpenScreens(), (Screens{}));

    // No advert network: refused with a notice, nothing asked of the server.
    Reset({"anm_NoEnergy"}, "main");
    before = peer->Lines().size();
    shell->OnVidForEnergy();
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{}));
    EXPECT_EQ(shell->lastBoard, menu::RewardedAdFront::kNoAdvert);
}

TEST_F(Energy, TheAdvertCoolDownCountsSecondsToItsEnd) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Deliver(Line("RewardedAdNotAvailable", {std::to_string(now + 90)}));
    EXPECT_GE(shell->RewardedAdRemainingSec, 89);
    EXPECT_LE(shell->RewardedAdRemainingSec, 90);
    const int32_t start = shell->RewardedAdRemainingSec;
    h->Advance(30);
    // One a second of game time, counted rather than read from the clock again (a tick may land a frame
    // late).
    EXPECT_NEAR(shell->RewardedAdRemainingSec, start - 30, 2);
    menu::RewardedAdFront::Show(menu::RewardedAdFront::kCoins, *shell);
    EXPECT_EQ(shell->lastBoard, std::string(menu::RewardedAdFront::kWaitPrefix) + shell->GetAdCoolDown());
    h->Advance(70);
    EXPECT_EQ(shell->RewardedAdRemainingSec, 0);
}

} // namespace
