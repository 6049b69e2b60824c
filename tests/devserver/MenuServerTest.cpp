/*
 * Drives the menu server through WebSocket clients and checks its answers line by line: logins,
 * purchases, the search for a match, party rooms, friends, scripted answers and broken
 * connections. The fixture starts a server with default options for each test, and a test that
 * needs other options replaces it before connecting. Answers are read in the order they arrive, so
 * an unexpected extra line makes a later check fail. Where silence is expected, a ping follows and
 * its "Pong" must be the next line. The last test needs no server and checks the list of game
 * modes directly.
 */
#include "devserver/GameModeList.h"
#include "devserver/ListLine.h"
#include "tests/devserver/TestServer.h"
#include "tests/devserver/TestWsClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <random>

namespace morvik::devserver::test {
namespace {

using net::Join;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Tests here share no accounts or connections, because each one has a server of its own.
class MenuServerTest : public ::testing::Test {
protected:
    // Port and password are read at the time of the call, so connect only after the server has
    // been replaced. The connection is plain ws.
    std::unique_ptr<TestWsClient> Connect() {
        return std::make_unique<TestWsClient>(server->MenuPort(), server->Options().socketPassword);
    }
    // Logs in (making the account) and reads the answers through the balances.
    std::vector<std::string> LogIn(TestWsClient& client, const std::string& name,
                                   const std::string& password) {
        // "GameModes" closes the answer to a successful login; an offer to rejoin a running match
        // comes after it and is left for the caller to read. A refused login is answered with
        // "Logination" 0 instead, so use this only where the login should succeed.
        client.Send(Join("Login", {name, password, "device", "app"}));
        return client.ReceiveThrough("GameModes");
    }
    // For tests with a single client. The wait is needed because the server may list the
    // connection a little after the client has opened it.
    ConnectionId OnlyConnection() {
        EXPECT_TRUE(server->Menu().WaitForConnections(1, TestWsClient::kWait));
        return server->Menu().Connections().back();
    }

    // Assigning a new server starts it first and then destroys this one, so clients made earlier
    // lose their server.
    std::unique_ptr<DevServer> server = StartServer();
};

TEST_F(MenuServerTest, LoginsAnswerLoginationOneWithTheNameOrZero) {
    auto client = Connect();
    // No such account exists yet; this login makes it, and the password given here becomes the one
    // later logins are checked against.
    const auto first = LogIn(*client, "Dara", "pw-1");
    ASSERT_THAT(Commands(first), ElementsAre("Logination", "YourUserID", "phoneNumberNotSubmitted",
                                             "ShowRegisterEmail", "Kuzishers", "EnergyShits", "GameModes"));
    EXPECT_EQ(first[0], Join("Logination", {"1", "Dara"}));
    const std::string id = Items(first[1]).at(1);
    // The first item is the coin balance, 1000 for a new account.
    EXPECT_EQ(first[4], Join("Kuzishers", {"1000", "50", "0", "25", "500", "5", "1000", "20"}));

    struct Case {
        std::string line;
        std::string answer;
    };
    // Each row gives the first line expected for one login. A known name with a wrong password is
    // refused, an unknown name is refused by SmartLogin although Login would make it, and an empty
    // name makes no account. The name comes back as it was registered, "Dara" even for "dara".
    const Case cases[] = {
        {Join("Login", {"Dara", "wrong", "d", "a"}), Join("Logination", {"0"})},
        {Join("Login", {"dara", "pw-1", "d", "a"}), Join("Logination", {"1", "Dara"})}, // names ignore case
        {Join("LoginWithUserID", {id, "pw-1", "d", "a"}), Join("Logination", {"1", "Dara"})},
        {Join("LoginWithUserID", {id, "pw-2", "d", "a"}), Join("Logination", {"0"})},
        {Join("LoginWithUserID", {"999", "pw-1", "d", "a"}), Join("Logination", {"0"})},
        {Join("SmartLogin", {"Dara", "pw-1", "d", "a"}), Join("Logination", {"1", "Dara"})},
        {Join("SmartLogin", {"Nobody", "pw-1", "d", "a"}), Join("Logination", {"0"})},
        {Join("Login", {"", "", "d", "a"}), Join("Logination", {"0"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A connection of its own for each row, so no login builds on the one before.
        auto other = Connect();
        other->Send(c.line);
        EXPECT_EQ(other->Receive(), c.answer);
    }
    // SmartLogin makes no account: only Dara exists.
    EXPECT_FALSE(server->Accounts().FindByName("Nobody"));
}

TEST_F(MenuServerTest, MenuOverWssTrustsOnlyTheCertificateMadeAtStart) {
    auto options = QuietOptions();
    options.tls = true;
    server = StartServer(options);
    ASSERT_TRUE(server);
    ASSERT_NE(server->Certificate(), nullptr);
    EXPECT_EQ(server->MenuUrl(), "wss://localhost:" + std::to_string(server->MenuPort()));
    // The client is given the authority certificate of this very server, without which the
    // handshake must fail.
    TestWsClient client(server->MenuPort(), options.socketPassword, server->Certificate()->caPem);
    client.Send("Ping");
    EXPECT_EQ(client.Receive(), "Pong");

    // Made in the same way but not by this server, so trust is the only thing that differs from
    // the connection above.
    const auto stranger = TestCertificate::Make();
    ASSERT_TRUE(stranger);
    EXPECT_ANY_THROW(TestWsClient(server->MenuPort(), options.socketPassword, stranger->caPem));
    EXPECT_ANY_THROW(TestWsClient(server->MenuPort(), options.socketPassword)) << "plain ws on a wss port";
}

TEST_F(MenuServerTest, UnknownNameIsRefusedWhenAccountsAreNotMadeOnLogin) {
    auto options = QuietOptions();
    // With this off, the login line that makes an account elsewhere is answered with a refusal.
    options.autoCreateAccounts = false;
    server = StartServer(options);
    ASSERT_TRUE(server);
    auto client = Connect();
    client->Send(Join("Login", {"Dara", "pw", "d", "a"}));
    EXPECT_EQ(client->Receive(), Join("Logination", {"0"}));
    // A refusal alone would not show that no account was left behind.
    EXPECT_FALSE(server->Accounts().FindByName("Dara"));
}

TEST_F(MenuServerTest, KeepAliveAndPlayCheckAreAnswered) {
    auto client = Connect();
    client->Send("Ping");
    EXPECT_EQ(client->Receive(), "Pong");
    client->Send("CanIPlay");
    EXPECT_EQ(client->Receive(), "YouCanPlay");
    // Reports and the disconnect are taken in silence: the next answer is the next ping's.
    client->Send(Join("ClientErrorReport", {"\nCommand : x", "\nError : y", "\nOperating System : z"}));
    client->Send("DCME");
    // Not logged in, so there is no friend list to send; after a login the same line is answered.
    client->Send("GetFriendList");
    client->Send("Ping");
    EXPECT_EQ(client->Receive(), "Pong");
    // The log holds the unanswered commands as well, in the order sent, so they were read and not
    // lost.
    EXPECT_THAT(Commands(server->Menu().Log(OnlyConnection())->All()),
                ElementsAre("Ping", "CanIPlay", "ClientErrorReport", "DCME", "GetFriendList", "Ping"));
}

TEST_F(MenuServerTest, PurchaseIsPaidFromTheServersBalanceAndRefusedWhenShort) {
    auto client = Connect();
    const auto login = LogIn(*client, "Dara", "pw");
    const int32_t id = net::ParseInt(Items(login.at(1)).at(1));

    client->Send(Join("Purchase", {"L3", "1"})); // 500 coins
    // "HideWaiting" closes the answer to a purchase, whether it was made or refused.
    const auto bought = client->ReceiveThrough("HideWaiting");
    ASSERT_THAT(Commands(bought), ElementsAre("ItemList", "PurchaseDone", "Kuzishers", "HideWaiting"));
    const net::MessageLine list(bought[0]);
    const auto records = list.Records();
    const auto l3 =
        std::find_if(records.begin(), records.end(), [](const net::Record& r) { return r.Value(0) == "L3"; });
    ASSERT_NE(l3, records.end());
    // The second value tells the state of the item: "1" is owned, and "2", as on the default
    // avatar below, is owned and worn. The third is the price of 500 just paid.
    EXPECT_EQ(l3->values(), (std::vector<std::string>{"L3", "1", "500", "25", "1"}));
    const auto l0 =
        std::find_if(records.begin(), records.end(), [](const net::Record& r) { return r.Value(0) == "L0"; });
    ASSERT_NE(l0, records.end());
    EXPECT_EQ(l0->Value(1), "2") << "the default avatar is owned and worn";
    EXPECT_EQ(bought[1], Join("PurchaseDone", {"L3"}));
    // 1000 - 500 = 500, told to the client and then compared with the stored account.
    EXPECT_EQ(Items(bought[2]).at(1), "500");
    EXPECT_EQ(server->Accounts().Find(id)->coins, 500);

    // Each refusal ends the waiting indicator and changes nothing.
    for (const auto& refused : {Join("Purchase", {"L3", "1"}),    // owned already
                                Join("Purchase", {"S3", "1"}),    // 3000 coins
                                Join("Purchase", {"S3", "2"}),    // 150 gems
                                Join("Purchase", {"Q9", "1"}),    // not sold
                                Join("Purchase", {"L1", "3"})}) { // not a method of Purchase
        SCOPED_TRACE(refused);
        client->Send(refused);
        // This must be the very next line: an item list or new balances before it would mean that
        // something had been bought.
        EXPECT_EQ(client->Receive(), "HideWaiting");
    }
    // Shows that the last refusal sent nothing more after "HideWaiting".
    client->Send("Ping");
    EXPECT_EQ(client->Receive(), "Pong");
    const auto account = server->Accounts().Find(id);
    // S3 costs 3000 coins or 150 gems, more than the 500 coins and 50 gems left, so both balances
    // must stand as they were.
    EXPECT_EQ(account->coins, 500);
    EXPECT_EQ(account->gems, 50);

    client->Send(Join("Purchase", {"L1", "2"})); // 10 gems
    EXPECT_THAT(Commands(client->ReceiveThrough("HideWaiting")),
                ElementsAre("ItemList", "PurchaseDone", "Kuzishers", "HideWaiting"));
    // The second item of the request chooses the currency: with "2" the price is taken in gems, 50
    // - 10 = 40.
    EXPECT_EQ(server->Accounts().Find(id)->gems, 40);

    // Without a login there is no wallet.
    auto stranger = Connect();
    stranger->Send(Join("Purchase", {"L2", "1"}));
    EXPECT_EQ(stranger->Receive(), "HideWaiting");
}

TEST_F(MenuServerTest, SearchHandsOutTheGameServerAndALoginOffersTheRunningMatch) {
    auto client = Connect();
    // Sent without a login, so the ping's answer must come first.
    client->Send(Join("Find", {"1"}));
    client->Send("Ping");
    EXPECT_EQ(client->Receive(), "Pong") << "no search before a login";

    const auto login = LogIn(*client, "Dara", "pw");
    const std::string id = Items(login.at(1)).at(1);
    client->Send(Join("Find", {"1"}));
    const auto found = client->ReceiveThrough("FindCompleted");
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found.front(), "finding");
    const auto completed = Items(found.back());
    // The new energy follows "FindCompleted", so it takes a separate read.
    const auto energy = client->Receive();
    ASSERT_TRUE(energy);
    EXPECT_THAT(Items(*energy), ElementsAre("EnergyShits", "4", "5", "600")) << "the match took one energy";
    // The command itself counts as the fourth item.
    ASSERT_EQ(completed.size(), 4u) << "host, port and game id";
    EXPECT_EQ(completed[1], "127.0.0.1");
    EXPECT_EQ(completed[2], std::to_string(server->GamePort()));
    EXPECT_FALSE(server->Matches().Running(completed[3])) << "a match runs once its player joins";

    TestWsClient game(server->GamePort(), server->Options().socketPassword);
    game.Send(Join("Connect2Game", {id, completed[3]}));
    // Waits until the match has begun to send its own lines, so that Running is not asked too
    // early.
    ASSERT_FALSE(game.ReceiveThrough("SelectedMap").empty());
    EXPECT_TRUE(server->Matches().Running(completed[3]));

    // A second connection of the same account while the match runs; LogIn stops at "GameModes" and
    // the offer is the line after it.
    auto again = Connect();
    const auto relogin = LogIn(*again, "Dara", "pw");
    const auto offer = again->Receive();
    ASSERT_TRUE(offer);
    const auto items = Items(*offer);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], "gameInProgress");
    EXPECT_EQ(items[1], "127.0.0.1");
    EXPECT_EQ(items[2], std::to_string(server->GamePort()));
    EXPECT_GT(net::ParseInt(items[3]), 0);
}

TEST_F(MenuServerTest, ScriptedAnswersReplaceOrSurroundTheServersOwn) {
    auto client = Connect();
    auto& script = server->Menu().Script();
    // The last field limits how often the script is used: with 1 it answers the first request, and
    // the second gets the server's own "YouCanPlay".
    script.Set("CanIPlay", {ScriptMode::Instead, {Join("YouCantPlay", {"1", "بعدا"})}, 1});
    script.Set("Ping", {ScriptMode::Before, {"HideWaiting"}, 0});
    // Without a login the server has no answer of its own here, so the two scripted lines stand
    // alone.
    script.Set("GetFriendList", {ScriptMode::After, {Join("Friends", {""}), "Notify"}, 0});

    client->Send("CanIPlay");
    client->Send("CanIPlay"); // used up: the server's own answer again
    client->Send("Ping");
    client->Send("GetFriendList");
    std::vector<std::string> lines;
    // Six lines in all: one for each "CanIPlay", two for the ping and two for the friend list. A
    // line that does not come shows as "(nothing)" in the failure message.
    for (int i = 0; i < 6; ++i)
        lines.push_back(client->Receive().value_or("(nothing)"));
    EXPECT_THAT(lines, ElementsAre(Join("YouCantPlay", {"1", "بعدا"}), "YouCanPlay", "HideWaiting", "Pong",
                                   Join("Friends", {""}), "Notify"));
}

TEST_F(MenuServerTest, SilentServerKeepsTheSocketAndReadsButAnswersNothing) {
    auto client = Connect();
    const ConnectionId id = OnlyConnection();
    server->Menu().SetSilent(true);
    client->Send("Ping");
    // The ping must have been read while the server is still silent. Without this wait it could be
    // handled after the silence ends and be answered.
    ASSERT_TRUE(server->Menu().Log(id)->WaitForCommand("Ping", TestWsClient::kWait));
    server->Menu().SetSilent(false);
    client->Send("CanIPlay");
    EXPECT_EQ(client->Receive(), "YouCanPlay") << "the silenced ping was never answered";
    EXPECT_TRUE(server->Menu().IsOpen(id));
}

TEST_F(MenuServerTest, DroppedConnectionEndsOnBothSides) {
    auto client = Connect();
    const ConnectionId id = OnlyConnection();
    server->Menu().Drop(id);
    EXPECT_TRUE(client->WaitClosed());
    // The connection's log can still be asked after the drop. Waiting for it to record the end
    // keeps the next check from running too early.
    EXPECT_TRUE(server->Menu().Log(id)->WaitForClosed(TestWsClient::kWait));
    EXPECT_FALSE(server->Menu().IsOpen(id));
}

TEST_F(MenuServerTest, FrameThatDoesNotDecodeIsLoggedAndTheConnectionKept) {
    auto client = Connect();
    const ConnectionId id = OnlyConnection();
    // SendRaw puts the text on the socket without the envelope. The three frames fail in different
    // ways: not Base64, encrypted under another password's key, and empty.
    client->SendRaw("not base64 at all");
    client->SendRaw(net::Envelope::EncryptString("Ping", net::Envelope::DeriveKey("other password"),
                                                 net::Envelope::ZeroIv()));
    client->SendRaw("");
    client->Send("Ping");
    EXPECT_EQ(client->Receive(), "Pong");
    const auto log = server->Menu().Log(id);
    // All three are counted, while the list of lines holds only what could be decoded.
    EXPECT_EQ(log->Undecodable(), 3u);
    EXPECT_THAT(log->All(), ElementsAre("Ping"));
}

TEST_F(MenuServerTest, PasswordsNeverReachTheServerLog) {
    // The sink runs on the server's threads, so the list needs a lock.
    std::mutex mutex;
    std::vector<std::string> logged;
    auto options = QuietOptions();
    options.log = [&](std::string_view line) {
        std::lock_guard lock(mutex);
        logged.emplace_back(line);
    };
    server = StartServer(options);
    ASSERT_TRUE(server);
    auto client = Connect();
    // Three ways a password comes in: a login that makes the account, a SmartLogin that succeeds
    // and a login that is refused. All the passwords contain "s3cret", so one search covers them.
    LogIn(*client, "Dara", "s3cret-pw");
    client->Send(Join("SmartLogin", {"Dara", "s3cret-pw", "d", "a"}));
    client->Send(Join("Login", {"Dara", "s3cret-wrong", "d", "a"}));
    client->Send("Ping");
    EXPECT_FALSE(client->ReceiveThrough("Pong").empty());
    // The sink refers to the two locals above, so the server must end before they do. It ends
    // before the lock is taken, because a line logged while stopping would otherwise wait for the
    // mutex.
    server.reset();
    std::lock_guard lock(mutex);
    // An empty log would pass the loop below without showing anything.
    EXPECT_THAT(logged, Not(IsEmpty()));
    for (const auto& line : logged)
        EXPECT_THAT(line, Not(HasSubstr("s3cret"))) << line;
}

} // namespace
TEST_F(MenuServerTest, APartyRoomInvitesAcceptsFollowsTheHostsModeAndPassesTheHostOn) {
    auto host = Connect();
    auto guest = Connect();
    LogIn(*host, "Dara", "pw");
    LogIn(*guest, "Sara", "pw");
    host->Send("MakeRoom");
    // The third value marks the host: "1" for Dara here and "0" for a guest.
    EXPECT_EQ(host->Receive(), ListLine::Make("RoomInfo", {{"Dara", "L3", "1", "0"}}));
    EXPECT_EQ(host->Receive(), "YoureHost");

    host->Send(Join("InviteRoom", {"Sara"}));
    EXPECT_EQ(guest->Receive(), "Notify");
    EXPECT_EQ(host->Receive(), "HideWaiting");
    guest->Send("GetNotificationList");
    const auto notifications = guest->Receive();
    ASSERT_TRUE(notifications);
    const auto records = net::MessageLine(*notifications).Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Value(1), "1") << "a party room invitation";
    EXPECT_EQ(records[0].Value(2), "Dara");
    EXPECT_EQ(guest->Receive(), "HideWaiting");

    // Chosen before the guest comes in, so the guest can learn of it only if the room tells it on
    // entry.
    host->Send(Join("SetRoomGameMode", {"Classic"}));
    EXPECT_EQ(host->Receive(), Join("RoomGameModes", {"Classic"}));
    // The invitation is accepted by the first value of its notification record.
    guest->Send(Join("AcceptRoomReq", {records[0].Value(0)}));
    const std::string both = ListLine::Make("RoomInfo", {{"Dara", "L3", "1", "0"}, {"Sara", "L3", "0", "0"}});
    EXPECT_EQ(host->Receive(), both);
    EXPECT_EQ(guest->Receive(), both);
    EXPECT_EQ(guest->Receive(), Join("RoomGameModes", {"Classic"})) << "the guest is told the room's mode";

    // Only the host picks; a guest's pick changes nothing.
    guest->Send(Join("SetRoomGameMode", {"Night"}));
    host->Send(Join("SetRoomGameMode", {"Simple"}));
    // Both must read "Simple" next; a "Night" in between would mean that the guest's pick had
    // counted.
    EXPECT_EQ(guest->Receive(), Join("RoomGameModes", {"Simple"}));
    EXPECT_EQ(host->Receive(), Join("RoomGameModes", {"Simple"}));

    // The room searches together.
    host->Send(Join("FindRoom", {"Simple"}));
    EXPECT_EQ(host->Receive(), "finding");
    EXPECT_EQ(guest->Receive(), "finding");
    // Reads each client past the end of the search, so the next line is about the room again.
    host->ReceiveThrough("EnergyShits");
    guest->ReceiveThrough("EnergyShits");

    host->Send("LeftRoom");
    // Sara's flag turns from "0" to "1" as the room passes to her.
    EXPECT_EQ(guest->Receive(), ListLine::Make("RoomInfo", {{"Sara", "L3", "1", "0"}}));
    EXPECT_EQ(guest->Receive(), "YoureHost") << "the last member hosts";
}

TEST_F(MenuServerTest, TheFriendListIsEveryOtherAccountOnline) {
    auto dara = Connect();
    LogIn(*dara, "Dara", "pw");
    dara->Send("GetFriendList");
    // An empty list is still sent, as the command with one empty item, so the client has something
    // to show.
    EXPECT_EQ(dara->Receive(), Join("Friends", {""})) << "alone on the server: nobody";
    EXPECT_EQ(dara->Receive(), "HideWaiting");

    auto sara = Connect();
    LogIn(*sara, "Sara", "pw");
    const auto saraId = server->Accounts().FindByName("Sara")->id;
    // The same request as before; no friend request was made, and the login alone puts Sara on the
    // list.
    dara->Send("GetFriendList");
    EXPECT_EQ(dara->Receive(), ListLine::Make("Friends", {{"Sara", "L3", "1", std::to_string(saraId), "0"}}))
        << "online (1), never herself";
    EXPECT_EQ(dara->Receive(), "HideWaiting");
}

TEST(GameModeList, EachModeNamesItsGeneratedPicturesBelowTheArtAddress) {
    // Nothing is fetched from this address; it only has to reappear at the front of each picture's
    // address.
    const std::string base = "http://127.0.0.1:9/morvik/Art/";
    const auto items = Items(GameModesLine(base));
    ASSERT_EQ(items.size(), 2u);
    const auto modes = nlohmann::json::parse(items[1]);
    // Without at least one mode the loop would check nothing.
    ASSERT_FALSE(modes.empty());
    for (const auto& mode : modes) {
        const std::string key = mode.at("textID");
        for (const char* kind : {"banner", "logo"}) {
            const auto& file = mode.at(std::string(kind) + "File");
            // A mode with the key K has the pictures K_banner.png and K_logo.png. The same name
            // must end the address, stand as the file name and exist in the art folder, so a new
            // mode needs both files there.
            const std::string name = key + "_" + kind + ".png";
            EXPECT_EQ(file.at("url"), base + "Modes/" + name);
            EXPECT_EQ(file.at("fileName"), name);
            EXPECT_TRUE(std::filesystem::is_regular_file(DevServerOptions::DefaultArtDir() / "Modes" / name))
                << name << " is drawn by the art generator";
        }
    }
    const auto bare = nlohmann::json::parse(Items(GameModesLine("")).at(1));
    EXPECT_EQ(bare.at(0).at("bannerFile").at("url"), "") << "no art folder: no address";
}

} // namespace morvik::devserver::test
