#include "tests/devserver/TestServer.h"
#include "tests/devserver/TestWsClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace morvik::devserver::test {
namespace {

using net::Join;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class GameServerTest : public ::testing::Test {
protected:
    void Start(std::vector<PhaseStep> steps, std::chrono::milliseconds second) {
        auto options = QuietOptions();
        options.match.steps = std::move(steps);
        options.match.secondLength = second;
        server = StartServer(options);
        ASSERT_TRUE(server);
        auto account = server->Accounts().Create("Dara", "pw");
        ASSERT_TRUE(account) << account.error();
        userId = std::to_string(account->id);
    }
    std::unique_ptr<TestWsClient> Connect() {
        return std::make_unique<TestWsClient>(server->GamePort(), server->Options().socketPassword);
    }

    std::unique_ptr<DevServer> server;
    std::string userId;
};

TEST_F(GameServerTest, JoinSeatsTheClientAmongBotsAndPlaysThePhasesToTheEnd) {
    Start({{1, 1, 2}, {MatchScript::kEndPhase, 0, 1}}, std::chrono::milliseconds(1));
    auto client = Connect();
    client->Send(Join("Connect2Game", {userId, "g-7"}));
    const auto lines = client->ReceiveThrough("EndData");
    ASSERT_THAT(Commands(lines), ElementsAre("Connected2Game", "InfoList", "YourID", "Role", "SelectedMap",
                                             "PhaseChanging", "PhaseChanged", "PhaseChanging", "PhaseChanged",
                                             "GameFinished", "LastInfo", "Bonus", "EndData"));
    EXPECT_EQ(lines[0], "Connected2Game");

    const auto seats = net::MessageLine(lines[1]).Records();
    ASSERT_EQ(seats.size(), 12u);
    std::set<std::string> ids;
    std::string myName;
    const std::string myId = Items(lines[2]).at(1);
    for (const auto& seat : seats) {
        ASSERT_EQ(seat.size(), 6u);
        for (size_t value : {0, 2, 3, 4, 5})
            EXPECT_NO_THROW(seat.Int(value)) << seat.Value(value);
        ids.insert(seat.Value(0));
        if (seat.Value(0) == myId)
            myName = seat.Value(1);
    }
    EXPECT_EQ(ids.size(), 12u) << "every seat its own player id";
    EXPECT_EQ(myName, "Dara") << "the client's seat carries its account name";
    const int32_t role = net::ParseInt(Items(lines[3]).at(1));
    EXPECT_GE(role, 1);
    EXPECT_LE(role, 12);
    const auto map = Items(lines[4]);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_NO_THROW(net::ParseInt(map[1]));
    EXPECT_EQ(map[2], "{}");

    EXPECT_THAT(std::vector<std::string>(lines.begin() + 5, lines.begin() + 9),
                ElementsAre(Join("PhaseChanging", {"1", "1"}), Join("PhaseChanged", {"1", "2"}),
                            Join("PhaseChanging", {"9", "0"}), Join("PhaseChanged", {"9", "1"})));
    EXPECT_EQ(Items(lines[9]).size(), 3u) << "winner and colour";
    const auto last = net::MessageLine(lines[10]).Records();
    ASSERT_EQ(last.size(), 12u);
    for (const auto& record : last)
        EXPECT_EQ(record.size(), 8u);
    EXPECT_EQ(lines[11], Join("Bonus", {"12", "40", "1"}));
    EXPECT_EQ(Items(lines[12]).size(), 5u);

    // The reward is the server's to credit.
    EXPECT_EQ(server->Accounts().Find(net::ParseInt(userId))->coins, 1040);
    // After the end phase the players are sent back to the menu.
    EXPECT_EQ(client->Receive(), "ExitGame");
    client->Send("Ping");
    EXPECT_EQ(client->Receive(), "Pong");
}

TEST_F(GameServerTest, RejoinReplaysTheStoredLinesBetweenTheMarkers) {
    // Long phases: the match waits in its first phase while the player comes back.
    Start({{1, 600, 600}, {3, 1, 600}}, std::chrono::milliseconds(1000));
    auto first = Connect();
    first->Send(Join("Connect2Game", {userId, "g-8"}));
    const auto joined = first->ReceiveThrough("PhaseChanging");
    ASSERT_FALSE(joined.empty());
    first.reset();

    auto second = Connect();
    second->Send(Join("Reconnect", {userId}));
    second->Send(Join("Connect2Game", {userId, "g-8"})); // the rejoining client sends both
    const auto replay = second->ReceiveThrough("SendingStoredMsgs");
    ASSERT_EQ(replay, (std::vector<std::string>{"Connected2Game", Join("SendingStoredMsgs", {"1"})}));
    std::vector<std::string> stored;
    for (auto line = second->Receive(); line && *line != Join("SendingStoredMsgs", {"0"});
         line = second->Receive())
        stored.push_back(*line);
    EXPECT_THAT(stored, ElementsAreArray(joined.begin() + 1, joined.end()));
    second->Send("Ping");
    EXPECT_EQ(second->Receive(), "Pong") << "the Connect2Game after Reconnect is not answered again";

    // A new connection that only sends Connect2Game for a match it sits in is a rejoin too.
    auto third = Connect();
    third->Send(Join("Connect2Game", {userId, "g-8"}));
    EXPECT_THAT(Commands(third->ReceiveThrough("SendingStoredMsgs")),
                ElementsAre("Connected2Game", "SendingStoredMsgs"));
}

TEST_F(GameServerTest, MalformedJoinsAreDroppedAndTheConnectionKept) {
    Start(MatchScript::DefaultSteps(), std::chrono::milliseconds(1000));
    auto client = Connect();
    for (const auto& line :
         {std::string("Connect2Game"), Join("Connect2Game", {"x", "g"}), Join("Connect2Game", {userId, ""}),
          Join("Reconnect", {""}), Join("Reconnect", {"12345"})}) // nobody seated
        client->Send(line);
    client->Send("Ping");
    EXPECT_EQ(client->Receive(), "Pong");
    EXPECT_EQ(server->Matches().MatchCount(), 0u);
}

} // namespace
} // namespace morvik::devserver::test
