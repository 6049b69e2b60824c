// Players searching at the same time wait in one room of the local menu server: they see each other
// (and the bots), each other's walks and chat, vote to start early and land in one match.
#include "tests/devserver/TestServer.h"
#include "tests/devserver/TestWsClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace morvik::devserver::test {
namespace {

using net::Join;
using namespace std::chrono_literals;

class WaitingRoomTest : public ::testing::Test {
protected:
    struct Player {
        std::unique_ptr<TestWsClient> client;
        std::string id;
    };
    Player LogIn(const std::string& name) {
        Player p{std::make_unique<TestWsClient>(server->MenuPort(), server->Options().socketPassword), ""};
        p.client->Send(Join("Login", {name, "pw", "device", "app"}));
        const auto lines = p.client->ReceiveThrough("GameModes");
        p.id = Items(lines.at(1)).at(1);
        return p;
    }
    // The records of the last "LobbyUserList" among the lines.
    static std::vector<std::vector<std::string>> Roster(const std::vector<std::string>& lines) {
        std::vector<std::vector<std::string>> records;
        for (const auto& line : lines) {
            if (net::CommandOf(line) != "LobbyUserList")
                continue;
            records.clear();
            const net::MessageLine parsed(line);
            for (const auto& r : parsed.Records()) {
                std::vector<std::string> values;
                for (size_t i = 0; i < 8; ++i)
                    values.push_back(r.Value(i));
                records.push_back(values);
            }
        }
        return records;
    }
    static DevServerOptions Waiting() {
        auto options = QuietOptions();
        // Long enough that only votes end the wait here.
        options.findDelay = 60s;
        return options;
    }

    std::unique_ptr<DevServer> server = StartServer(Waiting());
};

TEST_F(WaitingRoomTest, TwoSearchersShareARoomAndAMatch) {
    auto dara = LogIn("Dara");
    auto mina = LogIn("Mina");
    dara.client->Send(Join("Find", {"1"}));
    const auto daraFirst = dara.client->ReceiveThrough("StartVoteButtText");
    EXPECT_EQ(daraFirst.front(), "finding");
    EXPECT_THAT(daraFirst, ::testing::Contains("HideWaiting")) << "the search answers the play request";
    EXPECT_EQ(Roster(daraFirst).size(), 1 + WaitingRoom::kBots);

    mina.client->Send(Join("Find", {"1"}));
    const auto minaFirst = mina.client->ReceiveThrough("StartVoteButtText");
    const auto daraSees = dara.client->ReceiveThrough("StartVoteButtText");
    for (const auto& roster : {Roster(minaFirst), Roster(daraSees)}) {
        ASSERT_EQ(roster.size(), 2 + WaitingRoom::kBots);
        const auto names = [&] {
            std::vector<std::string> n;
            for (const auto& r : roster) {
                EXPECT_EQ(r[0], "85") << "the default logo";
                EXPECT_EQ(r[7], "[]");
                n.push_back(r[1]);
            }
            return n;
        }();
        EXPECT_THAT(names, ::testing::IsSupersetOf({"Dara", "Mina"}));
        // Bots and players alike stand apart inside the playground (680 x 380).
        std::set<std::pair<int64_t, int64_t>> spots;
        for (const auto& r : roster) {
            const int64_t x = net::ParseInt64(r[5]), y = net::ParseInt64(r[6]);
            EXPECT_TRUE(x > 0 && x < 680 && y > 0 && y < 380) << r[1] << " at " << x << "," << y;
            spots.emplace(x, y);
        }
        EXPECT_EQ(spots.size(), roster.size()) << "two avatars on one spot";
    }
    EXPECT_THAT(daraSees, ::testing::Contains(Join("FoundUsersCount", {"5"})));

    // A walk goes to the others only, kept inside the playground.
    dara.client->Send(Join("LobbyWalk", {"120", "-40"}));
    EXPECT_EQ(mina.client->Receive(), Join("LobbyCharWalk", {dara.id, "120", "0"}));
    // Chat goes to everyone in the room with the speaker's name; a blank line to nobody.
    mina.client->Send(Join("LobbyChat", {"   "}));
    mina.client->Send(Join("LobbyChat", {"salam"}));
    EXPECT_EQ(dara.client->Receive(), Join("LobbyNewChat", {"Mina: salam"}));
    EXPECT_EQ(mina.client->Receive(), Join("LobbyNewChat", {"Mina: salam"}));

    // One vote of two is not enough; the second starts the match for both.
    dara.client->Send("VoteForStart");
    const std::string half = *dara.client->Receive();
    EXPECT_EQ(half, Join("StartVoteButtText", {"شروع زودتر )1/2("}))
        << "brackets as the stored texts write them";
    EXPECT_EQ(*mina.client->Receive(), half);
    mina.client->Send("VoteForStart");
    const auto daraEnd = dara.client->ReceiveThrough("FindCompleted");
    const auto minaEnd = mina.client->ReceiveThrough("FindCompleted");
    EXPECT_EQ(daraEnd.back(), minaEnd.back()) << "one game id for the room";
    EXPECT_EQ(Items(daraEnd.back()).size(), 4u);
    EXPECT_EQ(server->MenuProtocol().Searching(), 0u);
}

TEST_F(WaitingRoomTest, LeavingTheSearchLeavesTheRoom) {
    auto dara = LogIn("Dara");
    auto mina = LogIn("Mina");
    dara.client->Send(Join("Find", {"1"}));
    dara.client->ReceiveThrough("StartVoteButtText");
    mina.client->Send(Join("Find", {"1"}));
    mina.client->ReceiveThrough("StartVoteButtText");
    dara.client->ReceiveThrough("StartVoteButtText");
    mina.client->Send("CancelFinding");
    const auto after = dara.client->ReceiveThrough("StartVoteButtText");
    EXPECT_EQ(Roster(after).size(), 1 + WaitingRoom::kBots);
    // Mina's walks and votes no longer reach the room; Dara alone is a majority.
    mina.client->Send(Join("LobbyWalk", {"1", "1"}));
    dara.client->Send("VoteForStart");
    const auto end = dara.client->ReceiveThrough("FindCompleted");
    for (const auto& line : end)
        EXPECT_NE(net::CommandOf(line), "LobbyCharWalk");
}

} // namespace
} // namespace morvik::devserver::test
