/*
 * Plays matches on a real server through WebSocket clients and checks the lines a player receives,
 * the stored accounts and the server's log. A test chooses match settings, brings up a seeded
 * server with Start or JoinAs, enters the match, and then either plays it to the end with PlayOut
 * or reads up to a given line and answers it. Ports and passwords come from the running server, so
 * a client can enter only after a start. At test speed a phase lasts a few milliseconds, so a test
 * that must act within a phase lengthens that phase first. Many checks name seeds whose match is
 * known to hold the event wanted.
 */
#include "devserver/match/RoleRules.h"
#include "platform/Crypto.h"
#include "platform/Mp3Codec.h"
#include "tests/devserver/MatchPlay.h"
#include "tests/devserver/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace morvik::devserver::test {
namespace {

using net::Join;
using ::testing::Contains;

// One player's side of a match: every line received until "ExitGame", with what it learnt on the way.
struct Played {
    std::vector<std::string> lines;
    // The player's id within the match, taken from "YourID"; it is not the account id that userId
    // holds.
    std::string myId;
    // Stays empty when no "GameFinished" was received.
    std::string winner;
    // Set only by "ExitGame", so a match cut short by a time-out can be told from a finished one.
    bool ended = false;

    // Compares the command alone, whatever items follow it.
    bool Got(std::string_view command) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return net::CommandOf(l) == command; });
    }
    // Gives the first match at or after from, or lines.size() when there is none. That value is no
    // valid index, so check it before using the result on lines. Passing an earlier result as from
    // proves that one event followed another.
    size_t IndexOf(std::string_view command, size_t from = 0) const {
        for (size_t i = from; i < lines.size(); ++i)
            if (net::CommandOf(lines[i]) == command)
                return i;
        return lines.size();
    }
};

// Reads lines until "ExitGame" (or the time-out), handing each to react, which may answer.
Played PlayOut(TestWsClient& client, const std::function<void(const std::string&, Played&)>& react = {}) {
    Played played;
    // Receive gives nothing once its time-out passes, which ends the loop with ended still false.
    for (auto line = client.Receive(); line; line = client.Receive()) {
        played.lines.push_back(*line);
        const auto items = ItemsOf(*line);
        if (items[0] == "YourID")
            played.myId = items.at(1);
        if (items[0] == "GameFinished")
            played.winner = items.at(1);
        // The line is stored and the fields are filled before the call, so a reaction can already
        // use myId or winner.
        if (react)
            react(*line, played);
        // Leaving here saves waiting out one more time-out after the last line of the match.
        if (*line == "ExitGame") {
            played.ended = true;
            break;
        }
    }
    return played;
}

// A list of player ids with on/off flags ("PossibleTargets", "Checks1", "Checks2"): on for id alone.
void ExpectOnlyOn(const std::string& line, const std::string& id) {
    // Each record is an id and its flag: with id "2", the records 1, 2 and 3 must carry 0, 1 and
    // 0. The trace names the command, since three kinds of line share this check.
    SCOPED_TRACE(net::CommandOf(line));
    for (const auto& record : net::MessageLine(line).Records())
        EXPECT_EQ(record.Value(1), record.Value(0) == id ? "1" : "0") << record.Value(0);
}

// Holds one server, its log and the account "Dara". There is no server until Start or JoinAs makes
// one, and a test may start several in turn.
class MatchTest : public ::testing::Test {
protected:
    // ASSERT macros work only in a function returning void, so the new account's id is left in
    // userId instead of being returned. Each call makes a new server and creates the account on it
    // again.
    void Start(uint32_t seed, MatchSettings settings = TestSpeed()) {
        auto options = QuietOptions();
        options.seed = seed;
        options.match = settings;
        options.log = log.Sink();
        server = StartServer(options);
        ASSERT_TRUE(server);
        auto account = server->Accounts().Create("Dara", "pw");
        ASSERT_TRUE(account) << account.error();
        userId = std::to_string(account->id);
    }
    // Returns as soon as the request is sent, without reading an answer; the caller reads from the
    // first line on. The line carries the account id first and the game id second.
    std::unique_ptr<TestWsClient> Enter(const std::string& gameId, const std::string& user) {
        auto client = std::make_unique<TestWsClient>(server->GamePort(), server->Options().socketPassword);
        client->Send(net::Join("Connect2Game", {user, gameId}));
        return client;
    }

    // The first seed whose deal seats the client in role, joined; its player id.
    std::pair<std::unique_ptr<TestWsClient>, std::string> JoinAs(int32_t role,
                                                                 const MatchSettings& settings) {
        // The deal follows from the seed, so a role is found by trying seeds 1 to 99, each on a
        // server of its own.
        for (uint32_t seed = 1; seed < 100; ++seed) {
            Start(seed, settings);
            auto joined = Enter("g", userId);
            const auto lines = joined->ReceiveThrough("Role");
            // The line just before "Role" carries the player's id as its first item. The size
            // check comes first because a failed read leaves no line to look back to.
            if (lines.size() >= 2 && lines.back() == Join("Role", {std::to_string(role)}))
                return {std::move(joined), ItemsOf(lines[lines.size() - 2]).at(1)};
            // The client goes before the server it is connected to, and both go before the next
            // seed is tried.
            joined.reset();
            server.reset();
        }
        // A null client tells the caller that no seed fitted, so it must be checked before use.
        return {};
    }

    // Every server started by the fixture writes to this same list, so after several starts Has
    // also finds lines of the earlier servers.
    LogLines log;
    std::unique_ptr<DevServer> server;
    // The account id as text, the form in which it is put into lines.
    std::string userId;
};

TEST_F(MatchTest, ASeededMatchRunsFromTheJoinToExitGameAndReplaysExactly) {
    std::vector<std::vector<std::string>> runs;
    // Both runs use seed 2 on separate servers, so equal lines can only come from the seed and not
    // from state carried over.
    for (int run = 0; run < 2; ++run) {
        Start(2);
        auto client = Enter("g", userId);
        // Starts at -1, a value that is not "no offer": if "GameFinished" never arrives, the check
        // for nullopt fails instead of passing by default.
        std::optional<int32_t> offerAtTheEnd = -1;
        const Played played = PlayOut(*client, [&](const std::string& line, Played&) {
            if (net::CommandOf(line) == "GameFinished")
                offerAtTheEnd = server->Matches().SecondsLeftFor(std::stoi(userId));
        });
        ASSERT_TRUE(played.ended) << "the match ends with ExitGame";
        EXPECT_EQ(offerAtTheEnd, std::nullopt) << "no rejoin offer while the results show";
        EXPECT_EQ(played.lines.front(), "Connected2Game");
        EXPECT_EQ(played.lines.back(), "ExitGame");
        // The end messages come with the end phase, before ExitGame.
        const size_t end = played.IndexOf("GameFinished");
        // The order is checked pair by pair: finish, last info, bonus, end data.
        EXPECT_LT(end, played.IndexOf("LastInfo"));
        EXPECT_LT(played.IndexOf("LastInfo"), played.IndexOf("Bonus"));
        EXPECT_LT(played.IndexOf("Bonus"), played.IndexOf("EndData"));
        // The second item is the announced length, 6 for phases at test speed.
        EXPECT_THAT(played.lines, Contains(Join("PhaseChanged", {"9", "6"})));
        // The match of seed 2 has a night death, a vote, a judgement and an execution, so all
        // these commands must appear. Another seed or changed bot choices may leave some out.
        for (const char* command :
             {"LastNightDeadInfo", "VoteCount", "VoteMSG", "BringForJudgment", "JudgeMSG", "JudgmentResult",
              "LynchedInfo", "MSG", "ServerMSG", "CurrentBooster"})
            EXPECT_TRUE(played.Got(command)) << command;
        runs.push_back(played.lines);
        server.reset();
    }
    EXPECT_EQ(runs[0], runs[1]) << "the same seed plays the same match";
}

TEST_F(MatchTest, EachTeamCanWinAndTheResultsReachTheAccount) {
    struct Case {
        uint32_t seed;
        std::string winner;
        Team team;
    };
    // Each seed is known to end with the winner beside it; a change to the deal or to the bots'
    // choices can call for other seeds. Two rows share Team::Neutral because neutral roles win by
    // role and not as a team.
    const Case cases[] = {
        {2, "مورویک", Team::Village},
        {4, "مافیا", Team::Mafia},
        {18, "قاتل زنجیره ای", Team::Neutral},
        {1, "دلقک", Team::Neutral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        Start(c.seed);
        // Taken before the client joins, so the difference after the match is the reward alone.
        const auto before = *server->Accounts().Find(net::ParseInt(userId));
        auto client = Enter("g", userId);
        const Played played = PlayOut(*client);
        ASSERT_TRUE(played.ended);
        EXPECT_EQ(played.winner, c.winner);
        const auto last = net::MessageLine(played.lines[played.IndexOf("LastInfo")]).Records();
        ASSERT_EQ(last.size(), 12u);
        bool iWon = false;
        for (const auto& record : last) {
            const RoleRule* role = RoleRules::Find(record.Int(3));
            ASSERT_NE(role, nullptr);
            const bool winner = record.Value(7) == "1";
            EXPECT_EQ(record.Value(4), "-1") << "no avatar: the local server keeps no pictures of players";
            // A neutral win marks only the records whose role name is the winner's text, while a
            // team win marks every role of that team. With seed 2 each Village record must carry
            // "1" and all others "0".
            EXPECT_EQ(winner, c.team == Team::Neutral ? role->name == c.winner : role->team == c.team)
                << role->name;
            // Kept to compare with the sign of the trophy reward below.
            if (record.Value(0) == played.myId)
                iWon = winner;
        }
        // The reward told is the reward recorded, seen by the next balances.
        const auto bonus = ItemsOf(played.lines[played.IndexOf("Bonus")]);
        const auto after = *server->Accounts().Find(net::ParseInt(userId));
        EXPECT_EQ(after.coins - before.coins, net::ParseInt(bonus.at(2)));
        // Trophies do not fall below zero: an account at 0 that is told of a loss of 5 stays at 0,
        // so the sum is clamped before comparing.
        EXPECT_EQ(after.trophies, std::max(0, before.trophies + net::ParseInt(bonus.at(1))));
        // The trophy change is above zero exactly for a winner; a loser's is zero or less.
        EXPECT_EQ(net::ParseInt(bonus.at(1)) > 0, iWon);
        const auto endData = ItemsOf(played.lines[played.IndexOf("EndData")]);
        const int64_t experience = server->Accounts().Standing(net::ParseInt(userId))->experience;
        const int64_t level = net::ParseInt(endData.at(3));
        // Item 3 is the experience one level takes. With 250 experience and 100 per level, item 1
        // must be 1 + 250 / 100 = 3 and item 2 must be 50.
        EXPECT_EQ(net::ParseInt(endData.at(1)), 1 + experience / level);
        EXPECT_EQ(net::ParseInt(endData.at(2)), experience % level);
        server.reset();
    }
}

TEST_F(MatchTest, AnExecutedVoterIsToldOfItsDeathAndThenChatsWithTheDead) {
    MatchSettings settings = TestSpeed();
    settings.SetSeconds(Phase::kVoting, 1000); // time for the client's vote before the bots'
    // In the match of seed 5 the client is the one accused and executed, which everything below
    // depends on.
    Start(5, settings);
    auto client = Enter("g", userId);
    // Voting comes round on later days too; the flag keeps the client to a single vote.
    bool voted = false;
    const Played played = PlayOut(*client, [&](const std::string& line, Played& p) {
        if (line == Join("PhaseChanged", {"5", "1000"}) && !voted) {
            voted = true;
            // Votes for player 1, or for player 2 when the client itself is player 1, so the vote
            // is never for oneself.
            client->Send(Join("Vote", {p.myId == "1" ? "2" : "1"}));
        }
        // Sent as an ordinary chat message; the server is expected to pass it on as "DeadMSG"
        // because the sender is dead.
        if (line == "DIED")
            client->Send(Join("Msg", {"سلام از آن دنیا"}));
    });
    ASSERT_TRUE(voted);
    const size_t accused = played.IndexOf("BringForJudgment");
    ASSERT_LT(accused, played.lines.size());
    EXPECT_EQ(ItemsOf(played.lines[accused]).at(1), played.myId);
    EXPECT_LT(played.IndexOf("VoteMSG"), accused);
    // The search stops at the accusation, so a vote announced on a later day cannot satisfy it.
    EXPECT_TRUE(std::any_of(played.lines.begin(), played.lines.begin() + accused,
                            [](const std::string& line) {
                                return net::CommandOf(line) == "VoteMSG" && ItemsOf(line).at(1) == "Dara";
                            }))
        << "the client's own vote is announced";
    // Each search from here on starts at the event before it, which fixes the order: accusation,
    // execution, "DIED", chat of the dead.
    const size_t lynched = played.IndexOf("LynchedInfo", accused);
    ASSERT_LT(lynched, played.lines.size());
    const auto lynchedItems = ItemsOf(played.lines[lynched]);
    EXPECT_EQ(lynchedItems.at(1), played.myId);
    EXPECT_EQ(lynchedItems.at(2), "Dara");
    const size_t died = played.IndexOf("DIED", lynched);
    ASSERT_LT(died, played.lines.size());
    const size_t deadChat = played.IndexOf("DeadMSG", died);
    ASSERT_LT(deadChat, played.lines.size());
    // The last item is the account id, not the player id of the match.
    EXPECT_EQ(played.lines[deadChat], Join("DeadMSG", {"Dara", "سلام از آن دنیا", userId}));
    // Runs to the end of the match, so later nights are covered as well.
    for (size_t i = died; i < played.lines.size(); ++i)
        EXPECT_NE(net::CommandOf(played.lines[i]), "PossibleTargets") << "the dead are offered no targets";
}

// The gallery's setting: a bot speaks its clip the moment the match starts.
TEST_F(MatchTest, WithBotVoiceABotSpeaksAsTheMatchStarts) {
    MatchSettings settings = TestSpeed();
    settings.botVoiceAtStart = true;
    Start(5, settings);
    auto client = Enter("g", userId);
    const Played played = PlayOut(*client);
    // Both the phase line and a line after it must exist before the next line can be read; the two
    // assertions below see to that.
    const auto nameStart =
        std::find(played.lines.begin(), played.lines.end(), Join("PhaseChanged", {"1", "6"}));
    ASSERT_NE(nameStart, played.lines.end());
    ASSERT_NE(nameStart + 1, played.lines.end());
    const auto voice = ItemsOf(*(nameStart + 1));
    // The count is checked first because the items are then read by index.
    ASSERT_EQ(voice.size(), 7u);
    EXPECT_EQ(voice[0], "VoiceMSG");
    EXPECT_NE(voice[1], "Dara");
    EXPECT_EQ(voice[3], "1");
    EXPECT_EQ(voice[4], "0") << "a bot's user id";
    // The clip travels as Base64 text holding MP3 data, so both layers are undone to show that it
    // can really be played.
    auto mp3 = platform::Crypto::Base64Decode(voice[2]);
    ASSERT_TRUE(mp3);
    auto pcm = platform::Mp3Codec::Decode(*mp3);
    ASSERT_TRUE(pcm) << pcm.error();
    // MP3 works in whole frames, so the decoded length may differ slightly from one second.
    EXPECT_NEAR(pcm->seconds(), 1.0, 0.1);
}

TEST_F(MatchTest, ARejoinInTheJudgementReplaysTheAccusation) {
    MatchSettings settings = TestSpeed();
    // At one millisecond per announced second this is 100 seconds, ample for the second connection
    // to find the same phase.
    settings.SetSeconds(Phase::kJudgement, 100000); // the match waits in the judgement
    Start(2, settings);
    auto first = Enter("g", userId);
    const auto before = ReceiveThroughLine(*first, Join("PhaseChanged", {"7", "100000"}));
    ASSERT_FALSE(before.empty());
    // The first connection is closed so that the second one is a true rejoin.
    first.reset();

    auto second = std::make_unique<TestWsClient>(server->GamePort(), server->Options().socketPassword);
    second->Send(Join("Reconnect", {userId}));
    second->Send(Join("Connect2Game", {userId, "g"}));
    // The stored lines come between "SendingStoredMsgs" 1 and 0; reading to the closing marker
    // takes in the whole replay.
    const auto replay = ReceiveThroughLine(*second, Join("SendingStoredMsgs", {"0"}));
    // Three lines are the least possible: the greeting, the opening marker and the closing marker.
    // With fewer, the range cut out below would be invalid.
    ASSERT_GE(replay.size(), 3u);
    EXPECT_EQ(replay[1], Join("SendingStoredMsgs", {"1"}));
    const std::vector<std::string> stored(replay.begin() + 2, replay.end() - 1);
    // The first line of the first connection is left out, since the new connection gets its own
    // greeting before the opening marker.
    EXPECT_EQ(stored, std::vector<std::string>(before.begin() + 1, before.end()));
    // Searching from the end finds the latest accusation, not one from an earlier day.
    const auto accusation = std::find_if(stored.rbegin(), stored.rend(), [](const std::string& line) {
        return net::CommandOf(line) == "BringForJudgment";
    });
    ASSERT_NE(accusation, stored.rend());
    const auto phase = std::find_if(stored.rbegin(), stored.rend(), [](const std::string& line) {
        return net::CommandOf(line) == "PhaseChanged";
    });
    EXPECT_EQ(*phase, Join("PhaseChanged", {"7", "100000"}));
    // Distances count from the end, so the last stored line has distance 0. The phase line is that
    // last line, and the accusation must lie further back but within eight lines.
    EXPECT_LT(accusation - stored.rbegin(), 8) << "the accusation of this day";
    EXPECT_GT(accusation - stored.rbegin(), phase - stored.rbegin());
}

TEST_F(MatchTest, TheInterrogatorJailsByDayAndExecutesByNightWithItsDeathNote) {
    MatchSettings settings = TestSpeed();
    settings.SetSeconds(Phase::kTalk, 1000); // time for the client's choices
    settings.SetSeconds(Phase::kNight, 1000);
    auto [client, myId] = JoinAs(RoleRules::kInterrogator, settings);
    ASSERT_TRUE(client) << "no seed below 100 deals the interrogator to the client";
    // Any player but the client will do, as in the vote test.
    const std::string prisoner = myId == "1" ? "2" : "1";
    // Set before the talk phase begins; the text must come back with the execution.
    client->Send(Join("SetDeathNote", {"تو آخرین نفر بودی"}));
    ASSERT_FALSE(ReceiveThroughLine(*client, Join("PhaseChanged", {"3", "1000"})).empty());
    client->Send(Join("SetNightTarget", {prisoner})); // not by day
    client->Send(Join("SetDayTarget", {myId}));       // not oneself
    client->Send(Join("SetDayTarget", {prisoner}));
    // "Checks2" shows the day's choice and "Checks1" the night's. The first one read must already
    // show the prisoner, so the two lines sent before it had no such effect.
    const auto jail = client->ReceiveThrough("Checks2");
    ASSERT_FALSE(jail.empty());
    ExpectOnlyOn(jail.back(), prisoner);

    // By night the interrogator may choose only the player jailed by day, so that id alone is on.
    const auto night = client->ReceiveThrough("PossibleTargets");
    ASSERT_FALSE(night.empty());
    ExpectOnlyOn(night.back(), prisoner);
    client->Send(Join("SetNightTarget", {prisoner}));
    const auto chosen = client->ReceiveThrough("Checks1");
    ASSERT_FALSE(chosen.empty());
    ExpectOnlyOn(chosen.back(), prisoner);

    const auto morning = client->ReceiveThrough("LastNightDeadInfo");
    ASSERT_FALSE(morning.empty());
    bool executed = false;
    // Others may have died in the same night, so the prisoner is looked for among the records.
    for (const auto& record : net::MessageLine(morning.back()).Records())
        if (record.Value(0) == prisoner) {
            executed = true;
            EXPECT_EQ(record.Value(3), "تو آخرین نفر بودی");
            EXPECT_EQ(record.Value(4), "5");
        }
    EXPECT_TRUE(executed);
    // Later choices of the same client have been answered by now, so both refusals are already in
    // the log.
    EXPECT_TRUE(log.Has("refused SetNightTarget: a night target out of the night"));
    EXPECT_TRUE(log.Has("refused SetDayTarget: a prisoner who cannot be jailed"));
}

TEST_F(MatchTest, TheNamePhaseTakesAFreeNameAndSeatsItForEveryone) {
    MatchSettings settings = TestSpeed();
    settings.SetSeconds(Phase::kName, 1000);
    Start(3, settings);
    auto client = Enter("g", userId);
    ASSERT_FALSE(ReceiveThroughLine(*client, Join("PhaseChanged", {"1", "1000"})).empty());
    struct Case {
        std::string name;
        std::string answer;
    };
    // The order matters: the first three names are refused and leave the client free to try again.
    // Seventeen letters are one over the limit of sixteen, and the last name is accepted with its
    // outer spaces removed.
    const Case cases[] = {
        {"", "نام باید بین ۱ تا ۱۶ حرف باشد."},
        {std::string(17, 'n'), "نام باید بین ۱ تا ۱۶ حرف باشد."},
        {"آرش", "این نام گرفته شده است."},
        {"  نیما  ", "نام شما: نیما"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->Send(Join("SetName", {c.name}));
        const auto answer = client->ReceiveThrough("SetNameLog");
        ASSERT_FALSE(answer.empty());
        EXPECT_EQ(answer.back(), Join("SetNameLog", {c.answer}));
    }
    // Reads across the end of the name phase; the phase line among these lines shows that the list
    // belongs to the role reveal.
    const auto role = client->ReceiveThrough("InfoList");
    ASSERT_FALSE(role.empty());
    EXPECT_THAT(role, Contains(Join("PhaseChanged", {"2", "6"})));
    bool seated = false;
    for (const auto& record : net::MessageLine(role.back()).Records())
        seated = seated || record.Value(1) == "نیما";
    EXPECT_TRUE(seated) << "the chosen name is in the seating of the role reveal";
    client->Send(Join("SetName", {"دیگر"}));
    // The answer to a ping shows that the line sent before it has been handled, so the log can be
    // checked at once.
    client->Send("Ping");
    client->ReceiveThrough("Pong");
    EXPECT_TRUE(log.Has("refused SetName: names are chosen in the name phase only"));
}

TEST_F(MatchTest, TheMayorRevealsOnceByDay) {
    MatchSettings settings = TestSpeed();
    settings.SetSeconds(Phase::kTalk, 1000);
    auto [client, myId] = JoinAs(RoleRules::kMayor, settings);
    ASSERT_TRUE(client) << "no seed below 100 deals the mayor to the client";
    client->Send("RevealMayor"); // not in the name phase
    ASSERT_FALSE(ReceiveThroughLine(*client, Join("PhaseChanged", {"3", "1000"})).empty());
    client->Send("RevealMayor");
    // The early reveal was refused, so this comes from the one sent in the talk phase.
    const auto revealed = client->ReceiveThrough("MayorRevealed");
    ASSERT_FALSE(revealed.empty());
    const auto told = client->ReceiveThrough("ServerMSG");
    ASSERT_FALSE(told.empty());
    EXPECT_THAT(told.back(), ::testing::HasSubstr("Dara"));
    client->Send("RevealMayor");
    // Waits for the second reveal to be handled before the log is read.
    client->Send("Ping");
    client->ReceiveThrough("Pong");
    EXPECT_TRUE(log.Has("refused RevealMayor: a reveal by a player who is not a hidden living mayor by day"));
}

TEST_F(MatchTest, BadLinesAreRefusedAndLoggedAndTheMatchGoesOnForTheOthers) {
    MatchSettings settings = TestSpeed();
    // Two seats for the two clients; one of them misbehaves and the other must be able to finish.
    settings.seats = 2;
    settings.SetSeconds(Phase::kName, 2000); // the bad lines arrive in the name phase
    Start(4, settings);
    auto other = server->Accounts().Create("Sara", "pw");
    ASSERT_TRUE(other);
    auto bad = Enter("g", userId);
    auto good = Enter("g", std::to_string(other->id));
    // The lines below are judged against the running name phase, so nothing is sent before it is
    // announced.
    ASSERT_FALSE(ReceiveThroughLine(*bad, Join("PhaseChanged", {"1", "2000"})).empty());

    struct Case {
        std::string line;
        std::string logged;
    };
    // Targets are checked before the phase: "99" and "abc" are refused as targets although voting
    // is closed too, and only the seated "1" reaches the phase check. The large voice item is 2 x
    // 1024 x 1024 = 2097152 letters, the number logged.
    const Case cases[] = {
        {"Bogus", "refused Bogus: unknown command"},
        {Join("Vote", {"99"}), "refused Vote: a target that is not seated"},
        {Join("Vote", {"abc"}), "refused Vote: a target that is not seated"},
        {Join("Vote", {"1"}), "refused Vote: a vote out of the voting phase"},
        {Join("SetNightTarget", {"0"}), "refused SetNightTarget: a target that is not seated"},
        {Join("Judge", {"7"}), "refused Judge: a judgement that is neither 0 nor 1"},
        {Join("Voice", {std::string(2 * 1024 * 1024, 'A'), "3"}),
         "refused Voice: a voice message of 2097152 bytes"},
        {Join("Voice", {"!!!!", "3"}), "refused Voice: a voice message that is not Base64"},
        {Join("Msg", {std::string(900, 'x')}), "refused Msg: a chat line of 900 text units"},
    };
    for (const Case& c : cases)
        bad->Send(c.line);
    // One ping after all the lines is enough, since its answer comes once they have been handled.
    bad->Send("Ping");
    EXPECT_FALSE(bad->ReceiveThrough("Pong").empty()) << "the connection stays after refused lines";
    for (const Case& c : cases)
        EXPECT_TRUE(log.Has(c.logged)) << c.logged;

    // A 20 MiB line is more than a frame may carry: the connection is ended, with a log line.
    try {
        bad->Send(Join("Voice", {std::string(20 * 1024 * 1024, 'A'), "3"}));
    } catch (const std::exception&) {
        // The server may cut the connection before the whole frame is written.
    }
    EXPECT_TRUE(bad->WaitClosed());
    EXPECT_TRUE(log.Has("ReadLoop"));

    // Nothing has been read from this client yet, so its whole match is played out from the first
    // line.
    const Played played = PlayOut(*good);
    EXPECT_TRUE(played.ended) << "the match went on for the other player";
    EXPECT_FALSE(played.winner.empty());
}

} // namespace
} // namespace morvik::devserver::test

namespace morvik::devserver::test {
namespace {

TEST_F(MatchTest, AWhisperReachesOnlyItsTargetAndReportsAreLogged) {
    MatchSettings settings = TestSpeed();
    settings.seats = 3;
    settings.SetSeconds(Phase::kName, 2000); // everyone is alive and it is not night
    Start(4, settings);
    std::vector<std::unique_ptr<TestWsClient>> clients;
    // Player ids of the match in the order of clients: Dara, Sara, Reza. Whispers and reports name
    // players by these and not by account ids.
    std::vector<std::string> ids;
    for (const char* name : {"Sara", "Reza"})
        ASSERT_TRUE(server->Accounts().Create(name, "pw"));
    // Dara's account was made by Start; looking all three up by name lets one loop enter them.
    for (const char* name : {"Dara", "Sara", "Reza"}) {
        auto account = server->Accounts().FindByName(name);
        ASSERT_TRUE(account);
        clients.push_back(Enter("g", std::to_string(account->id)));
    }
    for (auto& client : clients) {
        const auto lines = client->ReceiveThrough("YourID");
        ASSERT_FALSE(lines.empty());
        ids.push_back(ItemsOf(lines.back()).at(1));
    }
    // All three must have seen the name phase begin before the whisper is sent.
    for (auto& client : clients)
        ASSERT_FALSE(ReceiveThroughLine(*client, Join("PhaseChanged", {"1", "2000"})).empty());

    clients[0]->Send(Join("Whisper", {ids[1], "سلام"}));
    // A public line sent after the whisper marks where to stop reading. A whisper to either client
    // would stand before it, so its absence is shown without waiting for a time-out.
    clients[0]->Send(Join("Msg", {"after"}));
    const auto target = clients[1]->ReceiveThrough("MSG");
    const auto other = clients[2]->ReceiveThrough("MSG");
    auto whispers = [](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return net::CommandOf(l) == "NewWhisper"; });
    };
    EXPECT_EQ(whispers(target), 1);
    EXPECT_EQ(whispers(other), 0);

    clients[0]->Send(Join("ReportByClientID", {ids[2], "rude"}));
    clients[0]->Send("Ping");
    EXPECT_FALSE(clients[0]->ReceiveThrough("Pong").empty());
    // The sender is logged by account id, while the reported player keeps the match id from the
    // line.
    EXPECT_TRUE(log.Has("report by user " + userId + ": ReportByClientID|" + ids[2] + "|rude"));
}

} // namespace
} // namespace morvik::devserver::test
