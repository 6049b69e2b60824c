/*
 * Checks how the menu header counts towards the balances sent by the server, in the full menu
 * scene with a loopback peer. The setup logs a saved account in and gives the header three labels;
 * the tests then deliver balance lines and step game time by hand. The move takes 2.5 s of game
 * time, so a half-second step is a fifth of it.
 */
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "tests/menu/MenuSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace morvik::test {
namespace {

struct MenuShellKuzishers : MenuSceneFixture {
    std::vector<engine::ui::Text*> labels;

    // A saved account, logged in, with the header's labels.
    void SetUp() override {
        MenuSceneFixture::SetUp();
        // Saved before StartMenu but after the base SetUp, which clears the stored preferences.
        engine::Prefs::SetString("username", "ali");
        StartMenu();
        auto& menu = Menu();
        // This order is also the order of the texts in Shown().
        for (auto* field : {&menu.txt_coins, &menu.txt_gems, &menu.txt_trophies}) {
            auto& text = h->scene().CreateObject("label").AddComponent<engine::ui::Text>();
            *field = engine::Handle<engine::ui::Text>(text);
            labels.push_back(&text);
        }
        Deliver(Line("Logination", {"1", "ali"}));
        ASSERT_TRUE(Menu().isInMenu);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (auto* label : labels)
            texts.push_back(label->text());
        return texts;
    }
    void Balances(const char* coins, const char* gems, const char* trophies) {
        Deliver(Line("Kuzishers", {coins, gems, trophies, "50", "100", "7", "1500", "30"}));
    }
};

using Texts = std::vector<std::string>;

TEST_F(MenuShellKuzishers, TheHeaderMovesToTheSentFiguresInTwoAndAHalfSeconds) {
    Balances("1200", "35", "410");
    h->StepBy(0.5);
    // A fifth of the way at 0.5 s; 35 / 5 = 7 exactly, 410 / 5 = 82.
    EXPECT_EQ(Shown(), (Texts{"240", "7", "82"}));
    EXPECT_EQ(Menu().shownCoins, 240);
    h->StepBy(0.5);
    h->StepBy(0.5);
    h->StepBy(0.5);
    // 2 s of the 2.5 s have gone, so at least one figure is still short of its target.
    EXPECT_NE(Shown(), (Texts{"1200", "35", "410"}));
    h->StepBy(0.5);
    EXPECT_EQ(Shown(), (Texts{"1200", "35", "410"}));
    h->StepBy(1);
    EXPECT_EQ(Shown(), (Texts{"1200", "35", "410"}));
}

TEST_F(MenuShellKuzishers, ANewerMessageTakesOverFromWhatIsShown) {
    Balances("1200", "35", "410");
    h->StepBy(0.5);
    Balances("100", "0", "410");
    // Each frame moves a share of the remaining distance, so the first move went on until the message.
    const int32_t from = Menu().shownCoins;
    // Starts from 240, not from the labels' text nor from the last target.
    labels[0]->SetText("garbage");
    h->StepBy(0.5);
    // From 240 the next fifth gives 240 + (100 - 240) / 5 = 212. The start has to come from
    // shownCoins, as the label's text no longer holds a number.
    EXPECT_EQ(Menu().shownCoins, static_cast<int32_t>(std::nearbyint(from + (100.0 - from) / 5)));
    for (int i = 0; i < 4; ++i)
        h->StepBy(0.5);
    EXPECT_EQ(Shown(), (Texts{"100", "0", "410"}));
}

TEST_F(MenuShellKuzishers, IgnoredDuringARegistration) {
    Balances("10", "20", "30");
    h->StepBy(3);
    menu::StartMenuHandler::instance->registrationInProgress = true;
    Balances("999", "999", "999");
    h->StepBy(3);
    EXPECT_EQ(Shown(), (Texts{"10", "20", "30"}));
    // The stored coins stay at 10 too, so the message is not merely kept off the labels.
    EXPECT_EQ(Menu().coins, 10);
}

} // namespace
} // namespace morvik::test
