/*
 * Drives the menu with lines as the server would send them and reads the outcome from the menu,
 * shop and clan managers, net::IpPort, the saved settings and the credential store. Deliver serves
 * where one line is one step; tests about frames send through peer, wait with WaitQueued until the
 * lines have arrived, and call Step themselves. Lines that cannot be parsed leave the state as it
 * was and show up in Reports(), and the tests that expect such a report call Sync first. Settings,
 * credentials and net::IpPort are static and outlive a menu, so tests that start it repeatedly
 * clear the settings in between.
 */
#include "engine/Application.h"
#include "engine/Credentials.h"
#include "engine/Prefs.h"
#include "net/IpPort.h"
#include "tests/menu/MenuSceneFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

namespace morvik::test {
namespace {

using menu::MenuReceived;
using net::JoinRecord;

struct MenuDispatchTest : MenuSceneFixture {};

// "1" logs in and "0" counts a failure, while "2" does neither. The last row sends "1" again, but
// with a registration under way, and then even a success must change nothing.
TEST_F(MenuDispatchTest, LoginationIsATableOfResults) {
    struct Case {
        const char* result;
        bool registering;
        bool loggedIn;
        int shellBoots; // the shell's Boot after a successful login
        int failures;
        bool pings;
    };
    const Case cases[] = {
        {"1", false, true, 1, 0, true},
        {"0", false, false, 0, 1, false},
        {"2", false, false, 0, 0, false},
        {"1", true, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.result) + (c.registering ? " during a registration" : ""));
        // The first case saves "AliReza"; without this the next one would find a user name where
        // it expects none.
        engine::Prefs::DeleteAll();
        StartMenu();
        // Set after StartMenu, because the flag belongs to the handler of the menu just started.
        menu::StartMenuHandler::instance->registrationInProgress = c.registering;
        // The same peer serves all the cases and StartMenu boots the shell once itself, so pings
        // and boots are compared as differences. loginFailures is compared as it stands, since
        // each new menu counts from 0.
        size_t pingsBefore = peer->Count("Ping");
        const int bootsBefore = Menu().boots;
        Deliver(Line("Logination", {c.result, "AliReza"}));
        Sync();
        EXPECT_EQ(Menu().isLoggedIn, c.loggedIn);
        EXPECT_EQ(Menu().boots - bootsBefore, c.shellBoots);
        EXPECT_EQ(Menu().loginFailures, c.failures);
        EXPECT_EQ(peer->Count("Ping") > pingsBefore, c.pings);
        if (c.loggedIn) {
            // The settings keep the server's spelling, while the three managers hold the name in
            // lower case.
            EXPECT_EQ(engine::Prefs::GetString("username"), "AliReza");
            EXPECT_EQ(Menu().myusername, "alireza");
            EXPECT_EQ(Shop().myUsername, "alireza");
            EXPECT_EQ(menu::CClanChatManager::ClanChatManager->myUsername, "alireza");
            EXPECT_FALSE(Menu().obj_start);
            EXPECT_EQ(engine::Prefs::GetInt("hasEverLogged"), 1);
        } else {
            EXPECT_FALSE(engine::Prefs::HasKey("username"));
            EXPECT_TRUE(Menu().obj_start);
        }
        // A refused login is an ordinary answer, not a line that failed to parse.
        EXPECT_TRUE(Reports().empty());
    }
}

TEST_F(MenuDispatchTest, LoginationKeepsTheSavedUserName) {
    engine::Prefs::SetString("username", "Saved");
    StartMenu();
    Deliver(Line("Logination", {"1", "Other"}));
    EXPECT_EQ(engine::Prefs::GetString("username"), "Saved");
    // The name comes from the settings and not from the line, again in lower case: "Saved" gives
    // "saved", and "Other" is dropped.
    EXPECT_EQ(Menu().myusername, "saved");
    // Unlike the first login of the table above, where no name was saved, the start object stays
    // on here.
    EXPECT_TRUE(Menu().obj_start);
}

// Each case sends one line and reads back where its items landed.
TEST_F(MenuDispatchTest, ItemsLandInTheirFields) {
    struct Case {
        const char* name;
        std::string line;
        // Runs right after its line is delivered. A failed ASSERT returns from this function only,
        // so the remaining cases still run.
        std::function<void()> check;
    };
    StartMenu();
    auto& menu = Menu();
    auto* clan = menu::CClanHandler::ClanHandler;
    // All the cases share one menu and their order matters: "gameInProgress with 0 seconds"
    // expects the address that the FindCompleted case before it left behind. The item counts in
    // the names include the command itself, so two fields make three items.
    const std::vector<Case> cases = {
        {"EnergyShits", Line("EnergyShits", {"7/10", "2", "300"}),
         [&] {
             ASSERT_TRUE(menu.lastEnergyBar);
             EXPECT_EQ(menu.lastEnergyBar->energy, "7/10");
             // The seconds are the last field and cont the middle one: "7/10", "2", "300" gives
             // cont 2 and secs 300.
             EXPECT_EQ(menu.lastEnergyBar->secs, 300);
             EXPECT_EQ(menu.lastEnergyBar->cont, 2);
         }},
        {"FindCompleted with 3 items", Line("FindCompleted", {"10.0.0.1", "7001"}),
         [&] {
             EXPECT_EQ(net::IpPort::ip, "10.0.0.1");
             EXPECT_EQ(net::IpPort::port, "7001");
             EXPECT_EQ(net::IpPort::gameID, "ds");
         }},
        {"FindCompleted with 4 items", Line("FindCompleted", {"10.0.0.2", "7002", "g42"}),
         [&] {
             EXPECT_EQ(net::IpPort::ip, "10.0.0.2");
             EXPECT_EQ(net::IpPort::port, "7002");
             EXPECT_EQ(net::IpPort::gameID, "g42");
         }},
        {"FindCompleted with 5 items", Line("FindCompleted", {"10.0.0.3", "7003", "g43", "extra"}),
         [&] {
             EXPECT_EQ(net::IpPort::ip, "10.0.0.3");
             EXPECT_EQ(net::IpPort::port, "7003");
             // Only the line of exactly four items brings its own game id. The case before left
             // "g42", so "ds" here shows that the id is written anew and that "g43" is not taken.
             EXPECT_EQ(net::IpPort::gameID, "ds");
             ASSERT_TRUE(menu.lastFoundGame);
             EXPECT_EQ(menu.lastFoundGame->sip, "10.0.0.3");
             EXPECT_EQ(menu.lastFoundGame->gameID, "ds");
         }},
        {"gameInProgress with 0 seconds", Line("gameInProgress", {"10.9.9.9", "9999", "0"}),
         [&] {
             EXPECT_FALSE(menu.lastGameInProgress);
             EXPECT_EQ(net::IpPort::ip, "10.0.0.3");
         }},
        {"gameInProgress with 30 seconds", Line("gameInProgress", {"10.9.9.9", "9999", "30"}),
         [&] {
             ASSERT_TRUE(menu.lastGameInProgress);
             EXPECT_EQ(menu.lastGameInProgress->sec, 30);
             EXPECT_EQ(net::IpPort::ip, "10.9.9.9");
             EXPECT_EQ(net::IpPort::port, "9999");
         }},
        {"ProfileInfo avatar -1",
         Line("ProfileInfo", {"12", "sara", "340", "-1", "C3", "H4", "5", "6", "7", "1", "Ekip", "vip"}),
         [&] {
             ASSERT_TRUE(menu.lastProfile);
             auto& p = *menu.lastProfile;
             EXPECT_EQ(p.id, 12);
             EXPECT_EQ(p.username, "sara");
             EXPECT_EQ(p.trophy, 340);
             // The avatar is either a plain number or a letter and a number: "-1" stays -1, while
             // "L7" in the next case gives 7. Skin and house drop their letter in the same way,
             // "C3" to 3 and "H4" to 4.
             EXPECT_EQ(p.logo, -1);
             EXPECT_EQ(p.skin, 3);
             EXPECT_EQ(p.house, 4);
             EXPECT_EQ(p.won, 5);
             EXPECT_EQ(p.lost, 6);
             EXPECT_EQ(p.drew, 7);
             EXPECT_EQ(p.isFriend, 1);
             EXPECT_EQ(p.ekip, "Ekip");
             EXPECT_EQ(p.vip, "vip");
         }},
        {"ProfileInfo avatar L7",
         Line("ProfileInfo", {"13", "reza", "0", "L7", "C0", "H1", "0", "0", "0", "0", "", "0"}),
         [&] {
             ASSERT_TRUE(menu.lastProfile);
             // The name shows that this is the new profile and not sara's from the case before;
             // the empty ekip field does not make the line fail.
             EXPECT_EQ(menu.lastProfile->username, "reza");
             EXPECT_EQ(menu.lastProfile->logo, 7);
         }},
        {"PlayersInLobbyCount 5", Line("PlayersInLobbyCount", {"5"}),
         [&] { EXPECT_EQ(clan->txt_LobbyCount, ")5("); }},
        {"PlayersInLobbyCount 0", Line("PlayersInLobbyCount", {"0"}),
         [&] { EXPECT_EQ(clan->txt_LobbyCount, ""); }},
        {"Kuzishers", Line("Kuzishers", {"100", "20", "300", "ad", "clan", "energy", "1500", "50"}),
         [&] {
             EXPECT_EQ(menu.coins, 100);
             EXPECT_EQ(menu.gems, 20);
             EXPECT_EQ(menu.trophies, 300);
             // The rating is the seventh field, after the three texts, although it is checked
             // together with the numbers.
             EXPECT_EQ(menu.myelo, 1500);
             EXPECT_EQ(menu.txt_adReward2, "ad");
             EXPECT_EQ(menu.txt_clanPrice, "clan");
             EXPECT_EQ(menu.txt_gemForEnergy, "energy");
             EXPECT_EQ(menu.txt_addPhoneReward2, "50 عدد الماس");
         }},
        {"LevelXP", Line("LevelXP", {"4", "30", "250"}),
         [&] {
             EXPECT_EQ(Shop().lvl, 4);
             EXPECT_EQ(Shop().totalXp, 250);
             // The middle field is what is still missing from the level, so the points held are
             // 250 - 30 = 220.
             EXPECT_EQ(Shop().myXp, 220);
         }},
        {"Notifications empty", Line("Notifications", {""}),
         [&] {
             // One empty field means no notifications, not one broken record.
             EXPECT_TRUE(menu.obj_noNotif);
             EXPECT_EQ(menu.notifiCount, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Deliver(c.line);
        c.check();
    }
    // One check covers the whole table: a report from any case would still be in the list.
    Sync();
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MenuDispatchTest, NewPasswordGoesToTheCredentialStoreAndTheLogShowsOnlyTheCommand) {
    // Chosen before the menu starts, so that the menu and the check below use the same store.
    engine::Credentials::Reset(platform::CredentialStore::Backend::File);
    StartMenu();
    LogCapture log;
    Deliver(Line("NewPassword", {"s3cret-Pw"}));
    EXPECT_EQ(engine::Credentials::Store().Get("password"), std::optional<std::string>("s3cret-Pw"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Received: NewPassword"));
    // Searches for the beginning of the password at each of these levels, so a shortened copy of
    // it would be found too.
    for (auto level : {engine::LogLevel::Debug, engine::LogLevel::Info, engine::LogLevel::Warning,
                       engine::LogLevel::Error})
        EXPECT_FALSE(log.Has(level, "s3cret"));
    EXPECT_FALSE(engine::Prefs::HasKey("password"));
    engine::Credentials::Reset();
}

TEST_F(MenuDispatchTest, UnknownCommandIsIgnoredWithoutAReport) {
    StartMenu();
    Deliver(Line("NoSuchCommand", {"x"}));
    Deliver(Line("HideWaiting", {}));
    Sync();
    EXPECT_TRUE(Reports().empty());
    // The known command sent after the unknown one is handled, so the unknown one did not stop the
    // link.
    EXPECT_EQ(dispatch->HandledCount(MenuReceived::HideWaiting), 1u);
}

TEST_F(MenuDispatchTest, YourUserIDWithoutItsFieldIsReportedOnceAndTheNextLineWaitsAFrame) {
    StartMenu();
    peer->Send("YourUserID");
    peer->Send(Line("YourUserID", {"42"}));
    // Both lines must be queued before the first Step; otherwise an id of 0 after it could just
    // mean that the second line had not arrived.
    WaitQueued(2);
    h->Step();
    // The failed line ends the frame's work, so the good line behind it is not handled until the
    // next Step.
    EXPECT_EQ(net::IpPort::id, 0);
    EXPECT_FALSE(engine::Prefs::HasKey("id"));
    h->Step();
    EXPECT_EQ(net::IpPort::id, 42);
    EXPECT_EQ(Menu().myUserID, "42");
    EXPECT_EQ(engine::Prefs::GetString("id"), "42");
    Sync();
    EXPECT_EQ(Reports(), std::vector<std::string>{"YourUserID"});
}

TEST_F(MenuDispatchTest, YourUserIDThatIsNotANumberIsNotSaved) {
    StartMenu();
    Deliver(Line("YourUserID", {"42"}));
    Deliver(Line("YourUserID", {"4x2"}));
    Sync();
    EXPECT_EQ(engine::Prefs::GetString("id"), "42");
    EXPECT_EQ(Menu().myUserID, "42");
    // "4x2" is refused as a whole rather than read as 4, so the setting, the menu and net::IpPort
    // all keep 42.
    EXPECT_EQ(net::IpPort::id, 42);
    EXPECT_EQ(Reports(), std::vector<std::string>{"YourUserID##4x2"});
}

TEST_F(MenuDispatchTest, GemPriceListsStayOfOneLengthWhenARecordFails) {
    StartMenu();
    auto& shop = Shop();
    Deliver(Line("GemPrice",
                 {JoinRecord({"10", "1000", "sku10", "-"}), JoinRecord({"50", "4000", "sku50", "20%"})}));
    Deliver(Line("GemPrice", {JoinRecord({"99", "9900", "sku99", "5%"})}));
    // The second message replaces the first: two records, then one, leave one entry. The shop
    // keeps its offers in parallel lists, where one index must mean the same offer in each, so
    // their lengths may never differ.
    EXPECT_EQ(shop.amounts, std::vector<int32_t>{99});
    EXPECT_EQ(shop.currencySKUs, std::vector<std::string>{"sku99"});
    // The second record's price is no number: nothing of the message is kept.
    Deliver(Line("GemPrice", {JoinRecord({"7", "700", "sku7", ""}), JoinRecord({"8", "eight", "sku8", ""})}));
    Sync();
    // The first record, with amount 7, was valid by itself, yet it is dropped with the bad one and
    // the offer from the message before stays in all four lists.
    EXPECT_EQ(shop.amounts, std::vector<int32_t>{99});
    EXPECT_EQ(shop.prices, std::vector<int32_t>{9900});
    EXPECT_EQ(shop.currencySKUs.size(), 1u);
    EXPECT_EQ(shop.gemOff, std::vector<std::string>{"5%"});
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(MenuDispatchTest, ItemListAndPurchaseDoneShareAFrame) {
    StartMenu();
    peer->Send(
        Line("ItemList", {JoinRecord({"17", "2", "100", "5", "3"}), JoinRecord({"18", "0", "0", "9", "1"})}));
    peer->Send(Line("PurchaseDone", {"17"}));
    WaitQueued(2);
    // A single Step has to handle both lines, whereas a line behind a failed one waits for the
    // next frame.
    h->Step();
    auto& shop = Shop();
    EXPECT_TRUE(shop.isListReady);
    ASSERT_EQ(shop.allProducts.size(), 2u);
    EXPECT_EQ(shop.allProducts[1]._id, "18");
    // The fourth field of a record: "18", "0", "0", "9", "1" gives "9", kept as text.
    EXPECT_EQ(shop.allProducts[1]._gem, "9");
    EXPECT_EQ(shop.lastActivatedItem, "17");
}

TEST_F(MenuDispatchTest, EachOffersMessageReplacesTheCoinShop) {
    StartMenu();
    Deliver(Line("SpecialOffers", {JoinRecord({"0", "900", "x", "sku1", "500", "10"})}));
    Deliver(Line("SpecialOffers", {JoinRecord({"0", "1900", "x", "sku2", "1200", "20"}),
                                   JoinRecord({"0", "2900", "x", "sku3", "2500", "30"})}));
    auto& shop = Shop();
    ASSERT_EQ(shop.coinShop.size(), 2u) << "the list does not grow from message to message";
    // The sku is the fourth field of a record and the amount the fifth. sku1 from the first
    // message must be gone.
    EXPECT_EQ(shop.coinShop[0]._sku, "sku2");
    EXPECT_EQ(shop.coinShop[1]._amount, "2500");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MenuDispatchTest, BootLogsInWithTheSavedAccount) {
    struct Case {
        const char* id; // the saved "id", none when null
        bool asNumber;  // saved as a number, as older settings did
        const char* sentId;
        const char* line;
        bool byId;
    };
    const std::string dev = engine::Application::deviceUniqueIdentifier();
    const std::string app(engine::Application::identifier());
    // An id that reads as a whole number logs in by id, whether it was saved as a number or as
    // text, and spaces or a line break around it are left out of what is sent. 99999999999 is all
    // digits but above 2147483647, the largest 32-bit int, so it falls back to the name like
    // "48x".
    const Case cases[] = {
        {nullptr, false, "", "Login", false},
        {"48213", false, "48213", "LoginWithUserID", true},
        {"48213", true, "48213", "LoginWithUserID", true},
        {" 48213\n", false, "48213", "LoginWithUserID", true},
        // A saved id that is not a number: by name.
        {"48x", false, "", "Login", false},
        {"", false, "", "Login", false},
        {"99999999999", false, "", "Login", false},
    };
    engine::Credentials::Reset(platform::CredentialStore::Backend::File);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id ? c.id : "no id");
        // Removes the id of the case before, which would otherwise turn a login by name into one
        // by id.
        engine::Prefs::DeleteAll();
        engine::Prefs::SetString("username", "ali");
        if (c.id && c.asNumber)
            engine::Prefs::SetInt("id", std::stoi(c.id));
        else if (c.id)
            engine::Prefs::SetString("id", c.id);
        ASSERT_TRUE(engine::Credentials::Store().Set("password", "pw"));
        const std::string want =
            c.byId ? Line(c.line, {c.sentId, "pw", dev, app}) : Line(c.line, {"ali", "pw", dev, app});
        // Several cases send the very same line to the same peer, so waiting for one more than the
        // earlier count is what proves that this start sent it.
        const size_t before = peer->CountCommand(c.line);
        const size_t wantBefore = peer->Count(want);
        StartMenu();
        WaitSent(want, wantBefore + 1);
        EXPECT_EQ(Menu()._isLogginwithid, c.byId);
        if (c.byId) {
            EXPECT_EQ(Menu().myUserID, c.sentId);
        }
        EXPECT_TRUE(Menu().hasEverLogged);
        EXPECT_FALSE(Menu().isLoggedIn) << "not before the server's answer";
        Deliver(Line("Logination", {"1", "ali"}));
        // StartMenu made the first Boot and the server's answer makes the second. That one runs
        // while logged in, so it must not send the login again.
        EXPECT_EQ(Menu().boots, 2);
        Sync();
        EXPECT_EQ(peer->CountCommand(c.line), before + 1) << "the second Boot sends nothing";
    }
    engine::Credentials::Reset();
}

TEST_F(MenuDispatchTest, FirstStartWritesTheDefaultsAndOpensTheStartScreenWithoutALogin) {
    using Value = std::variant<int, std::string>;
    // Numbers and texts are kept apart because the settings read them with different calls; the
    // variant's type picks the call below.
    const std::vector<std::pair<std::string, Value>> defaults = {
        {"shop_vir", 1},    {"menu_vir", 1},     {"game_vir", 1}, {"jailor_vir", 1},    {"night_vir", 1},
        {"killer_vir", 1},  {"choose_vir", 1},   {"maf_vir", 1},  {"shouldWatchAd", 0}, {"st_music", "on"},
        {"st_sound", "on"}, {"st_oldkey", "on"}, {"hasRated", 0},
    };
    StartMenu();
    for (const auto& [key, value] : defaults) {
        SCOPED_TRACE(key);
        // Needed beside the value: a default of 0, as for hasRated, must be written and not merely
        // be what a missing key reads as. The -1 passed to GetInt serves the same end.
        ASSERT_TRUE(engine::Prefs::HasKey(key));
        if (const int* number = std::get_if<int>(&value))
            EXPECT_EQ(engine::Prefs::GetInt(key, -1), *number);
        else
            EXPECT_EQ(engine::Prefs::GetString(key), std::get<std::string>(value));
    }
    EXPECT_EQ(menu::StartMenuHandler::instance->section, "A");
    EXPECT_EQ(menu::StartMenuHandler::instance->page, 1);
    EXPECT_TRUE(Menu().isMenuVirgin);
    EXPECT_FALSE(Menu().hasEverLogged);
    // Gives a login that was sent by mistake time to reach the peer before the counts are read as
    // zero.
    Sync();
    EXPECT_EQ(peer->CountCommand("Login"), 0u);
    EXPECT_EQ(peer->CountCommand("LoginWithUserID"), 0u);
}

TEST_F(MenuDispatchTest, ASecondManagerRemovesItself) {
    StartMenu();
    auto* first = menu::CShopV2Handler::ShopHandler;
    auto& second = h->Find("Menu")->AddComponent<menu::CShopV2Handler>();
    // The second instance gives way during AddComponent itself. It is asked before the Step, as
    // the reference may not outlive that frame.
    EXPECT_TRUE(second.destroyed());
    h->Step();
    EXPECT_EQ(menu::CShopV2Handler::ShopHandler, first);
}

} // namespace
} // namespace morvik::test
