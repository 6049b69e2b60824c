/*
 * Plays the client side of the game socket: joining a match, joining two matches on one server,
 * coming back to a match, and sending joins that cannot be used. The fixture starts a server and
 * creates the account directly in its store, so no menu login is needed, and each test then opens
 * sockets and reads lines in order. Many checks depend on that order, with one command serving as
 * the end mark of a batch. A Ping answered by Pong as the very next line shows that the connection
 * lives and that nothing else was waiting.
 */
#include "devserver/match/RoleRules.h"
#include "tests/devserver/TestServer.h"
#include "tests/devserver/TestWsClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace morvik::devserver::test {
namespace {

using net::Join;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class GameServerTest : public ::testing::Test {
protected:
    // Has to run before Connect, which reads the port and password from the server, and before
    // userId is used in a join.
    void Start(MatchSettings settings) {
        auto options = QuietOptions();
        options.match = settings;
        server = StartServer(options);
        ASSERT_TRUE(server);
        auto account = server->Accounts().Create("Dara", "pw");
        ASSERT_TRUE(account) << account.error();
        userId = std::to_string(account->id);
    }
    // Returned by pointer so that a test can drop the connection midway by resetting it.
    std::unique_ptr<TestWsClient> Connect() {
        return std::make_unique<TestWsClient>(server->GamePort(), server->Options().socketPassword);
    }

    std::unique_ptr<DevServer> server;
    std::string userId;
};

// The match waits in its name phase while the test looks at it.
MatchSettings LongNamePhase() {
    MatchSettings settings;
    settings.SetSeconds(Phase::kName, 600);
    return settings;
}

TEST_F(GameServerTest, JoinSeatsTheClientAmongBotsAndTellsItsSeatRoleAndMap) {
    Start(LongNamePhase());
    auto client = Connect();
    client->Send(Join("Connect2Game", {userId, "g-7"}));
    const auto lines = client->ReceiveThrough("PhaseChanged");
    ASSERT_FALSE(lines.empty());
    const auto commands = Commands(lines);
    ASSERT_THAT(std::vector<std::string>(commands.begin(), commands.begin() + 4),
                ElementsAre("Connected2Game", "InfoList", "YourID", "Role"));
    // 600 is the length that LongNamePhase set, so this also shows that the settings reach the
    // match.
    EXPECT_EQ(lines.back(), Join("PhaseChanged", {"1", "600"}));
    EXPECT_EQ(lines[lines.size() - 2], Join("PhaseChanging", {"1", "2"}));

    // The fixed positions 1, 2 and 3 rest on the order of the first four commands asserted above.
    const auto seats = net::MessageLine(lines[1]).Records();
    ASSERT_EQ(seats.size(), 12u);
    std::set<std::string> ids;
    std::string myName;
    const std::string myId = Items(lines[2]).at(1);
    for (const auto& seat : seats) {
        ASSERT_EQ(seat.size(), 6u);
        // Field 1 is left out because it is the player's name; the others must all parse as
        // numbers.
        for (size_t value : {0, 2, 3, 4, 5})
            EXPECT_NO_THROW(seat.Int(value)) << seat.Value(value);
        ids.insert(seat.Value(0));
        if (seat.Value(0) == myId)
            myName = seat.Value(1);
    }
    EXPECT_EQ(ids.size(), 12u) << "every seat its own player id";
    EXPECT_EQ(myName, "Dara") << "the client's seat carries its account name";
    // The role is dealt by the server, so the test looks up its rules and expects the extra lines
    // to follow them: one HasDeathnote for a role with a death note and none otherwise, and
    // likewise MafList for the Mafia team.
    const auto* role = RoleRules::Find(net::ParseInt(Items(lines[3]).at(1)));
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "HasDeathnote"), role->deathNote ? 1 : 0);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "MafList"), role->team == Team::Mafia ? 1 : 0);
    // commands runs parallel to lines, so a position in one is valid in the other. If SelectedMap
    // is absent, the position equals the size, and the ASSERT stops before it is used.
    const auto map = std::find(commands.begin(), commands.end(), "SelectedMap") - commands.begin();
    ASSERT_LT(map, static_cast<long>(lines.size()));
    EXPECT_EQ(Items(lines[map]).size(), 3u);
    EXPECT_EQ(Items(lines[map]).at(2), "{}");
    EXPECT_THAT(lines, Contains(Join("VoiceParameters", {"1", "1", "10", "3", "100"})));
    client->Send("Ping");
    EXPECT_EQ(client->Receive(), "Pong");
}

TEST_F(GameServerTest, ASeededServerDealsEveryMatchAlike) {
    Start(LongNamePhase());
    auto other = server->Accounts().Create("Sara", "pw");
    ASSERT_TRUE(other) << other.error();
    // The deal of a match as its player sees it: seat, role and map, not the names.
    auto deal = [&](const std::string& user, const std::string& gameId) {
        auto client = Connect();
        client->Send(Join("Connect2Game", {user, gameId}));
        std::vector<std::string> dealt;
        for (const auto& line : client->ReceiveThrough("PhaseChanged"))
            if (const auto command = net::CommandOf(line);
                command == "YourID" || command == "Role" || command == "SelectedMap")
                dealt.push_back(line);
        return dealt;
    };
    const auto first = deal(userId, "g-1");
    // Without this count, two deals that both came back empty would be equal and pass.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(deal(std::to_string(other->id), "g-2"), first);
}

TEST_F(GameServerTest, RejoinReplaysTheStoredLinesBetweenTheMarkers) {
    Start(LongNamePhase());
    auto first = Connect();
    first->Send(Join("Connect2Game", {userId, "g-8"}));
    const auto joined = first->ReceiveThrough("PhaseChanged");
    ASSERT_FALSE(joined.empty());
    // Closes the first connection while the match goes on, so the second one has something to
    // return to.
    first.reset();

    auto second = Connect();
    second->Send(Join("Reconnect", {userId}));
    second->Send(Join("Connect2Game", {userId, "g-8"})); // the rejoining client sends both
    const auto replay = second->ReceiveThrough("SendingStoredMsgs");
    ASSERT_EQ(replay, (std::vector<std::string>{"Connected2Game", Join("SendingStoredMsgs", {"1"})}));
    std::vector<std::string> stored;
    // Stops at the closing marker, or when no further line comes, in which case the comparison
    // below shows what is absent.
    for (auto line = second->Receive(); line && *line != Join("SendingStoredMsgs", {"0"});
         line = second->Receive())
        stored.push_back(*line);
    // The first joined line, Connected2Game, is skipped because the rejoin gets it fresh, ahead of
    // the opening marker; the rest must be replayed in the same order.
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
    Start(MatchSettings{});
    auto client = Connect();
    // In turn: no fields, an account id that is not a number, an empty game id, an empty account
    // id, and an id that sits in no match.
    for (const auto& line :
         {std::string("Connect2Game"), Join("Connect2Game", {"x", "g"}), Join("Connect2Game", {userId, ""}),
          Join("Reconnect", {""}), Join("Reconnect", {"12345"})}) // nobody seated
        client->Send(line);
    client->Send("Ping");
    EXPECT_EQ(client->Receive(), "Pong");
    // Read only after the Pong, which came after the bad lines on the same connection, so none of
    // them left a match behind.
    EXPECT_EQ(server->Matches().MatchCount(), 0u);
}

} // namespace
} // namespace morvik::devserver::test
