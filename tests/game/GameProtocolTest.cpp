// Every accepted game command through a real loopback socket: well formed, each reaches its handler; cut
// short, nothing crashes and each is reported unless its handler takes the shorter line by design. The
// wire names are spelled here, not taken from the client's own list.

#include "net/ReportLimiter.h"
#include "tests/game/MatchLinkFixture.h"

#include "tests/support/ProtocolSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace morvik::test {
namespace {

using net::JoinRecord;

// A sample names its command as the server sends it.
using Sample = ProtocolSample<std::string_view>;

// "ExitGame" leaves the scene, link and table with it: it has a test of its own.
constexpr std::string_view kLeavesTheScene = "ExitGame";

// The link's own commands, handled before the table.
std::vector<Sample> LinkOwnSamples() {
    return {
        {"Connected2Game", {}, true},
        {"Pong", {}, true},
        {"SendingStoredMsgs", {"0"}},
    };
}

std::vector<Sample> Samples() {
    auto R = [](std::vector<std::string> v) { return JoinRecord(v); };
    return {
        {"Disconnected", {}, true},
        {"ExitGame", {}, true},
        {"HideWaiting", {}, true},
        {"ServerNotify", {"hello"}},
        {"ProfileInfo", {"12", "sara", "340", "L1", "C3", "H4", "5", "6", "7", "1", "Ekip", "0"}},
        {"ProfileJson", {"{}"}},
        {"DisableAds", {}, true},
        {"CurrentBooster", {"1.5"}},
        {"ScrollUsed", {}, true},
        {"PhaseChanged", {"3", "30"}},
        {"PhaseChanging", {"4", "5"}},
        {"StartingCountDown", {"10"}},
        {"ShowAddBotButt", {}, true},
        {"SelectedMap", {"2", "{}"}, true}, // the overlays are optional
        {"dayEvent", {}, true},
        {"InfoList", {R({"7", "ali", "1", "2", "3", "4"}), R({"9", "reza", "1", "2", "3", "4"})}, true},
        {"YourID", {"7"}},
        {"Role", {"3"}},
        {"ChangeRole", {"4"}},
        {"MafList", {R({"7", "3"})}},
        {"RolewMojud", {"a", "b"}, true},
        {"Promote2Mafioso", {}, true},
        {"MayorRevealed", {}, true},
        {"LastNuetralRole", {"5"}},
        {"SetNameLog", {"log"}},
        {"PossibleTargets", {R({"7", "1"})}, true},
        {"PossibleTargets2", {R({"9", "1"})}, true},
        {"Checks1", {R({"7", "1"})}, true},
        {"Checks2", {R({"9", "0"})}, true},
        {"VoteCount", {"1", "2"}, true},
        {"Hide", {}, true},
        {"BringForJudgment", {"7"}},
        {"Judged", {"ali"}},
        {"JudgeCanceled", {"ali"}},
        {"JudgeMSG", {"ali", "1"}},
        {"VoteMSG", {"ali", "reza"}},
        {"JudgmentResult", {"3", "4"}},
        {"LynchedInfo", {"7", "ali", "3", "will"}},
        {"LastNightDeadInfo", {R({"7", "2", "null", "note", "MAFIA"})}},
        {"DIED", {}, true},
        {"HasDeathnote", {}, true},
        {"Jailed", {}, true},
        {"CurseFX", {}, true},
        {"CameraFxBlood", {}, true},
        {"CameraFxHeal", {}, true},
        {"CameraFxPoisonStart", {}, true},
        {"CameraFxPoisonStop", {}, true},
        {"CameraFxGlitch2Start", {}, true},
        {"CameraFxGlitch2Stop", {}, true},
        {"JesterSoundFx", {}, true},
        {"MSG", {"ali", "salam", "7"}},
        {"DeadMSG", {"ali", "salam", "7"}},
        {"NewWhisper", {"ali", "salam", "7"}},
        {"ServerMSG", {"notice"}},
        {"CustomServerMSG", {"notice", "bot"}},
        {"VoiceMSG", {"ali", "mp3", "3", "7", "100", "120"}},
        {"VoiceDeadMSG", {"ali", "mp3", "3", "7", "100", "120"}},
        {"VoiceWhisperMSG", {"ali", "mp3", "3", "7", "100", "120"}},
        {"VoiceParameters", {"1", "2", "30", "3", "110"}},
        {"GameFinished", {"MAFIA", "red"}},
        {"Bonus", {"10", "20", "1"}},
        {"LastInfo", {R({"0", "ali", "ali7", "3", "1", "7", "0", "1"})}},
        {"EndData", {"3", "20", "200", "5"}},
        {"GameEndMaskImages", {"{}"}},
        {"ShowEndGameMask", {"2"}},
        {"ShowSponser", {"brand", "banner"}},
        {"LastAd", {"brand", "banner", "https://example.org"}},
        {"StopSponser", {}, true},
        {"ConnectedUsers", {}, true},
        {"Hack", {}, true},
        {"UnHack", {}, true},
        {"Poison", {}, true},
        {"UnPoison", {}, true},
        {"Lynch", {}, true},
        {"RolesInfo", {}, true},
        {"EndStats", {}, true},
    };
}

std::string LineOf(std::string_view command, const std::vector<std::string>& fields) {
    std::string line(command);
    for (const auto& f : fields)
        line += std::string(net::SPL) + f;
    return line;
}

struct GameProtocolTest : MatchLinkFixture {
    uint64_t HandledCount(std::string_view command) const {
        auto found = game::GameDispatch::Find(command);
        return found ? dispatch->HandledCount(*found) : 0;
    }
    void SendAll(bool cut) {
        auto samples = Samples();
        ExpectOneSampleEach(samples, game::kGameReceivedCount);
        for (auto& s : samples)
            EXPECT_TRUE(game::GameDispatch::Find(s.command)) << "not in the table: " << s.command;
        std::vector<std::string> lines;
        for (auto& s : LinkOwnSamples())
            lines.push_back(LineOf(s.command, cut ? CutShort(s.fields) : s.fields));
        for (auto& s : samples)
            if (s.command != kLeavesTheScene)
                lines.push_back(LineOf(s.command, cut ? CutShort(s.fields) : s.fields));
        if (!cut) {
            Deliver(lines);
            return;
        }
        // Cut lines fail: their frames are spaced so that the link's report limit lets every report
        // through.
        Deliver(lines, 1.05 / net::ReportLimiter::kPerSecond);
    }
};

TEST_F(GameProtocolTest, EveryCommandReachesItsHandler) {
    rig.Link().i_connection = 2;
    SendAll(false);
    EXPECT_EQ(rig.Link().i_connection, 0) << "the link's own Pong";
    for (auto& s : Samples()) {
        if (s.command != kLeavesTheScene) {
            EXPECT_EQ(HandledCount(s.command), 1u) << s.command;
        }
    }
    EXPECT_TRUE(ReportedCommands().empty());
    // A few values that show the records went where they belong.
    EXPECT_EQ(UI().playerCount, 2);
    EXPECT_TRUE(UI().isPossibleTarget[0]);
    EXPECT_TRUE(UI().isPossibleTarget2[1]);
    EXPECT_EQ(UI().strDeadDN[0], "note");
    EXPECT_EQ(UI().strDeadWill[0], "");
    EXPECT_EQ(UI().myRoleItem.id, 4) << "no catalogue: the not-found item with the received id";
    EXPECT_FLOAT_EQ(Chat().voices.at(0).pitch, 1.2f);
}

TEST_F(GameProtocolTest, EveryCommandCutShortIsReportedOrHandled) {
    SendAll(true);
    auto all = Samples();
    std::erase_if(all, [](const Sample& s) { return s.command == kLeavesTheScene; });
    for (auto& s : LinkOwnSamples())
        all.push_back(s);
    size_t expectedReports = 0;
    for (auto& s : all)
        expectedReports += s.shortHandled ? 0 : 1;
    auto reported = ReportedCommands(expectedReports);
    std::multiset<std::string> reportedCommands(reported.begin(), reported.end());
    for (auto& s : all) {
        auto name = std::string(s.command);
        // The link's own commands never reach the table: their count is 0 either way.
        const bool own = !game::GameDispatch::Find(s.command);
        EXPECT_EQ(HandledCount(s.command), s.shortHandled && !own ? 1u : 0u) << name;
        EXPECT_EQ(reportedCommands.count(name), s.shortHandled ? 0u : 1u) << name;
    }
    // The link still runs: a line after all of them is handled.
    Deliver({"HideWaiting"});
    EXPECT_EQ(HandledCount("HideWaiting"), 2u);
}

TEST_F(GameProtocolTest, ExitGameLeavesForTheMenu) {
    rig.peer->Send(1, "ExitGame");
    ASSERT_TRUE(rig.Pump([&] { return rig.SceneIndex() == GameLinkRig::kMenuScene; }));
    EXPECT_EQ(rig.Count(rig.calls, "BackToMenu"), 1u) << "through the scene's seams";
}

} // namespace
} // namespace morvik::test
