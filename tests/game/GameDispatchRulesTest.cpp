// The rules the dispatch applies itself: the phase rules, the seating of "InfoList", the chat lines of
// "MSG", judgement and vote lines, targets, roles and profiles, through the real link on loopback.

#include "game/ChatWrap.h"
#include "tests/game/MatchLinkFixture.h"

#include <gtest/gtest.h>

namespace morvik::test {
namespace {

using game::ChatLine;
using game::GameReceived;
using game::WrappedLine;

// Delivers server lines over the link and checks what the handlers leave on GM(), UI(), Chat() and
// Spawn() and in the rig's list of calls. Tests that look at a player's seat deliver "InfoList"
// first, because later records are matched to seats by its ids. Bad input ends in one of two ways:
// a list skips the bad record and goes on unreported, or the handler stops at the fault, keeps
// what it wrote and the command is reported. The ChatWrap tests call the line splitting directly,
// and the "MSG" test then shows its result arriving in the chat.
std::string Rec(std::vector<std::string> values) {
    return net::JoinRecord(values);
}

struct GameDispatchRules : MatchLinkFixture {
    // The clip the effect source plays.
    std::string FxClip() {
        // With no source or no clip the answer is an empty string, so a sound that never played
        // fails the comparison instead of crashing the test.
        auto* fx = GM().FxPlayer.Get();
        return fx && fx->clip() ? fx->clip()->name() : "";
    }
};

TEST_F(GameDispatchRules, PhaseChangedElevenChangesNothing) {
    // Phase 5 goes first so that there are values for phase 11 to leave alone.
    Deliver({Line({"PhaseChanged", "5", "20"}), Line({"PhaseChanged", "11", "9"})});
    // Phase 11 still counts as handled: it is accepted and ignored, not refused.
    EXPECT_EQ(dispatch->HandledCount(GameReceived::PhaseChanged), 2u);
    EXPECT_EQ(rig.Link().run().lastPhase, 5);
    EXPECT_EQ(UI().GPhase, 5);
    EXPECT_EQ(GM().currentPhaseDuration, 20);
    EXPECT_EQ(GM().currentPhase, 5);
    EXPECT_TRUE(ReportedCommands().empty());
}

TEST_F(GameDispatchRules, PhaseChangedStartsThePhaseAndItsCountDown) {
    // Which count-down starts is the match scene's test (MatchPhases).
    struct Case {
        std::string phase, seconds;
    };
    // The phases are out of numeric order on purpose of the check: each line's number is taken as
    // it comes, whatever phase ran before.
    const Case cases[] = {{"5", "30"}, {"1", "10"}, {"2", "15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        Deliver({Line({"PhaseChanged", c.phase, c.seconds})});
        // The number ends up in three places, on the link, the screen and the game manager, and
        // they must agree.
        const int32_t phase = std::stoi(c.phase);
        EXPECT_EQ(rig.Link().run().lastPhase, phase);
        EXPECT_EQ(UI().GPhase, phase);
        EXPECT_EQ(GM().currentPhaseDuration, std::stoi(c.seconds));
        EXPECT_EQ(GM().currentPhase, phase);
    }
}

TEST_F(GameDispatchRules, ARejoiningAttemptsFirstPhaseRestoresTheScreen) {
    struct Case {
        std::string phase;
        std::vector<std::string> seams; // the scene's screen, through the link's seams
        bool started;
    };
    // Phase 3 makes both calls, in this order, phase 4 only the second, and phase 2 neither. Phase
    // 2 also leaves the match not started.
    const Case cases[] = {
        {"3", {"WhatIsDeadMayNeverDie", "CloudHanlde(0)"}, true},
        {"4", {"CloudHanlde(0)"}, true},
        {"2", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        // The rows share one fixture, so the calls and flags of the row before must be put back
        // first.
        rig.calls.clear();
        UI().obj_Starting = true;
        GM().isStarted = false;
        rig.Link().run().isReconnecting = true;
        Deliver({Line({"PhaseChanged", c.phase, "30"})});
        // The first phase uses up the rejoin, so the phases after it are handled as usual.
        EXPECT_FALSE(rig.Link().run().isReconnecting);
        // The starting screen goes away in all three rows, also for phase 2, which restores
        // nothing else.
        EXPECT_FALSE(UI().obj_Starting);
        EXPECT_EQ(rig.calls, c.seams);
        EXPECT_EQ(GM().isStarted, c.started);
    }
}

TEST_F(GameDispatchRules, PhaseChangingEightWhileRejoiningOnlyNotesThePhase) {
    rig.Link().run().isReconnecting = true;
    Deliver({Line({"PhaseChanging", "8", "5"})});
    EXPECT_EQ(rig.Link().run().lastPhase, 8);
    // The 5 seconds of the line are not taken while rejoining, though lastPhase has already moved
    // to 8.
    EXPECT_EQ(GM().changingTime, 0);
    // The flag is lowered by hand and the same line sent again, so the flag alone explains the
    // different outcome.
    rig.Link().run().isReconnecting = false;
    Deliver({Line({"PhaseChanging", "8", "5"})});
    EXPECT_EQ(GM().changingTime, 5);
}

TEST_F(GameDispatchRules, InfoListSkipsABadRecordAndTheNextTakesItsSeat) {
    // One unreadable number spoils the whole record. Seats are given out to good records only, so
    // id 9 gets seat 1, not 2.
    Deliver({Line({"InfoList", Rec({"7", "ali", "1", "2", "3", "4"}), Rec({"8", "bad", "1", "2", "3", "x"}),
                   Rec({"9", "reza", "5", "6", "7", "8"})})});
    EXPECT_EQ(UI().playerCount, 2);
    EXPECT_EQ(Spawn().players.size(), 2u);
    EXPECT_EQ(GM().id[1], 9);
    EXPECT_EQ(GM().names[1], "reza");
    // After the name come the character, the house, a number not checked here and the tomb: 5, 6,
    // 7 and 8 in this record.
    EXPECT_EQ(Spawn().house_id[1], 6);
    EXPECT_EQ(Spawn().char_id[1], 5);
    EXPECT_EQ(Spawn().tomb_id[1], 8);
    // -1 is the answer for an id without a seat.
    EXPECT_EQ(GM().GetClientID(8), -1);
    EXPECT_TRUE(ReportedCommands().empty());
}

TEST_F(GameDispatchRules, SeatsVotesAndMafiaListsStopAtTwelve) {
    std::vector<std::string> line{"InfoList"};
    // Ids 100 to 112 make thirteen records, one more than there are seats, so 112 is the one left
    // out.
    for (int i = 0; i < 13; ++i)
        line.push_back(Rec({std::to_string(100 + i), "p", "1", "2", "3", "4"}));
    std::string text = line[0];
    for (size_t i = 1; i < line.size(); ++i)
        text += std::string(net::SPL) + line[i];
    Deliver({text});
    EXPECT_EQ(UI().playerCount, 12);
    EXPECT_EQ(GM().GetClientID(112), -1);

    // Both lists are longer than the twelve seats, with 14 votes and 13 mafia records, and the
    // surplus must be dropped.
    std::vector<std::string> votes(14, "1"), mafia;
    for (int i = 0; i < 13; ++i)
        mafia.push_back(Rec({std::to_string(100 + i), "20"}));
    Deliver({net::Join("VoteCount", votes), net::Join("MafList", mafia)});
    EXPECT_EQ(UI().voteCounts.size(), 12u);
    EXPECT_EQ(UI().mafIds.size(), 12u);
    EXPECT_EQ(UI().mafRoles.size(), 12u);
}

// Texts of a given length in UTF-16 units: ASCII letters, or one emoji (two units) placed across a cut.
std::string Letters(size_t n, char c = 'a') {
    return std::string(n, c);
}
// Persian letters: one unit each, two bytes each in UTF-8.
std::string Persian(size_t n, std::string_view letter = "س") {
    // 46 of these letters take 92 bytes, so counting bytes instead of units would cut much too
    // early.
    std::string text;
    for (size_t i = 0; i < n; ++i)
        text += letter;
    return text;
}

TEST(ChatWrap, LinesOfALivingPlayersMessage) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<WrappedLine> lines;
    };
    const std::string emoji = "\xF0\x9F\x98\x80"; // U+1F600, two units
    // Up to 45 units stay on one line. A longer text gets a blank after 40 units and another 46
    // units later. With the blanks at both ends the first line is 1 + 40 + 1 = 42 units and the
    // second 1 + 46 + 1 = 48, and the rest follows with a leading blank only. The first line is
    // "NORMAL" and those after it "NEWLINE". In the emoji row 39 letters put its two units at 40
    // and 41, right across the cut.
    const Case cases[] = {
        {"45 units: one line", Letters(45), {{" " + Letters(45), "NORMAL"}}},
        {"46 units: 40 and 6",
         Letters(40) + Letters(6, 'b'),
         {{" " + Letters(40) + " ", "NORMAL"}, {" " + Letters(6, 'b'), "NEWLINE"}}},
        {"100 units: 42, 48 and the rest",
         Letters(40) + Letters(46, 'b') + Letters(14, 'c'),
         {{" " + Letters(40) + " ", "NORMAL"},
          {" " + Letters(46, 'b') + " ", "NEWLINE"},
          {" " + Letters(14, 'c'), "NEWLINE"}}},
        {"46 Persian units",
         Persian(40) + Persian(6, "م"),
         {{" " + Persian(40) + " ", "NORMAL"}, {" " + Persian(6, "م"), "NEWLINE"}}},
        {"100 Persian units",
         Persian(40) + Persian(46, "م") + Persian(14, "ی"),
         {{" " + Persian(40) + " ", "NORMAL"},
          {" " + Persian(46, "م") + " ", "NEWLINE"},
          {" " + Persian(14, "ی"), "NEWLINE"}}},
        // The emoji would be split by the first blank: the blank goes before it.
        {"46 units with an emoji across the first cut",
         Letters(39) + emoji + Letters(5, 'b'),
         {{" " + Letters(39) + " ", "NORMAL"}, {" " + emoji + Letters(5, 'b'), "NEWLINE"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::WrapChat(c.text), c.lines);
    }
}

TEST(ChatWrap, LinesOfADeadPlayersMessage) {
    // 45 units stay whole although the first cut is at 42: the cuts apply only once the message is
    // longer than 45.
    EXPECT_EQ(game::SplitDeadChat(Letters(45)), (std::vector<WrappedLine>{{Letters(45), "DEAD"}}));
    // No blanks are added here, so the pieces add up to the text: 42 + 48 + 10 = 100.
    EXPECT_EQ(game::SplitDeadChat(Letters(42) + Letters(58, 'b')),
              (std::vector<WrappedLine>{
                  {Letters(42), "DEAD"}, {Letters(48, 'b'), "DEAD2"}, {Letters(10, 'b'), "DEAD2"}}));
    EXPECT_EQ(game::SplitDeadChat(Persian(45)), (std::vector<WrappedLine>{{Persian(45), "DEAD"}}));
    EXPECT_EQ(game::SplitDeadChat(Persian(42) + Persian(58, "م")),
              (std::vector<WrappedLine>{
                  {Persian(42), "DEAD"}, {Persian(48, "م"), "DEAD2"}, {Persian(10, "م"), "DEAD2"}}));
    // A cut inside the emoji moves back before it, so every line stays valid text.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // The text is 41 + 2 + 5 = 48 units, so it is split. The emoji takes units 42 and 43, so the
    // cut at 42 moves back to 41.
    EXPECT_EQ(game::SplitDeadChat(Letters(41) + emoji + Letters(5, 'b')),
              (std::vector<WrappedLine>{{Letters(41), "DEAD"}, {emoji + Letters(5, 'b'), "DEAD2"}}));
}

TEST_F(GameDispatchRules, MSGLinesCarryTheSenderAndUserId) {
    // The text has 46 units and so wraps into two lines. "JudgeMSG" with 3 adds none, which leaves
    // three in all.
    Deliver({Line({"MSG", "ali", Letters(40) + Letters(6, 'b'), "7"}), Line({"JudgeMSG", "ali", "3"}),
             Line({"VoteMSG", "ali", "-1"})});
    // Each piece of a wrapped message repeats the sender and the user id, so no piece depends on
    // the one before it. The vote line has no id.
    EXPECT_EQ(Chat().lines, (std::vector<ChatLine>{{" " + Letters(40) + " ", "ali", "NORMAL", "7"},
                                                   {" " + Letters(6, 'b'), "ali", "NEWLINE", "7"},
                                                   {"", "ali", "VOTECANCEL", ""}}));
}

TEST_F(GameDispatchRules, MorningReportSkipsAPlayerWithoutASeat) {
    Deliver(
        {Line({"InfoList", Rec({"7", "ali", "1", "2", "3", "4"}), Rec({"8", "sara", "1", "2", "3", "4"})})});
    // Nobody sits under id 50, so its record is passed over and the count is 2, not 3.
    Deliver({Line({"LastNightDeadInfo", Rec({"8", "20", "my will", "null", "MAFIA"}),
                   Rec({"50", "3", "null", "null", "MAFIA"}), Rec({"7", "4", "null", "note", "SERIAL"})})});
    const auto& d = UI().deathData;
    EXPECT_EQ(d.count, 2);
    // These are seats, not ids: 8 sits at 1 and 7 at 0. The lists in deathData follow the order of
    // the report.
    EXPECT_EQ(d.id, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(d.name, (std::vector<std::string>{"sara", "ali"}));
    // "null" on the wire means no will and is stored as an empty text.
    EXPECT_EQ(d.will, (std::vector<std::string>{"my will", ""}));
    EXPECT_EQ(d.deathnote, (std::vector<std::string>{"", "note"}));
    EXPECT_EQ(GM().roles[1], 20);
    // Unlike deathData, the roles and the strDead texts are indexed by seat: ali comes second in
    // the report but sits at 0.
    EXPECT_EQ(UI().strDeadDN[0], "note");
    EXPECT_EQ(UI().strDeadReason[0], "-");
    EXPECT_TRUE(UI().isDeathReportRunning);
    EXPECT_TRUE(ReportedCommands().empty());
}

TEST_F(GameDispatchRules, AFailingMessageKeepsWhatItsHandlerDidBeforeTheFault) {
    // A rejoin's first phase with a bad duration: the rejoin and the phase are done, nothing is started.
    rig.Link().run().isReconnecting = true;
    UI().obj_Starting = true;
    Deliver({Line({"PhaseChanged", "3", "x"})});
    EXPECT_FALSE(rig.Link().run().isReconnecting);
    EXPECT_FALSE(UI().obj_Starting);
    // The screen's phase is written before the duration is read and the manager's after it, so the
    // bad "x" leaves the first at 3 and the second at 0. Moving the read would change what a
    // failed line leaves behind.
    EXPECT_EQ(UI().GPhase, 3);
    EXPECT_EQ(GM().currentPhase, 0);

    // A thirteenth dead player: the twelve before it are written, no report is made.
    std::vector<std::string> seats, dead;
    // Seat i gets id 100 + i and role 20 + i, so the last of the twelve, seat 11, must end with
    // role 31.
    for (int i = 0; i < 12; ++i) {
        seats.push_back(Rec({std::to_string(100 + i), "p", "1", "2", "3", "4"}));
        dead.push_back(Rec({std::to_string(100 + i), std::to_string(20 + i), "null", "null", "MAFIA"}));
    }
    // Id 100 has a seat, so this record is refused for its position in the list and not for an
    // unknown player.
    dead.push_back(Rec({"100", "5", "null", "null", "MAFIA"}));
    Deliver({net::Join("InfoList", seats), net::Join("LastNightDeadInfo", dead)});
    EXPECT_EQ(GM().roles[11], 31);
    // Still 20 and not 5: the thirteenth record wrote nothing over the first.
    EXPECT_EQ(GM().roles[0], 20);
    // The count stays 0 because the report is put together only after all records have been read.
    EXPECT_EQ(UI().deathData.count, 0);

    // Voice rules with a bad pitch: everything before the pitch is set.
    Deliver({Line({"VoiceParameters", "1", "3", "60", "5", "high"})});
    EXPECT_TRUE(Chat().isVoiceEnabled);
    EXPECT_EQ(Chat().voiceCountLimit, 5);
    // The pitch keeps its starting value, since "high" gives no number to replace it.
    EXPECT_FLOAT_EQ(Chat().voicePitch, 1.0f);

    // One report for each failing line, in the order of delivery. The "InfoList" sent along with
    // the deaths is not among them.
    EXPECT_EQ(ReportedCommands(3),
              (std::vector<std::string>{"PhaseChanged", "LastNightDeadInfo", "VoiceParameters"}));
}

TEST_F(GameDispatchRules, JudgementAndVoteLines) {
    struct Case {
        std::string line;
        std::vector<ChatLine> lines;
    };
    // A verdict of 0, 1 or 2 picks the kind of line, and 3 gives no line and no report. "JudgeMSG"
    // puts the name in the text field, while "Judged" and "JudgeCanceled" put it in the sender's.
    // For "VoteMSG" the second field is the player voted for, or -1 when the vote is withdrawn.
    const Case cases[] = {
        {Line({"JudgeMSG", "ali", "0"}), {{"ali", "", "JUDGED_INNO", ""}}},
        {Line({"JudgeMSG", "ali", "1"}), {{"ali", "", "JUDGED_GUILTY", ""}}},
        {Line({"JudgeMSG", "ali", "2"}), {{"ali", "", "JUDGED_NOT", ""}}},
        {Line({"JudgeMSG", "ali", "3"}), {}},
        {Line({"VoteMSG", "ali", "-1"}), {{"", "ali", "VOTECANCEL", ""}}},
        {Line({"VoteMSG", "ali", "reza"}), {{"reza", "ali", "VOTE", ""}}},
        {Line({"Judged", "ali"}), {{"", "ali", "JUDGED", ""}}},
        {Line({"JudgeCanceled", "ali"}), {{"", "ali", "UNJUDGED", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The chat keeps its lines from one row to the next, so each row starts from an empty
        // list.
        Chat().lines.clear();
        Deliver({c.line});
        EXPECT_EQ(Chat().lines, c.lines);
    }
    EXPECT_TRUE(ReportedCommands().empty());
}

TEST_F(GameDispatchRules, JudgmentResultWritesBothCountsAndStartsTheResultPhaseOutsideTheReplay) {
    // The innocent line comes first, matching the order of the two numbers in the message.
    const std::vector<ChatLine> lines{{"3 رای بیگناه", "", "INNO", ""}, {"5 رای گناهکار", "", "GUILTY", ""}};
    Deliver({Line({"JudgmentResult", "3", "5"})});
    EXPECT_EQ(Chat().lines, lines);
    EXPECT_EQ(UI().txt_innos, "3");
    EXPECT_EQ(UI().txt_guilts, "5");
    EXPECT_EQ(GM().newPhase, 71);
    EXPECT_EQ(UI().innocentCount, 3);
    EXPECT_EQ(UI().guiltyCount, 5);

    // Put back to 0, or the 71 from the first result would hide whether the second one started the
    // phase.
    GM().newPhase = 0;
    // "SendingStoredMsgs" with 1 begins the replay, so it has to come before the result.
    Deliver({Line({"SendingStoredMsgs", "1"}), Line({"JudgmentResult", "1", "2"})});
    // The replayed result still adds its two lines to the two already there.
    EXPECT_EQ(Chat().lines.size(), 4u);
    EXPECT_EQ(UI().txt_guilts, "2");
    EXPECT_EQ(GM().newPhase, 0) << "the replay shows the result only";
}

TEST_F(GameDispatchRules, PossibleTargetsSkipsABadRecordAndSetsTheOthers) {
    Deliver({Line({"InfoList", Rec({"7", "ali", "1", "2", "3", "4"}), Rec({"8", "sara", "1", "2", "3", "4"}),
                   Rec({"9", "reza", "1", "2", "3", "4"})})});
    // Raised beforehand, so the record of id 8 with 0 has to lower it. Otherwise a flag that was
    // never touched would pass as well.
    UI().isPossibleTarget[1] = true;
    // "x" is no id and 50 has no seat. Both are skipped, and the records after them still count.
    Deliver({Line({"PossibleTargets", Rec({"7", "1"}), Rec({"x", "1"}), Rec({"50", "1"}), Rec({"9", "1"}),
                   Rec({"8", "0"})})});
    EXPECT_TRUE(UI().isPossibleTarget[0]);
    EXPECT_FALSE(UI().isPossibleTarget[1]);
    EXPECT_TRUE(UI().isPossibleTarget[2]);
    EXPECT_EQ(UI().target, -1);
    EXPECT_TRUE(ReportedCommands().empty());
}

TEST_F(GameDispatchRules, RoleMissingFromTheCatalogueIsTheNotFoundRoleWithThatId) {
    // The catalogue is reached through a static, so a change to its entry would be seen by every
    // later lookup. The id is noted here to compare at the end.
    auto& catalogue = *game::CRole2Handler::Roles2;
    const int sharedId = catalogue.RoleNotFound.id;
    Deliver({Line({"Role", "999"})});
    EXPECT_EQ(GM().myRole, 999);
    EXPECT_EQ(UI().myRoleID, 999);
    // The received id goes into the screen's own copy of the not-found role.
    EXPECT_EQ(UI().myRoleItem.id, 999);
    EXPECT_EQ(UI().myRoleItem.name, catalogue.RoleNotFound.name);
    EXPECT_EQ(catalogue.RoleNotFound.id, sharedId) << "the catalogue's own entry stays as it was";
    EXPECT_EQ(rig.LogLinesStartingWith("ROLE NOT FOUND!"), 1u);
}

TEST_F(GameDispatchRules, ProfileAvatarFollowsTheMenusRule) {
    // "-1" is kept as a number, while "L7" drops its letter and gives 7. The skin and the house
    // are read in the same way: C3 gives 3 and H4 gives 4.
    const std::pair<std::string, int32_t> cases[] = {{"-1", -1}, {"L7", 7}};
    for (const auto& [avatar, logo] : cases) {
        SCOPED_TRACE(avatar);
        Deliver({Line(
            {"ProfileInfo", "12", "sara", "340", avatar, "C3", "H4", "5", "6", "7", "1", "Ekip", "0"})});
        EXPECT_EQ(UI().profile.logo, logo);
        EXPECT_EQ(UI().profile.skin, 3);
        EXPECT_EQ(UI().profile.house, 4);
    }
}

TEST_F(GameDispatchRules, DisconnectedShowsTheLinksLostConnectionPanel) {
    // The one command, sent without fields, must make both calls, and each of them once.
    Deliver({"Disconnected"});
    EXPECT_EQ(rig.Count(rig.calls, "CloudHanlde(1)"), 1u);
    EXPECT_EQ(rig.Count(rig.calls, "ShowLostConnection"), 1u);
}

TEST_F(GameDispatchRules, CameraEffectsSwitchTheirOwnFlag) {
    struct Case {
        const char* command;
        bool game::CGameManager::*flag;
        bool on;
    };
    // The names don't line up: the poison commands switch Drunk2Fx, the Glitch2 commands switch
    // Glitch, and Glitch2Fx belongs to the jester's command.
    const Case cases[] = {
        {"CameraFxPoisonStart", &game::CGameManager::Drunk2Fx, true},
        {"CameraFxPoisonStop", &game::CGameManager::Drunk2Fx, false},
        {"CameraFxGlitch2Start", &game::CGameManager::Glitch, true},
        {"CameraFxGlitch2Stop", &game::CGameManager::Glitch, false},
        {"JesterSoundFx", &game::CGameManager::Glitch2Fx, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Starts from the opposite value, so a handler that does nothing fails the row.
        GM().*c.flag = !c.on;
        Deliver({c.command});
        EXPECT_EQ(GM().*c.flag, c.on);
    }
    // The last row's command also plays a clip, which is still on the source here.
    EXPECT_EQ(FxClip(), "jester");
    // The rows above left it off, so it is raised again for "DIED" to have something to end.
    GM().Drunk2Fx = true;
    Deliver({"DIED"});
    EXPECT_FALSE(GM().Drunk2Fx) << "dying ends the drunk effect";
    const std::pair<std::string, std::string> sounds[] = {
        {"Jailed", "jail"}, {"CurseFX", "ghost"}, {"CameraFxHeal", "heal"}};
    for (const auto& [command, fx] : sounds) {
        SCOPED_TRACE(command);
        Deliver({command});
        EXPECT_EQ(FxClip(), fx);
    }
    // "Jailed" does more than play its sound: the flag is still set after the two commands that
    // followed.
    EXPECT_TRUE(GM().isJailed);
}

TEST_F(GameDispatchRules, VoiceParametersAndVoiceLines) {
    // Speed and pitch come as percentages: 120 gives 1.2, 150 gives 1.5 and 80 gives 0.8. In the
    // voice line the number before the two percentages is the user id.
    Deliver({Line({"VoiceParameters", "1", "3", "60", "5", "120"}),
             Line({"VoiceDeadMSG", "ali", "bXAz", "4", "7", "150", "80"})});
    auto& chat = Chat();
    EXPECT_TRUE(chat.isVoiceEnabled);
    EXPECT_EQ(chat.sendButtonTrigger, "voice");
    EXPECT_EQ(chat.minimumVoiceLength, 3);
    EXPECT_EQ(chat.duration, 60);
    EXPECT_EQ(chat.voiceCountLimit, 5);
    EXPECT_FLOAT_EQ(chat.voicePitch, 1.2f);
    // Both error texts carry the received limits, 3 seconds and 5 messages, so they have to be
    // built anew from each set of rules.
    EXPECT_EQ(chat.txt_voiceMinError, "براي فرستادن پيام صوتي، 3 ثانيه دکمه را نگه داريد.");
    EXPECT_EQ(chat.txt_voiceLimitError, "تنها 5 پیام صوتی میتوانید در هر فاز بفرستید!");
    ASSERT_EQ(chat.voices.size(), 1u);
    EXPECT_EQ(chat.voices[0].mode, "DEAD");
    EXPECT_EQ(chat.voices[0].sender, "ali");
    EXPECT_EQ(chat.voices[0].userID, "7");
    EXPECT_FLOAT_EQ(chat.voices[0].speed, 1.5f);
    EXPECT_FLOAT_EQ(chat.voices[0].pitch, 0.8f);

    // Turning voice off also gives the send button back to text chat.
    Deliver({Line({"VoiceParameters", "0", "3", "60", "5", "100"})});
    EXPECT_FALSE(chat.isVoiceEnabled);
    EXPECT_EQ(chat.sendButtonTrigger, "chat");
}

TEST_F(GameDispatchRules, CameraFxBloodIsOneToThree) {
    // The channel isn't the same each time, so a single pass could miss a wrong one. Thirty passes
    // make that unlikely.
    for (int i = 0; i < 30; ++i) {
        // Cleared in each pass, or channels set earlier would spoil the count of zeros.
        GM().bloodIntensity.fill(0);
        GM().fx_blood = false;
        Deliver({"CameraFxBlood"});
        EXPECT_TRUE(GM().fx_blood);
        const auto& b = GM().bloodIntensity;
        // Two zeros among three means exactly one channel was set. Its strength is left open.
        EXPECT_EQ(std::count(b.begin(), b.begin() + 3, 0), 2) << "one of the first three channels";
        EXPECT_EQ(b[3], 0);
    }
}

} // namespace
// Stands after the end of the unnamed namespace but can still use the fixture, since those names
// stay visible in the rest of the file.
TEST_F(GameDispatchRules, ScreenEffectsGoOneWayThroughTheScenesSeams) {
    // "ExitGame" goes the same way and leaves the scene: GameProtocolTest.ExitGameLeavesForTheMenu.
    const std::pair<std::string, std::string> cases[] = {
        {"ShowAddBotButt", "ShowStartWithBots"},
        {"Disconnected", "CloudHanlde(1)"},
    };
    for (const auto& [command, call] : cases) {
        SCOPED_TRACE(command);
        rig.calls.clear();
        const int32_t callsBefore = UI().callCount;
        Deliver({command});
        ASSERT_FALSE(rig.calls.empty());
        // Only the first call is compared, because "Disconnected" makes a second one,
        // ShowLostConnection.
        EXPECT_EQ(rig.calls.front(), call);
        // Compared with the count taken just before the delivery, so calls noted earlier don't
        // matter.
        EXPECT_EQ(UI().callCount, callsBefore) << "not also written down on the match screen";
    }
}

} // namespace morvik::test
