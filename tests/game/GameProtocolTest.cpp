// Every accepted game command through a real loopback socket: well formed, each reaches its handler; cut
// short, nothing crashes and each is reported unless its handler takes the shorter line by design.

#include "tests/game/MatchLinkFixture.h"

#include "tests/support/ProtocolSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace morvik::test {
namespace {

using game::GameCommand;
using net::JoinRecord;

using Sample = ProtocolSample<GameCommand>;

std::vector<Sample> Samples() {
    using C = GameCommand;
    auto R = [](std::vector<std::string> v) { return JoinRecord(v); };
    return {
        {C::Connected2Game, {}, true},
        {C::Pong, {}, true},
        {C::SendingStoredMsgs, {"0"}},
        {C::Disconnected, {}, true},
        {C::ExitGame, {}, true},
        {C::HideWaiting, {}, true},
        {C::ServerNotify, {"hello"}},
        {C::ProfileInfo, {"12", "sara", "340", "L1", "C3", "H4", "5", "6", "7", "1", "Ekip", "0"}},
        {C::ProfileJson, {"{}"}},
        {C::DisableAds, {}, true},
        {C::CurrentBooster, {"1.5"}},
        {C::ScrollUsed, {}, true},
        {C::PhaseChanged, {"3", "30"}},
        {C::PhaseChanging, {"4", "5"}},
        {C::StartingCountDown, {"10"}},
        {C::ShowAddBotButt, {}, true},
        {C::SelectedMap, {"2", "{}"}},
        {C::dayEvent, {}, true},
        {C::InfoList, {R({"7", "ali", "1", "2", "3", "4"}), R({"9", "reza", "1", "2", "3", "4"})}, true},
        {C::YourID, {"7"}},
        {C::Role, {"3"}},
        {C::ChangeRole, {"4"}},
        {C::MafList, {R({"7", "3"})}},
        {C::RolewMojud, {"a", "b"}, true},
        {C::Promote2Mafioso, {}, true},
        {C::MayorRevealed, {}, true},
        {C::LastNuetralRole, {"5"}},
        {C::SetNameLog, {"log"}},
        {C::PossibleTargets, {R({"7", "1"})}, true},
        {C::PossibleTargets2, {R({"9", "1"})}, true},
        {C::Checks1, {R({"7", "1"})}, true},
        {C::Checks2, {R({"9", "0"})}, true},
        {C::VoteCount, {"1", "2"}, true},
        {C::Hide, {}, true},
        {C::BringForJudgment, {"7"}},
        {C::Judged, {"ali"}},
        {C::JudgeCanceled, {"ali"}},
        {C::JudgeMSG, {"ali", "1"}},
        {C::VoteMSG, {"ali", "reza"}},
        {C::JudgmentResult, {"3", "4"}},
        {C::LynchedInfo, {"7", "ali", "3", "will"}},
        {C::LastNightDeadInfo, {R({"7", "2", "null", "note", "MAFIA"})}},
        {C::DIED, {}, true},
        {C::HasDeathnote, {}, true},
        {C::Jailed, {}, true},
        {C::CurseFX, {}, true},
        {C::CameraFxBlood, {}, true},
        {C::CameraFxHeal, {}, true},
        {C::CameraFxPoisonStart, {}, true},
        {C::CameraFxPoisonStop, {}, true},
        {C::CameraFxGlitch2Start, {}, true},
        {C::CameraFxGlitch2Stop, {}, true},
        {C::JesterSoundFx, {}, true},
        {C::MSG, {"ali", "salam", "7"}},
        {C::DeadMSG, {"ali", "salam", "7"}},
        {C::NewWhisper, {"ali", "salam", "7"}},
        {C::ServerMSG, {"notice"}},
        {C::CustomServerMSG, {"notice", "bot"}},
        {C::VoiceMSG, {"ali", "mp3", "3", "7", "100", "120"}},
        {C::VoiceDeadMSG, {"ali", "mp3", "3", "7", "100", "120"}},
        {C::VoiceWhisperMSG, {"ali", "mp3", "3", "7", "100", "120"}},
        {C::VoiceParameters, {"1", "2", "30", "3", "110"}},
        {C::GameFinished, {"MAFIA", "red"}},
        {C::Bonus, {"10", "20", "1"}},
        {C::LastInfo, {R({"0", "ali", "ali7", "3", "1", "7", "0", "1"})}},
        {C::EndData, {"3", "20", "200", "5"}},
        {C::GameEndMaskImages, {"{}"}},
        {C::ShowEndGameMask, {"2"}},
        {C::ShowSponser, {"brand", "banner"}},
        {C::LastAd, {"brand", "banner", "https://example.org"}},
        {C::StopSponser, {}, true},
        {C::ConnectedUsers, {}, true},
        {C::Hack, {}, true},
        {C::UnHack, {}, true},
        {C::Poison, {}, true},
        {C::UnPoison, {}, true},
        {C::Lynch, {}, true},
        {C::RolesInfo, {}, true},
        {C::EndStats, {}, true},
    };
}

// The link's own commands never reach the dispatch.
bool LinkOwn(GameCommand command) {
    return command == GameCommand::Connected2Game || command == GameCommand::Pong ||
           command == GameCommand::SendingStoredMsgs;
}

std::string LineOf(GameCommand command, const std::vector<std::string>& fields) {
    std::string line(game::NameOf(command));
    for (const auto& f : fields)
        line += std::string(net::SPL) + f;
    return line;
}

struct GameProtocolTest : MatchLinkFixture {
    void SendAll(bool cut) {
        auto samples = Samples();
        ExpectOneSampleEach(samples, game::kGameCommandCount);
        std::vector<std::string> lines;
        for (auto& s : samples)
            lines.push_back(LineOf(s.command, cut ? CutShort(s.fields) : s.fields));
        Deliver(lines);
    }
};

TEST_F(GameProtocolTest, EveryCommandReachesItsHandler) {
    rig.Link().i_connection = 2;
    SendAll(false);
    EXPECT_EQ(rig.Link().i_connection, 0) << "the link's own Pong";
    for (auto& s : Samples()) {
        if (!LinkOwn(s.command)) {
            EXPECT_EQ(dispatch->HandledCount(s.command), 1u) << game::NameOf(s.command);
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
    size_t expectedReports = 0;
    for (auto& s : Samples())
        expectedReports += s.shortHandled ? 0 : 1;
    auto reported = ReportedCommands(expectedReports);
    std::multiset<std::string> reportedCommands(reported.begin(), reported.end());
    for (auto& s : Samples()) {
        auto name = std::string(game::NameOf(s.command));
        if (s.shortHandled) {
            if (!LinkOwn(s.command)) {
                EXPECT_EQ(dispatch->HandledCount(s.command), 1u) << name;
            }
            EXPECT_EQ(reportedCommands.count(name), 0u) << name;
        } else {
            if (!LinkOwn(s.command)) {
                EXPECT_EQ(dispatch->HandledCount(s.command), 0u) << name;
            }
            EXPECT_EQ(reportedCommands.count(name), 1u) << name;
        }
    }
    // The link still runs: a line after all of them is handled.
    Deliver({"HideWaiting"});
    EXPECT_EQ(dispatch->HandledCount(GameCommand::HideWaiting), 2u);
}

} // namespace
} // namespace morvik::test
