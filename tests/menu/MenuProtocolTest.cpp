// Every accepted command through a real loopback socket: well formed, each reaches its handler; cut
// short, nothing crashes and each is reported unless its handler takes the shorter line by design. The
// wire names are spelled here, not taken from the client's own list.

#include "net/ReportLimiter.h"
#include "tests/menu/MenuSceneFixture.h"

#include "tests/support/ProtocolSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace morvik::test {
namespace {

using net::JoinRecord;

// A sample names its command as the server sends it.
using Sample = ProtocolSample<std::string_view>;

std::vector<Sample> Samples() {
    auto R = [](std::vector<std::string> v) { return JoinRecord(v); };
    return {
        {"Logination", {"1", "ali"}},
        {"YourUserID", {"42"}},
        {"NewUserName", {"reza"}},
        {"NewPassword", {"pw"}},
        {"NewEmail", {}, true},
        {"IsGuest", {}, true},
        {"ShowRegisterEmail", {"1"}},
        {"RegisteredAsGuest", {"guest1", "gpw"}},
        {"RegistrationDone", {}, true},
        {"RegistrationComplete", {"u", "p"}},
        {"registerationDone2", {"7", "p", "u"}},
        {"codeSentRegister", {"0912", "7"}},
        {"codeSentForget", {}, true},
        {"passwordReset", {"p", "-1", "u"}},
        {"codeSentAdd", {}, true},
        {"phoneNumberAdded", {}, true},
        {"phoneNumberNotSubmitted", {}, true},
        {"phoneNumberAddText", {"text"}},
        {"AddPhoneNumberMenuText", {"text"}},
        {"Notify", {}, true},
        {"ServerNotify", {"hello"}},
        {"HideWaiting", {}, true},
        {"Kuzishers", {"1", "2", "3", "ad", "clan", "en", "1500", "50"}},
        {"ShowRateUs", {}, true},
        {"PrivacyPolicy", {"policy"}},
        {"News", {"news"}},
        {"YouCanPlay", {}, true},
        {"finding", {}, true},
        {"YouCantPlay", {"2", "why"}},
        {"EnergyShits", {"5", "1", "60"}},
        {"FoundUsersCount", {"6"}},
        {"FindCompleted", {"127.0.0.1", "7000", "g1"}, true},
        {"gameInProgress", {"127.0.0.1", "7000", "30"}},
        {"RaqseNur", {}, true},
        {"FindingText", {"t"}},
        {"StartVoteButtText", {"t"}},
        {"LobbyNewChat", {"hi"}},
        {"LobbyUserList", {R({"3", "ali", "7", "0", "2", "10", "-4", "[]"})}},
        {"LobbyCharWalk", {"7", "1.5", "-2.25"}},
        {"RewardedAdNotAvailable", {"1700000000"}},
        {"GameModes", {"[]"}},
        {"RoomGameModes", {"room1"}},
        {"RoomInfo", {R({"ali", "L3", "1", "0"})}},
        {"YoureHost", {}, true},
        {"Friends", {R({"ali", "L3", "1", "7", "0"})}},
        {"Notifications", {R({"5", "1", "ali"})}},
        {"MessageDialogs", {"{}"}, true},
        {"MessageDialog", {"{}"}},
        {"GiftsInfo", {"a", "b", "c", "d"}},
        {"ProfileInfo", {"12", "sara", "340", "L1", "C3", "H4", "5", "6", "7", "1", "Ekip", "0"}},
        {"ProfileJson", {"{}"}},
        {"ClansList", {R({"3", "clan", "10", "200"})}},
        {"ClanBeenMade", {}, true},
        {"JoinedClan", {}, true},
        {"ClanAvailable", {"1"}},
        {"InvitedFriendsData", {"[]"}},
        {"ShowFriendInvitationPanel", {}, true},
        {"ScheduledNotifications", {"[]"}},
        {"ClanInfo", {"clan", "200", "1", "0"}},
        {"ClanPlayersList", {R({"1", "ali", "1", "3", "7", "0"})}},
        {"YoureClanHost", {}, true},
        {"ClanLobbyText", {"t"}},
        {"ClanLobbyButtText", {"t"}},
        {"CloseClan", {}, true},
        {"PlayersInLobbyCount", {"4"}},
        {"NewClanChat", {R({"ali", "3", "salam", "today"})}},
        {"CupLB", {"[]"}},
        {"RoleLB", {"[]"}},
        {"ClansLB", {"[]"}},
        {"SelfWeeklyCups", {"40", "3"}},
        {"PlayersLeaderBoard",
         {"trophy", "L2", "9", R({"7", "ali", "clan", "3", "500", "1400", "x", "y", "1", "4", "20", "90"})}},
        {"ItemList", {R({"17", "1", "100", "5", "2"})}},
        {"ScrollShopInfo", {R({"5", "500", "2"}), R({"11", "3", "1", "doctor"})}},
        {"PurchaseDone", {"X", "11"}},
        {"LevelXP", {"3", "20", "200"}},
        {"MyMedals", {"[]"}},
        {"GemPrice", {R({"10", "1000", "sku", "-"})}},
        {"SpecialOffers", {R({"a", "9000", "b", "sku", "500", "10%"})}},
        {"ShowSpecialOffers", {R({"4", "3600"})}},
        {"SpecialOffersPopup", {}, true},
        {"PlayerHasGemOff", {"600"}},
        {"VIPOffers", {R({"1", "9000", "sku", "12000", "86400", "25%"})}},
        {"YoureVIP", {"3600"}},
        {"ShowVIPPopup", {}, true},
        {"ShownBundles", {R({"1", "2", "3", "4", "5"})}},
        {"ShowBundle", {"8", "-1"}},
        {"isBundlesInTomans", {"1"}},
        {"BundlesCurrencySwitchabilty", {"1"}},
        {"BoosterData", {"[]"}},
        {"CurrentBooster", {"600", "x2"}},
        {"WheelItems", {R({"1", "50"})}},
        {"WheelNextFree", {"300"}},
        {"WheelType", {"1", "20"}},
        {"WheelWonItem", {"3", "info", "1", "50"}},
        {"LotteryInfo", {"100", "10", "2", "5", "3600", "12", "1", "0"}},
        {"LotteryWinnersInfo", {R({"7", "ali", "L3", "12", "clan"})}},
        {"LotteryWonTickets", {"3"}},
        {"LotteryShopInfo", {R({"1", "prize"}), R({"2", "prize2"})}, true},
        {"DailyBonusInfo", {"{}"}},
        {"ShowDailyBonusPopUp", {}, true},
        {"DailyBonusClaimed", {}, true},
        {"AdToken", {"12345"}},
        {"RewardedAdAvailable", {}, true},
        {"GemUsed", {}, true},
        {"AdService", {}, true},
        {"Sponsers", {R({"name", "url", "3"})}},
    };
}

// Longer than the report limit's refill time.
constexpr double kReportSpacing = 1.05 / net::ReportLimiter::kPerSecond;

struct MenuProtocolTest : MenuSceneFixture {
    void SetUp() override {
        MenuSceneFixture::SetUp();
        ExpectOneSampleEach(Samples(), menu::kMenuReceivedCount);
        for (auto& s : Samples())
            EXPECT_TRUE(menu::MenuDispatch::Find(s.command)) << "not in the table: " << s.command;
    }
    static uint64_t HandledCount(const menu::MenuDispatch& table, std::string_view command) {
        auto found = menu::MenuDispatch::Find(command);
        return found ? table.HandledCount(*found) : 0;
    }

    // Sends every sample's line and steps frames until the link has taken them all. Cut lines fail: their
    // frames are spaced so that the link's report limit lets every report through, and the keep-alive is
    // held off over that game time (an answer would wait behind the samples).
    // Completing a registration reloads the menu scene, which ends this link: it is sent on its own.
    static bool Reloads(std::string_view command) { return command == "RegistrationComplete"; }

    void SendAll(bool cut) {
        auto samples = Samples();
        if (!cut)
            std::erase_if(samples, [](const Sample& s) { return Reloads(s.command); });
        // The link's own "Pong" first, which never reaches the table.
        peer->Send("Pong");
        for (auto& s : samples)
            peer->Send(Line(s.command, cut ? CutShort(s.fields) : s.fields));
        WaitQueued(samples.size() + 1);
        // One message a frame (two after an item list): bounded.
        for (size_t i = 0; i < samples.size() + 5 && link->w->queuedMessages() > 0; ++i) {
            if (cut)
                link->i_connection = 0;
            h->StepBy(cut ? kReportSpacing : 0.0);
        }
        h->Step();
        ASSERT_EQ(link->w->queuedMessages(), 0u);
        Sync();
    }
};

TEST_F(MenuProtocolTest, EveryCommandReachesItsHandler) {
    StartMenu();
    Menu().hasClan = true;
    link->i_connection = 2;
    SendAll(false);
    // "Pong" is the link's own: it reset the two unanswered pings, then the login's keep-alive sent one.
    EXPECT_EQ(link->i_connection, 1);
    for (auto& s : Samples()) {
        if (!Reloads(s.command)) {
            EXPECT_EQ(HandledCount(*dispatch, s.command), 1u) << s.command;
        }
    }
    EXPECT_TRUE(Reports().empty()) << Reports().front();
    // The completion saves the login and starts a new menu scene, whose shell boots from it.
    // By id: the new shell may take the old one's memory.
    const uint64_t shell = Menu().id();
    peer->Send(Line("RegistrationComplete", {"u", "p"}));
    WaitQueued(1);
    ASSERT_TRUE(h->RunUntil([&] {
        auto* now = menu::CMenuUIHandle::MenuUIHandle;
        return now && now->id() != shell && now->boots > 0;
    }));
    EXPECT_EQ(engine::Prefs::GetString("username"), "u");
}

TEST_F(MenuProtocolTest, EveryCommandCutShortIsReportedOrHandled) {
    StartMenu();
    Menu().hasClan = true;
    SendAll(true);
    auto reports = Reports();
    std::multiset<std::string> reportedCommands;
    for (auto& r : reports)
        reportedCommands.insert(std::string(r.substr(0, r.find("##"))));
    for (auto& s : Samples()) {
        auto name = std::string(s.command);
        if (s.shortHandled) {
            EXPECT_EQ(HandledCount(*dispatch, s.command), 1u) << name;
            EXPECT_EQ(reportedCommands.count(name), 0u) << name;
        } else {
            EXPECT_EQ(HandledCount(*dispatch, s.command), 0u) << name;
            EXPECT_EQ(reportedCommands.count(name), 1u) << name;
        }
    }
    // The link is still running: a line after all of them is handled.
    Deliver(Line("HideWaiting", {}));
    EXPECT_EQ(HandledCount(*dispatch, "HideWaiting"), 2u);
}

} // namespace
} // namespace morvik::test
