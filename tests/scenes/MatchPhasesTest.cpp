// The phase machine in the match scene as the program builds it: the announcements of a scripted game
// server open and close the panels, run the count-downs on the top bar, play the phase's music, start the
// village's transitions and show the judgement's verdict, on the injected clock.

#include "engine/Prefs.h"
#include "game/CChatManager.h"
#include "tests/scenes/MatchPhaseFixture.h"

namespace morvik::test {
namespace {

using MatchPhases = MatchPhaseFixture;

// Counts how often the trigger was set on the object's animator; entries with another value are
// skipped, and an object without an animator gives 0. The record adds up over the scene's life, so
// a test that repeats an action compares with a count taken beforehand.
size_t Triggered(engine::GameObject& object, std::string_view trigger) {
    auto* animator = object.GetComponent<engine::Animator>();
    if (!animator)
        return 0;
    size_t n = 0;
    for (const auto& entry : animator->record())
        n += entry.parameter == trigger && entry.value == "set";
    return n;
}

// Gives the name of the clip being heard, or an empty string when the source is gone, stopped or
// has no clip. Comparing with "" therefore checks for silence, whatever the cause.
std::string Playing(const engine::Handle<engine::AudioSource>& source) {
    auto* s = source.Get();
    return s && s->isPlaying() && s->clip() ? s->clip()->name() : "";
}

// Builds one player's record for an InfoList line. The tests vary the id and name, and the other
// four fields are fixed.
std::string Seat(std::string id, std::string name) {
    return net::JoinRecord({std::move(id), std::move(name), "1", "1", "1", "1"});
}

// Deletes the keys in its destructor, so they go even when a failed assertion leaves the test
// early. Without this a flag written by one case would decide the tips of the next.
struct PrefsKeys {
    ~PrefsKeys() {
        for (auto key : {"lastSurname", "game_vir", "jailor_vir", "killer_vir", "maf_vir", "st_music"})
            engine::Prefs::DeleteKey(key);
    }
};

TEST_F(MatchPhases, TheNamePhaseStartsOnlyTheNameCountDownAndOpensTheNamePanelWithTheLastName) {
    PrefsKeys keys;
    // Stored before the scene loads, so the name is already there when the panel opens and fills
    // its input field.
    engine::Prefs::SetString("lastSurname", "علی");
    Join();
    EXPECT_FALSE(Shown("Canvas/SetNamePanel"));
    Send({Line({"PhaseChanging", "1", "1"}), Line({"PhaseChanged", "1", "30"})});
    EXPECT_TRUE(Shown("Canvas/SetNamePanel"));
    EXPECT_EQ(Triggered(h.Get("Canvas/SetNamePanel"), "setnamein"), 1u);
    EXPECT_EQ(h.Get("Canvas/SetNamePanel/main/inp_name").GetComponent<engine::ui::InputField>()->text(),
              "علی");
    EXPECT_EQ(TextAt("Canvas/SetNamePanel/main/txt_SNCT"), "30");
    EXPECT_EQ(Title(), "") << "no phase count-down for the name phase";
    EXPECT_EQ(Time(), "");
    EXPECT_FALSE(Shown("Canvas/MatchEffects/obj_Starting"));
    EXPECT_TRUE(GM().adInitializedOnce);
    Wait(3);
    EXPECT_EQ(TextAt("Canvas/SetNamePanel/main/txt_SNCT"), "27");

    // The role reveal: the name panel closes, the role panel opens half a second later; no count-down.
    Send({Line({"PhaseChanged", "2", "15"})});
    EXPECT_FALSE(Shown("Canvas/SetNamePanel"));
    EXPECT_FALSE(Shown("Canvas/RoleRevealPanel"));
    Wait(0.5);
    EXPECT_TRUE(Shown("Canvas/RoleRevealPanel"));
    EXPECT_EQ(Triggered(h.Get("Canvas/RoleRevealPanel"), "yorolein"), 1u);
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(Time(), "");
}

TEST_F(MatchPhases, VotingCountsDownOnBothLabelsAndANewerPhaseStopsItByItsNextTick) {
    Join();
    Send({Line({"PhaseChanged", "5", "20"})});
    EXPECT_EQ(Title(), "رای گیری");
    EXPECT_EQ(TextAt("Canvas/MatchTopBar/ChatBar/thePhase_chat"), "رای گیری");
    // Reads 20, 19 and 18 at t = 0, 1 and 2, each before waiting, and leaves the loop at t = 3.
    for (int left = 20; left > 17; --left) {
        SCOPED_TRACE(left);
        EXPECT_EQ(Time(), std::to_string(left));
        EXPECT_EQ(ChatTime(), std::to_string(left));
        Wait(1);
    }
    // t = 3: the defence begins; the voting count-down must not write its 16 at t = 4.
    Send({Line({"PhaseChanged", "6", "15"})});
    EXPECT_EQ(Title(), "دفاع");
    EXPECT_EQ(Time(), "15");
    Wait(1);
    EXPECT_EQ(Time(), "14");
    EXPECT_EQ(ChatTime(), "14");
    Wait(14);
    EXPECT_EQ(Time(), "0");
    // Three more seconds give a count-down that runs past its end the chance to show -1 or lower.
    Wait(3);
    EXPECT_EQ(Time(), "0") << "stops at zero";
}

TEST_F(MatchPhases, VotingTwentySecondsEndsAtZeroAndASecondCountDownOfTheSamePhaseTakesOver) {
    Join();
    Send({Line({"PhaseChanged", "5", "20"})});
    Wait(20);
    EXPECT_EQ(Time(), "0");
    // The same phase announced again half-way through a second: one count-down ticks, the newer.
    Send({Line({"PhaseChanged", "5", "10"})});
    Wait(0.5);
    // The first count-down of 10 started half a second ago and would tick on the half seconds
    // between the newer one's ticks. The reads come 1, 2 and 3 s after this line and must give 9,
    // 8 and 7. Two tickers lowering one shared count would already show 8 at the first read.
    Send({Line({"PhaseChanged", "5", "10"})});
    for (int left = 9; left >= 7; --left) {
        Wait(1);
        EXPECT_EQ(Time(), std::to_string(left)) << "one tick a second";
    }
}

TEST_F(MatchPhases, TalkAfterTheRoleRevealAfterNightAndAfterTheDeparted) {
    Join();
    Send({Line({"InfoList", Seat("7", "ali"), Seat("8", "sara")})});
    auto& cloud = h.Get("Canvas/obj_Cloud");

    // After the role reveal: names filled, the reveal closed, the cloud opens; no day transition.
    Send({Line({"PhaseChanged", "2", "5"})});
    // The role panel opens half a second after its phase begins. Without this wait there would be
    // no open panel for the talk phase to close.
    Wait(0.5);
    int32_t started = Spawn().TransitionsStarted();
    Send({Line({"PhaseChanging", "3", "1"})});
    EXPECT_TRUE(GM().isStarted);
    EXPECT_TRUE(UI().areNamesShown);
    EXPECT_EQ(UI().rowNames[1], "sara");
    EXPECT_FALSE(Shown("Canvas/MatchEffects/obj_Starting/ctt_log"));
    EXPECT_EQ(Triggered(h.Get("Canvas/RoleRevealPanel"), "yoroleout"), 1u);
    // Closing takes two steps: the trigger is set at once, and the panel is hidden half a second
    // later, when the cloud also opens.
    EXPECT_TRUE(Shown("Canvas/RoleRevealPanel"));
    Wait(0.5);
    EXPECT_EQ(Triggered(cloud, "cloudgo"), 1u);
    EXPECT_FALSE(Shown("Canvas/RoleRevealPanel"));
    Send({Line({"PhaseChanged", "3", "30"})});
    EXPECT_EQ(TransitionSince(started), "");
    EXPECT_EQ(Playing(GM().MusicPlayer), "") << "no day music right after the reveal";

    // After night: the day transition and the day music; the jail bars open.
    Send({Line({"PhaseChanging", "4", "1"})});
    // The night transition has to start within 0.8 s of the announcement. The baseline is still
    // the one from before the talk phase, which is valid because the talk started no transition.
    Wait(0.8);
    EXPECT_EQ(TransitionSince(started), "NIGHT");
    // A new baseline is needed here, or the NIGHT just seen would count as a start and hide a
    // missing DAY.
    started = Spawn().TransitionsStarted();
    Send({Line({"PhaseChanged", "4", "30"}), "Jailed"});
    EXPECT_TRUE(Shown("Canvas/MatchEffects/obj_jails"));
    Send({Line({"PhaseChanging", "3", "1"})});
    EXPECT_EQ(TransitionSince(started), "DAY");
    EXPECT_FALSE(GM().isJailed);
    EXPECT_FALSE(Shown("Canvas/MatchEffects/obj_jails"));
    Send({Line({"PhaseChanged", "3", "30"})});
    EXPECT_EQ(Playing(GM().MusicPlayer), "day");

    // After the departed: no transition, the bars left as they are.
    Send({Line({"PhaseChanging", "4", "1"}), Line({"PhaseChanged", "4", "30"})});
    Send({Line({"PhaseChanging", "12", "1"}), Line({"PhaseChanged", "12", "5"})});
    EXPECT_TRUE(UI().canIDeadUp);
    EXPECT_FALSE(UI().areNamesShown);
    // The bars are put up again during the departed phase, so that the next talk phase has
    // something it could wrongly clear.
    Send({"Jailed"});
    started = Spawn().TransitionsStarted();
    Send({Line({"PhaseChanging", "3", "1"}), Line({"PhaseChanged", "3", "30"})});
    EXPECT_EQ(TransitionSince(started), "");
    EXPECT_TRUE(GM().isJailed) << "the departed phase left the bars alone";
    // Music and transition are decided apart: talk after the departed plays the day music although
    // the village makes no transition.
    EXPECT_EQ(Playing(GM().MusicPlayer), "day");
}

TEST_F(MatchPhases, TheJudgementResultShowsTheCountsThenTheVerdictThenLowersTheBillboard) {
    struct Case {
        std::string innocent, guilty;
        std::string verdict;
        bool walksHome;
    };
    // The condemned need more guilty than innocent votes, so 4 to 4 acquits. A tie still differs
    // from a clear acquittal: at 5 to 3 the accused walks home to the acquittal music, while at 4
    // to 4 there is no transition and the judgement music plays.
    const Case cases[] = {
        {"3", "5", "ali\nمحکوم به مرگ شد.", false},
        {"5", "3", "ali\nتبرئه شد.", true},
        {"4", "4", "ali\nتبرئه شد.", false},
    };
    Join();
    // The viewer is 8 and the accused is 7. A viewer who is the accused gets the voting line in
    // place of the buttons checked below.
    Send({Line({"InfoList", Seat("7", "ali"), Seat("8", "sara")}), Line({"YourID", "8"})});
    auto& billboard = h.Get("Canvas/JudgementPanel/obj_Billboard");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.innocent + ":" + c.guilty);
        Send({Line({"BringForJudgment", "7"}), Line({"PhaseChanged", "7", "10"})});
        EXPECT_TRUE(Shown("Canvas/JudgementPanel/obj_Billboard/judgeObjects"));
        // The scene is joined once for all cases, so transitions and triggers pile up. Each case
        // measures from its own baselines.
        const int32_t started = Spawn().TransitionsStarted();
        const size_t lowered = Triggered(billboard, "billdown");
        Send({Line({"JudgmentResult", c.innocent, c.guilty})});
        EXPECT_EQ(TransitionSince(started), c.walksHome ? "UNJUDGE" : "");
        EXPECT_EQ(Playing(GM().MusicPlayer), c.walksHome ? "acquittal" : "judgement");
        EXPECT_TRUE(Shown("Canvas/JudgementPanel/judgeStats"));
        EXPECT_EQ(TextAt("Canvas/JudgementPanel/judgeStats/Innos"), c.innocent);
        EXPECT_EQ(TextAt("Canvas/JudgementPanel/judgeStats/Guilts"), c.guilty);
        EXPECT_FALSE(Shown("Canvas/JudgementPanel/judgeRes"));
        EXPECT_FALSE(Shown("Canvas/JudgementPanel/obj_Billboard/judgeObjects"));
        // Each wait stops a quarter second short of a change and the next one reaches it, which
        // fixes the moment to one frame. From the result, the counts give way to the verdict at 2
        // s, the billboard is lowered at 4 s and the verdict goes at 4.75 s.
        Wait(1.75);
        EXPECT_TRUE(Shown("Canvas/JudgementPanel/judgeStats"));
        Wait(0.25);
        EXPECT_FALSE(Shown("Canvas/JudgementPanel/judgeStats"));
        EXPECT_TRUE(Shown("Canvas/JudgementPanel/judgeRes"));
        EXPECT_EQ(TextAt("Canvas/JudgementPanel/judgeRes"), c.verdict);
        Wait(1.75);
        EXPECT_EQ(Triggered(billboard, "billdown"), lowered);
        Wait(0.25);
        EXPECT_EQ(Triggered(billboard, "billdown"), lowered + 1);
        Wait(0.5);
        EXPECT_TRUE(Shown("Canvas/JudgementPanel/judgeRes"));
        Wait(0.25);
        EXPECT_FALSE(Shown("Canvas/JudgementPanel/judgeRes"));
    }
}

TEST_F(MatchPhases, TheAccusedAndTheDeadSeeTheVotingLineInsteadOfTheButtons) {
    Join();
    // The viewer and the accused share the id 7, and both are known before the voting begins,
    // because the phase picks between buttons and text when it starts.
    Send({Line({"InfoList", Seat("7", "ali")}), Line({"YourID", "7"}), Line({"BringForJudgment", "7"}),
          Line({"PhaseChanged", "7", "10"})});
    EXPECT_FALSE(Shown("Canvas/JudgementPanel/obj_Billboard/judgeObjects"));
    EXPECT_TRUE(Shown("Canvas/JudgementPanel/judgeRes"));
    EXPECT_EQ(TextAt("Canvas/JudgementPanel/judgeRes"), "در حال رای گیری ...");
}

TEST_F(MatchPhases, TheNightClipStartsSoItEndsFiveSecondsAfterTheNightAndANewPhaseCancelsIt) {
    Join();
    const float clip = GM().nightMusicLength;
    ASSERT_GT(clip, 0.f);
    // A night of clip + 15 s: the clip starts 20 s in.
    const int night = static_cast<int>(clip) + 15;
    Send({Line({"PhaseChanged", "4", std::to_string(night)})});
    Wait(19.75);
    EXPECT_NE(Playing(GM().MusicPlayer), "night");
    Wait(0.25);
    EXPECT_EQ(Playing(GM().MusicPlayer), "night");

    // A short night: the delay is negative and the clip starts at once.
    Send({Line({"PhaseChanged", "4", "10"})});
    EXPECT_EQ(Playing(GM().MusicPlayer), "night");

    // The departed phase comes before the clip was due: it never starts.
    GM().StopMusic();
    // The music was stopped first because the short night left its clip playing, and the last
    // check would take that for a late start.
    Send({Line({"PhaseChanged", "4", std::to_string(night)})});
    Wait(5);
    Send({Line({"PhaseChanging", "12", "1"})});
    // This brings the total to 35 s, well past the 20 s at which the clip was due. The checks
    // after it want both no start left pending and no night clip playing.
    Wait(30);
    EXPECT_FALSE(GM().IsMusicStartPending());
    EXPECT_NE(Playing(GM().MusicPlayer), "night");
}

TEST_F(MatchPhases, TalkTipsFollowTheFirstRunFlags) {
    // One viewer's role and stored flags, with the tip the talk phase must show. In the flags 1
    // means not yet seen, and cleared names those that showing the tip sets to 0.
    struct Case {
        const char* name;
        int32_t role;
        int gameVir, jailorVir, killerVir, mafVir;
        int32_t tip; // -1 none
        std::vector<std::string> cleared;
    };
    // With game_vir at 1 no tip appears and no flag is spent. The mafia row clears two flags for
    // one visible tip: the killer tip is due first and tip 8 then takes its place, so both count
    // as seen. Once maf_vir is 0 the same role is left with tip 7.
    const Case cases[] = {
        {"first match: no tips", 12, 1, 1, 1, 1, -1, {}},
        {"interrogator", 5, 0, 1, 1, 1, 5, {"jailor_vir"}},
        {"interrogator, seen", 5, 0, 0, 1, 1, -1, {}},
        {"mafia: the mafia tip replaces the killer tip", 12, 0, 1, 1, 1, 8, {"killer_vir", "maf_vir"}},
        {"mafia, mafia tip seen", 12, 0, 1, 1, 0, 7, {"killer_vir"}},
        {"a killer outside the mafia", 20, 0, 1, 1, 1, 7, {"killer_vir"}},
        {"a villager", 1, 0, 1, 1, 1, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so the keys are wiped after each case, not just at the end of
        // the test.
        PrefsKeys keys;
        engine::Prefs::SetInt("game_vir", c.gameVir);
        engine::Prefs::SetInt("jailor_vir", c.jailorVir);
        engine::Prefs::SetInt("killer_vir", c.killerVir);
        engine::Prefs::SetInt("maf_vir", c.mafVir);
        Join();
        // The role is set on the manager after Join, which loads the scene anew for each case, and
        // before the talk phase that reads it.
        GM().myRole = c.role;
        Send({Line({"PhaseChanged", "3", "30"})});
        EXPECT_EQ(UI().shownTip, c.tip);
        EXPECT_EQ(Shown("Canvas/MatchEffects/obj_tuts"), c.tip >= 0);
        const std::pair<const char*, int> flags[] = {
            {"jailor_vir", c.jailorVir}, {"killer_vir", c.killerVir}, {"maf_vir", c.mafVir}};
        for (const auto& [key, before] : flags) {
            const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), key) != c.cleared.end();
            // A missing key reads as 1 here, so a flag counts as cleared only if 0 was really
            // written, and a deleted one would fail the check.
            EXPECT_EQ(engine::Prefs::GetInt(key, 1), cleared ? 0 : before) << key;
        }
    }
}

TEST_F(MatchPhases, APhaseOutsideTheTitleTableShowsNoTitleAndTheNextMessageIsHandled) {
    Join();
    Send({Line({"PhaseChanged", "5", "20"})});
    // Both lines go out together, so the second waits right behind the phase that has no title.
    // The new id below proves that the dispatch went on to it.
    Send({Line({"PhaseChanged", "20", "9"}), Line({"YourID", "9"})});
    EXPECT_EQ(Title(), "");
    // The missing title does not stop the count-down, which starts from the announced 9.
    EXPECT_EQ(Time(), "9");
    EXPECT_EQ(GM().myID, 9);
    // Searching backwards from position 0 can match only at the start of the line, so this looks
    // for error reports the client sent to the server.
    for (const auto& line : peer->Lines(connection))
        EXPECT_EQ(line.rfind("ClientErrorReport", 0), std::string::npos) << line;
    // Numbers past either end of the title table give an empty title instead of reading outside
    // it.
    EXPECT_EQ(game::CUIHandler::PhaseTitle(71), "");
    EXPECT_EQ(game::CUIHandler::PhaseTitle(-1), "");
}

TEST_F(MatchPhases, EffectCuesDrawTheirOverlays) {
    Join();
    struct Case {
        const char* on;
        const char* off;
        const char* overlay;
    };
    const Case cases[] = {
        {"CameraFxGlitch2Start", "CameraFxGlitch2Stop", "Canvas/MatchEffects/Glitch"},
        {"CameraFxPoisonStart", "CameraFxPoisonStop", "Canvas/MatchEffects/Drunk2Fx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        Send({c.on});
        EXPECT_TRUE(Shown(c.overlay));
        Send({c.off});
        EXPECT_FALSE(Shown(c.overlay));
    }
    Send({"CameraFxBlood"});
    EXPECT_TRUE(Shown("Canvas/MatchEffects/fx_blood"));
    // The cue sounds go through FxPlayer, apart from the match music, so the jester can start its
    // own sound and stop the music in one cue.
    EXPECT_EQ(Playing(GM().FxPlayer), "kill");
    Send({"JesterSoundFx"});
    EXPECT_TRUE(Shown("Canvas/MatchEffects/Glitch2Fx"));
    EXPECT_EQ(Playing(GM().FxPlayer), "jester");
    EXPECT_EQ(Playing(GM().MusicPlayer), "") << "the jester stops the music";
    // The night takes the second glitch away with its sound.
    Send({Line({"PhaseChanging", "4", "1"})});
    EXPECT_FALSE(Shown("Canvas/MatchEffects/Glitch2Fx"));
    EXPECT_EQ(Playing(GM().FxPlayer), "");
    Send({"CurseFX"});
    EXPECT_EQ(Triggered(h.Get("Canvas/MatchEffects"), "curse"), 1u);
    EXPECT_EQ(Playing(GM().FxPlayer), "ghost");
}

TEST_F(MatchPhases,
       NightDefenceLastWordTheDepartedAndTheMorningLowerTheChatAndABegunPhaseCountsVoicesAfresh) {
    // The lines in before set the phase that the tested line follows, lowers tells whether an
    // expanded chat must close, and begins whether the voice count starts again.
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::string line;
        bool lowers;
        bool begins;
    };
    // The two talk rows send the same line and differ only in the phase before it: talk lowers the
    // chat after night but not after voting. The begins column is true just where the line is
    // PhaseChanged, as PhaseChanging merely announces the phase.
    const Case cases[] = {
        {"night changing", {}, Line({"PhaseChanging", "4", "1"}), true, false},
        {"defence begun", {}, Line({"PhaseChanged", "6", "20"}), true, true},
        {"last word changing", {}, Line({"PhaseChanging", "8", "1"}), true, false},
        {"the departed begun", {}, Line({"PhaseChanged", "12", "5"}), true, true},
        {"talk after night",
         {Line({"PhaseChanged", "4", "30"})},
         Line({"PhaseChanging", "3", "1"}),
         true,
         false},
        {"talk after voting",
         {Line({"PhaseChanged", "5", "30"})},
         Line({"PhaseChanging", "3", "1"}),
         false,
         false},
        {"voting begun", {}, Line({"PhaseChanged", "5", "20"}), false, true},
    };
    Join();
    auto& chat = *game::CChatManager::ChatManager;
    EXPECT_EQ(chat.musicPlayer.Get(), GM().MusicPlayer.Get()) << "the chat mutes the match music";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.before.empty())
            Send(c.before);
        // An earlier case may have lowered the chat. It has to be open here, or a case that lowers
        // it would pass without doing anything.
        if (!chat.isExpandedNow)
            chat.ExpandToggle();
        // Set after the earlier lines are sent, since a PhaseChanged among them would put the
        // count back to 0. Any value but 0 would show whether the tested line resets it.
        chat.voicesThisPhase = 2;
        Send({c.line});
        EXPECT_EQ(chat.isExpandedNow, !c.lowers);
        EXPECT_EQ(chat.voicesThisPhase, c.begins ? 0 : 2);
    }
}

} // namespace
} // namespace morvik::test
