// Every accepted command through a real loopback socket: well formed, each reaches its handler; cut
// short, nothing crashes and each is reported unless its handler takes the shorter line by design.

#include "tests/menu/MenuSceneFixture.h"

#include "tests/support/ProtocolSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace morvik::test {
namespace {

using menu::MenuCommand;
using net::JoinRecord;

using Sample = ProtocolSample<MenuCommand>;

std::vector<Sample> Samples() {
    using C = MenuCommand;
    auto R = [](std::vector<std::string> v) { return JoinRecord(v); };
    return {
        {C::Pong, {}, true},
        {C::Logination, {"1", "ali"}},
        {C::YourUserID, {"42"}},
        {C::NewUserName, {"reza"}},
        {C::NewPassword, {"pw"}},
        {C::NewEmail, {}, true},
        {C::IsGuest, {}, true},
        {C::ShowRegisterEmail, {"1"}},
        {C::RegisteredAsGuest, {"guest1", "gpw"}},
        {C::RegistrationDone, {}, true},
        {C::RegistrationComplete, {"u", "p"}},
        {C::registerationDone2, {"7", "p", "u"}},
        {C::codeSentRegister, {"0912", "7"}},
        {C::codeSentForget, {}, true},
        {C::passwordReset, {"p", "7", "u"}},
        {C::codeSentAdd, {}, true},
        {C::phoneNumberAdded, {}, true},
        {C::phoneNumberNotSubmitted, {}, true},
        {C::phoneNumberAddText, {"text"}},
        {C::AddPhoneNumberMenuText, {"text"}},
        {C::Notify, {}, true},
        {C::ServerNotify, {"hello"}},
        {C::HideWaiting, {}, true},
        {C::Kuzishers, {"1", "2", "3", "ad", "clan", "en", "1500", "50"}},
        {C::ShowRateUs, {}, true},
        {C::PrivacyPolicy, {"policy"}},
        {C::News, {"news"}},
        {C::YouCanPlay, {}, true},
        {C::finding, {}, true},
        {C::YouCantPlay, {"2", "why"}},
        {C::EnergyShits, {"5", "1", "60"}},
        {C::FoundUsersCount, {"6"}},
        {C::FindCompleted, {"127.0.0.1", "7000", "g1"}, true},
        {C::gameInProgress, {"127.0.0.1", "7000", "30"}},
        {C::RaqseNur, {}, true},
        {C::FindingText, {"t"}},
        {C::StartVoteButtText, {"t"}},
        {C::LobbyNewChat, {"hi"}},
        {C::LobbyUserList, {R({"3", "ali", "7", "0", "2", "10", "-4", "[]"})}},
        {C::LobbyCharWalk, {"7", "1.5", "-2.25"}},
        {C::RewardedAdNotAvailable, {"1700000000"}},
        {C::GameModes, {"[]"}},
        {C::RoomGameModes, {"room1"}},
        {C::RoomInfo, {R({"ali", "L3", "1", "0"})}},
        {C::YoureHost, {}, true},
        {C::Friends, {R({"ali", "L3", "1", "7", "0"})}},
        {C::Notifications, {R({"5", "1", "ali"})}},
        {C::MessageDialogs, {"{}"}, true},
        {C::MessageDialog, {"{}"}},
        {C::GiftsInfo, {"a", "b", "c", "d"}},
        {C::ProfileInfo, {"12", "sara", "340", "L1", "C3", "H4", "5", "6", "7", "1", "Ekip", "0"}},
        {C::ProfileJson, {"{}"}},
        {C::ClansList, {R({"3", "clan", "10", "200"})}},
        {C::ClanBeenMade, {}, true},
        {C::JoinedClan, {}, true},
        {C::ClanAvailable, {"1"}},
        {C::InvitedFriendsData, {"[]"}},
        {C::ShowFriendInvitationPanel, {}, true},
        {C::ScheduledNotifications, {"[]"}},
        {C::ClanInfo, {"clan", "200", "1", "0"}},
        {C::ClanPlayersList, {R({"1", "ali", "1", "3", "7", "0"})}},
        {C::YoureClanHost, {}, true},
        {C::ClanLobbyText, {"t"}},
        {C::ClanLobbyButtText, {"t"}},
        {C::CloseClan, {}, true},
        {C::PlayersInLobbyCount, {"4"}},
        {C::NewClanChat, {R({"ali", "3", "salam", "today"})}},
        {C::CupLB, {"[]"}},
        {C::RoleLB, {"[]"}},
        {C::ClansLB, {"[]"}},
        {C::SelfWeeklyCups, {"40", "3"}},
        {C::PlayersLeaderBoard,
         {"trophy", "L2", "9", R({"7", "ali", "clan", "3", "500", "1400", "x", "y", "1", "4", "20", "90"})}},
        {C::ItemList, {R({"17", "1", "100", "5", "2"})}},
        {C::ScrollShopInfo, {R({"5", "500", "2"}), R({"11", "3", "1", "doctor"})}},
        {C::PurchaseDone, {"X", "11"}},
        {C::LevelXP, {"3", "20", "200"}},
        {C::MyMedals, {"[]"}},
        {C::GemPrice, {R({"10", "1000", "sku", "-"})}},
        {C::SpecialOffers, {R({"a", "9000", "b", "sku", "500", "10%"})}},
        {C::ShowSpecialOffers, {R({"4", "3600"})}},
        {C::SpecialOffersPopup, {}, true},
        {C::PlayerHasGemOff, {"600"}},
        {C::VIPOffers, {R({"1", "9000", "sku", "12000", "86400", "25%"})}},
        {C::YoureVIP, {"3600"}},
        {C::ShowVIPPopup, {}, true},
        {C::ShownBundles, {R({"1", "2", "3", "4", "5"})}},
        {C::ShowBundle, {"8", "-1"}},
        {C::isBundlesInTomans, {"1"}},
        {C::BundlesCurrencySwitchabilty, {"1"}},
        {C::BoosterData, {"[]"}},
        {C::CurrentBooster, {"600", "x2"}},
        {C::WheelItems, {R({"1", "50"})}},
        {C::WheelNextFree, {"300"}},
        {C::WheelType, {"1", "20"}},
        {C::WheelWonItem, {"3", "info", "1", "50"}},
        {C::LotteryInfo, {"100", "10", "2", "5", "3600", "12", "1", "0"}},
        {C::LotteryWinnersInfo, {R({"7", "ali", "L3", "12", "clan"})}},
        {C::LotteryWonTickets, {"3"}},
        {C::LotteryShopInfo, {R({"1", "prize"}), R({"2", "prize2"})}, true},
        {C::DailyBonusInfo, {"{}"}},
        {C::ShowDailyBonusPopUp, {}, true},
        {C::DailyBonusClaimed, {}, true},
        {C::AdToken, {"12345"}},
        {C::RewardedAdAvailable, {}, true},
        {C::GemUsed, {}, true},
        {C::AdService, {}, true},
        {C::Sponsers, {R({"name", "url", "3"})}},
    };
}

struct MenuProtocolTest : MenuSceneFixture {
    void SetUp() override {
        MenuSceneFixture::SetUp();
        ExpectOneSampleEach(Samples(), menu::kMenuCommandCount);
    }

    // Sends every sample's line and steps frames until the link has taken them all.
    void SendAll(bool cut) {
        auto samples = Samples();
        for (auto& s : samples)
            peer->Send(Line(menu::NameOf(s.command), cut ? CutShort(s.fields) : s.fields));
        WaitQueued(samples.size());
        // One message a frame (two after an item list): bounded.
        for (size_t i = 0; i < samples.size() + 5 && link->w->queuedMessages() > 0; ++i)
            h->Step();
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
        if (s.command == MenuCommand::Pong)
            continue;
        EXPECT_EQ(dispatch->HandledCount(s.command), 1u) << menu::NameOf(s.command);
    }
    EXPECT_TRUE(Reports().empty()) << Reports().front();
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
        auto name = std::string(menu::NameOf(s.command));
        if (s.command == MenuCommand::Pong)
            continue;
        if (s.shortHandled) {
            EXPECT_EQ(dispatch->HandledCount(s.command), 1u) << name;
            EXPECT_EQ(reportedCommands.count(name), 0u) << name;
        } else {
            EXPECT_EQ(dispatch->HandledCount(s.command), 0u) << name;
            EXPECT_EQ(reportedCommands.count(name), 1u) << name;
        }
    }
    // The link is still running: a line after all of them is handled.
    Deliver(Line("HideWaiting", {}));
    EXPECT_EQ(dispatch->HandledCount(MenuCommand::HideWaiting), 2u);
}

} // namespace
} // namespace morvik::test
