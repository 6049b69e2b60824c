// The search's way to the match against a loopback menu server: the finding screen from its layout
// file, the lobby chat's cool-down, the hand-off and the rejoin offer.
#include "engine/ui/WidgetBuilders.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/FindingScreen.h"
#include "menu/FindingWidgets.h"
#include "menu/LobbyChat.h"
#include "menu/MatchHandOff.h"
#include "net/IpPort.h"
#include "tests/menu/MenuSceneFixture.h"

#include <gtest/gtest.h>

using namespace morvik;
using menu::FindingScreen;
using menu::LobbyChat;
using menu::MatchHandOff;
using net::IpPort;

namespace {

// Adds the finding screen's widgets to the menu scene. StartLobby must run first in each test:
// until then widgets is unfilled and Chat() and Type() have nothing to work on.
struct LobbyFlow : test::MenuSceneFixture {
    menu::FindingWidgets widgets;

    void StartLobby() {
        StartMenu([this] {
            auto& canvas = engine::ui::AddCanvas(h->scene(), "Canvas", 0, {1080, 1920});
            widgets = menu::LoadFinding(canvas.gameObject());
            ASSERT_NE(widgets.if_lobbyChat, nullptr);
            // Dereferences three singletons, so the finding screen, the lobby chat and the
            // playground handler must already exist when StartMenu runs this callback.
            widgets.ApplyTo(*FindingScreen::instance, *LobbyChat::instance,
                            *menu::CFind_PlaygroundHandler::instance);
        });
    }
    static LobbyChat& Chat() { return *LobbyChat::instance; }
    void Type(std::string_view text) { widgets.if_lobbyChat->SetText(text); }
};

TEST_F(LobbyFlow, ChatIsCleanedAndCooledDown) {
    StartLobby();
    // Blank, and blank once the separators are taken out: nothing is sent and no cool-down starts.
    for (const std::string& blank : {std::string("   \t "), std::string(net::SPL) + "  "}) {
        Type(blank);
        Chat().SendLobbyChat();
    }
    // Left in place, the separator would make the sent line three items. Taken out, the line has
    // two: the command and the text, trimmed at both ends.
    Type(" salam" + std::string(net::SPL) + "hame ");
    Chat().SendLobbyChat();
    // The line travels over a real socket, so the test waits for it to arrive.
    ASSERT_TRUE(test::TestWebSocketServer::WaitFor([&] { return peer->CountCommand("LobbyChat") == 1; }));
    for (const auto& line : peer->Lines()) {
        if (net::CommandOf(line) != "LobbyChat")
            continue;
        const auto items = net::Split(line, net::SPL);
        ASSERT_EQ(items.size(), 2u) << "the player's separator never splits the line";
        EXPECT_TRUE(items[1].starts_with("salam") && items[1].ends_with("hame")) << items[1];
    }
    EXPECT_EQ(widgets.if_lobbyChat->text(), "");
    // Typed once but tried three times: a refused line must stay in the field, as the last attempt
    // sends it without typing again.
    Type("dobare");
    Chat().SendLobbyChat();
    EXPECT_EQ(Chat().text, LobbyChat::kSlowDown);
    h->StepBy(1);
    h->StepBy(1);
    Chat().SendLobbyChat();
    // Two seconds in, the chat is still cooling down, and each refusal adds its own notice line.
    EXPECT_EQ(Chat().text, std::string(LobbyChat::kSlowDown) + "\n" + std::string(LobbyChat::kSlowDown));
    // The third second ends the cool-down, so the next attempt goes out.
    h->StepBy(1);
    h->Step();
    Chat().SendLobbyChat();
    Sync();
    // The two are the cleaned first message and "dobare".
    EXPECT_EQ(peer->CountCommand("LobbyChat"), 2u) << "blank and cooled-down lines are never sent";
    EXPECT_EQ(peer->Count("LobbyChat^*n#Vzd!5^dobare"), 1u);

    // The server's lines, the player's own among them, are shown as typed, never as markup.
    Deliver(Line("LobbyNewChat", {"<b>sara</b>: hi"}));
    EXPECT_FALSE(widgets.txt_lobbyChat->richText());
    EXPECT_TRUE(widgets.txt_lobbyChat->text().ends_with("\n<b>sara</b>: hi"));
}

TEST_F(LobbyFlow, FindCompletedHandsOffWithoutTheLostPanel) {
    // Items are counted with the command itself, so three fields make four items. Only that count
    // carries a game id; with two or four fields the id becomes "ds".
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        std::string gameID;
    };
    // Each case in its own menu scene: the hand-off ends the scene.
    const std::vector<Case> cases = {
        {"four items carry the game id", {"127.0.0.1", "7002", "g42"}, "g42"},
        {"three items: no game id", {"127.0.0.1", "7001"}, "ds"},
        {"five items: no game id", {"127.0.0.1", "7003", "g43", "x"}, "ds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartLobby();
        // Cleared so that an id left by the previous case cannot pass for this one's.
        IpPort::gameID.clear();
        Deliver(Line("FindCompleted", c.fields));
        EXPECT_TRUE(Menu().isWaiting);
        h->Step();
        EXPECT_EQ(IpPort::gameID, c.gameID);
        EXPECT_TRUE(Menu().isLoadingGameScene);
        // Earlier cases may have sent DCME already, so the count is taken now and the wait below
        // asks for one more.
        const size_t closes = peer->Count("DCME");
        // The hand-off has two timed stages: after kFindOutSeconds the address is set and the menu
        // link closes, and after kSceneSeconds more the scene changes. Stepping both at once would
        // not show that order.
        h->StepBy(MatchHandOff::kFindOutSeconds);
        h->Step();
        EXPECT_EQ(IpPort::ip, "127.0.0.1");
        EXPECT_EQ(IpPort::port, c.fields[1]);
        WaitSent("DCME", closes + 1);
        h->StepBy(MatchHandOff::kSceneSeconds);
        h->Step(3);
        EXPECT_EQ(IpPort::currentScene, 2);
        EXPECT_EQ(Menu().lostConnectionShows, 0) << "the closing link shows no panel over the loading match";
    }
}

// The table covers a path inside the host, port 0, a port above 65535, a letter after the digits,
// an empty host and a space in the host.
TEST_F(LobbyFlow, AnUnusableGameServerAddressIsRefused) {
    StartLobby();
    const std::vector<std::vector<std::string>> bad = {
        {"evil.host/../x", "7001", "g1"}, {"127.0.0.1", "0", "g1"}, {"127.0.0.1", "70000", "g1"},
        {"127.0.0.1", "80a", "g1"},       {"", "7001", "g1"},       {"host name", "7001", "g1"},
    };
    for (const auto& fields : bad) {
        SCOPED_TRACE(fields[0] + ":" + fields[1]);
        // A marker value: if either message stored its address, the comparison below would see it.
        IpPort::ip = "unchanged";
        Deliver(Line("FindCompleted", fields));
        // The 5 seconds would make a valid offer, so the address alone causes the refusal.
        Deliver(Line("gameInProgress", {fields[0], fields[1], "5"}));
        h->StepBy(1);
        EXPECT_EQ(IpPort::ip, "unchanged");
        EXPECT_FALSE(Menu().isLoadingGameScene);
        EXPECT_FALSE(MatchHandOff::instance->isGameInProgress);
        EXPECT_EQ(Menu().lastBoard, MatchHandOff::kBadAddress);
    }
}

// Follows one offer through its count-down to the single report at the end, then takes a new offer
// with the play button.
TEST_F(LobbyFlow, TheRejoinOffer) {
    StartLobby();
    auto& handOff = *MatchHandOff::instance;
    Deliver(Line("gameInProgress", {"127.0.0.1", "7100", "0"}));
    EXPECT_FALSE(handOff.isGameInProgress) << "0 seconds offers nothing";

    Deliver(Line("gameInProgress", {"127.0.0.1", "7100", "5"}));
    EXPECT_TRUE(handOff.isGameInProgress);
    EXPECT_EQ(IpPort::port, "7100");
    h->StepBy(1);
    h->StepBy(1);
    // Two of the five seconds have passed.
    EXPECT_EQ(handOff.reconnectLeft, 3);
    // A second offer replaces the first count-down instead of running beside it.
    Deliver(Line("gameInProgress", {"127.0.0.1", "7100", "5"}));
    // Five full seconds are needed again, although the first offer had only 3 left. Had both
    // count-downs run, the first would have reported on its own.
    for (int i = 0; i < 5; ++i)
        h->StepBy(1);
    h->Step();
    EXPECT_EQ(handOff.reconnectLeft, 0);
    EXPECT_FALSE(handOff.isGameInProgress);
    // One more second gives a second report the chance to arrive before they are counted.
    h->StepBy(1);
    h->Step();
    Sync();
    EXPECT_EQ(peer->Count("ReconnectCountDownFinished"), 1u) << "one count-down, one report";

    // Play during an offer rejoins at once, without asking the server.
    Deliver(Line("gameInProgress", {"127.0.0.1", "7101", "30"}));
    // True means the press was used up by the rejoin.
    EXPECT_TRUE(handOff.OnPlay01Button());
    EXPECT_TRUE(IpPort::isReconnecting);
    EXPECT_TRUE(Menu().isLoadingGameScene);
    EXPECT_EQ(IpPort::currentScene, 2);
    WaitSent("DCME", 1);
    // The usual question to the server must not go out as well.
    EXPECT_EQ(peer->CountCommand("CanIPlay"), 0u);
    h->Step(3);
    EXPECT_EQ(Menu().lostConnectionShows, 0);
}

TEST_F(LobbyFlow, PlayWithoutAnOfferIsLeftToThePlayFlow) {
    StartLobby();
    // False leaves the press to the normal play flow, and nothing may be marked as a reconnect.
    EXPECT_FALSE(MatchHandOff::instance->OnPlay01Button());
    EXPECT_FALSE(IpPort::isReconnecting);
}

} // namespace
