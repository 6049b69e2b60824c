// Profiles asked for from a match: accounts answer with their standing and the matches they finished,
// bots with a profile of their own, unknown players with nothing but a log line.

#include "tests/devserver/MatchPlay.h"
#include "tests/devserver/TestServer.h"

#include <gtest/gtest.h>

namespace morvik::devserver::test {
namespace {

using net::Join;

class MatchProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        MatchSettings settings = TestSpeed();
        settings.SetSeconds(Phase::kName, 2000); // the match waits in its first phase
        auto options = QuietOptions();
        options.match = settings;
        options.log = log.Sink();
        server = StartServer(options);
        ASSERT_TRUE(server);
        for (const char* name : {"Dara", "Sara"})
            ASSERT_TRUE(server->Accounts().Create(name, "pw"));
        dara = *server->Accounts().FindByName("Dara");
        sara = *server->Accounts().FindByName("Sara");
        // Dara has finished three matches: two won, one lost.
        for (MatchOutcome outcome : {MatchOutcome::Won, MatchOutcome::Lost, MatchOutcome::Won})
            ASSERT_TRUE(server->Accounts().RecordMatch(
                dara.id, {outcome == MatchOutcome::Won ? 15 : -5, 0, 0, outcome}));
        dara = *server->Accounts().FindByName("Dara");
        client = std::make_unique<TestWsClient>(server->GamePort(), server->Options().socketPassword);
        client->Send(Join("Connect2Game", {std::to_string(dara.id), "g"}));
        const auto joined = client->ReceiveThrough("YourID");
        ASSERT_GE(joined.size(), 2u);
        seats = net::MessageLine(joined[joined.size() - 2]).Records();
        ASSERT_FALSE(ReceiveThroughLine(*client, Join("PhaseChanged", {"1", "2000"})).empty());
    }

    // The profile answered to a request, or nothing when none comes before the answer to a ping.
    std::vector<std::string> Ask(const std::string& request) {
        client->Send(request);
        client->Send("Ping");
        std::vector<std::string> profile;
        for (const auto& line : client->ReceiveThrough("Pong"))
            if (net::CommandOf(line) == "ProfileInfo")
                profile = Items(line);
        return profile;
    }

    LogLines log;
    std::unique_ptr<DevServer> server;
    Account dara, sara;
    std::vector<net::Record> seats;
    std::unique_ptr<TestWsClient> client;
};

TEST_F(MatchProfileTest, AccountsAnswerWithTheirStandingAndTallyByIdAndByName) {
    const std::string daraId = std::to_string(dara.id);
    const std::string saraId = std::to_string(sara.id);
    // Dara sits in the match and shows the looks of the seat.
    std::string character, house;
    for (const auto& seat : seats)
        if (seat.Value(1) == "Dara") {
            character = "C" + seat.Value(2);
            house = "H" + seat.Value(3);
        }
    ASSERT_FALSE(character.empty());
    const std::vector<std::string> daraProfile = {
        "ProfileInfo", daraId, "Dara", std::to_string(dara.trophies), "-1", character, house, "2", "1", "0",
        "0",           "null", "0"};
    EXPECT_EQ(Ask(Join("GetProfileInfoJson", {daraId, "1"})), daraProfile);
    EXPECT_EQ(Ask(Join("GetProfileInfo", {"Dara"})), daraProfile);
    EXPECT_EQ(dara.trophies, 25) << "trophies as recorded: 15 + 15 - 5";

    const std::vector<std::string> saraProfile = {"ProfileInfo", saraId, "Sara", "0", "-1",   "C0", "H0",
                                                  "0",           "0",    "0",    "0", "null", "0"};
    EXPECT_EQ(Ask(Join("GetProfileInfoJson", {saraId, "1"})), saraProfile) << "not in the match";
}

TEST_F(MatchProfileTest, BotsHaveAProfileOfTheirOwnAndUnknownPlayersNone) {
    std::string bot, character, house;
    for (const auto& seat : seats)
        if (seat.Value(1) != "Dara") {
            bot = seat.Value(1);
            character = "C" + seat.Value(2);
            house = "H" + seat.Value(3);
            break;
        }
    const std::vector<std::string> byName = {"ProfileInfo", "0", bot, "0", "-1",   character, house,
                                             "0",           "0", "0", "0", "null", "0"};
    EXPECT_EQ(Ask(Join("GetProfileInfo", {bot})), byName);
    // Every bot's row carries the id 0, so which bot it is stays unknown.
    const auto byId = Ask(Join("GetProfileInfoJson", {"0", "1"}));
    ASSERT_EQ(byId.size(), 13u);
    EXPECT_EQ(byId[1], "0");
    EXPECT_EQ(byId[2], "ربات");

    EXPECT_TRUE(Ask(Join("GetProfileInfoJson", {"999", "1"})).empty());
    EXPECT_TRUE(log.Has("refused GetProfileInfoJson: no account 999"));
    EXPECT_TRUE(Ask(Join("GetProfileInfo", {"nobody"})).empty());
    EXPECT_TRUE(Ask(Join("GetProfileInfoJson", {"x1", "1"})).empty()) << "a bad id is refused";
    EXPECT_TRUE(Ask(Join("GetProfileInfo", {})).empty());
}

} // namespace
} // namespace morvik::devserver::test
