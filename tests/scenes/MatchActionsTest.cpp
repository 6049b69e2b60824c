// The match screen's actions in the scene as the program builds it: each tap sends one game-link command
// to a scripted game server, and every mark shows only when the server's answer says so.

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/world/Transform.h"
#include "game/CChatManager.h"
#include "game/CRole2Handler.h"
#include "game/NightMarker.h"
#include "tests/scenes/MatchPhaseFixture.h"
#include "tests/scenes/MatchSentFixture.h"
#include "tests/support/UiDriver.h"
#include <nlohmann/json.hpp>

namespace morvik::test {
namespace {

// Counts how often the trigger was set, so a test can tell once from twice. An object without an
// animator gives 0, the same as a trigger that never fired.
size_t Triggered(engine::GameObject& object, std::string_view trigger) {
    auto* animator = object.GetComponent<engine::Animator>();
    size_t n = 0;
    if (animator)
        for (const auto& entry : animator->record())
            n += entry.parameter == trigger && entry.value == "set";
    return n;
}

struct MatchActions : MatchSentFixture {
    // Seats three players in row order: id 7 in row 0, id 8 in row 1 and id 9 in row 2. The client
    // itself is 8, so row 1 is the own row in the tests below.
    void Seat3() {
        Send({Line({"InfoList", SeatRecord("7", "ali"), SeatRecord("8", "sara"), SeatRecord("9", "reza")}),
              Line({"YourID", "8"})});
    }
    // The index is the zero-based row, not the player's id.
    std::string Row(int i, std::string_view rest) {
        return "Canvas/PlayerList/Panel/Rows/row_player_" + std::to_string(i) + "/" + std::string(rest);
    }
    // The step after the click lets its effects reach the scene before the test looks at it.
    void Tap(std::string_view path) {
        Click(h, path);
        h.Step();
    }
};

TEST_F(MatchActions, TheGuessersNightTapGuessListAgainCancelAndPick) {
    Join();
    Seat3();
    // Role 32 is what makes a night tap open the guess list as well as send the target.
    UI().myRoleItem.id = 32;
    // The server offers only 7 and 9, so the own row gets no button in this phase.
    Send({Line({"PhaseChanged", "4", "30"}),
          Line({"PossibleTargets", net::JoinRecord({"7", "1"}), net::JoinRecord({"9", "1"})})});
    EXPECT_TRUE(Shown(Row(0, "Button_Check1")));
    EXPECT_FALSE(Shown(Row(1, "Button_Check1")));

    // Tap: the target goes out, the guess list opens with its title.
    Tap(Row(0, "Button_Check1"));
    EXPECT_EQ(SentAtLeast(1), (std::vector<std::string>{Line({"SetNightTarget", "7"})}));
    EXPECT_TRUE(Shown("Canvas/GuessPanel"));
    EXPECT_EQ(TextAt("Canvas/GuessPanel/main/NatoBoxTitle"), "حدس شما برای نقش ali");
    EXPECT_FALSE(Shown(Row(0, "Button_Check1/check1_x"))) << "no mark before the server's answer";
    Send({Line({"Checks1", net::JoinRecord({"7", "1"})})});
    EXPECT_TRUE(Shown(Row(0, "Button_Check1/check1_x")));

    // Tap the same player again: the target once more, no guess pending.
    UI().ChooseNatoRole(-1); // close the list first so the row can be tapped
    // Closing the list with -1 is not silent: it sends the target a second time and clears the
    // pending guess. The server reads a repeated target as a withdrawal.
    ASSERT_EQ(SentAtLeast(2).back(), Line({"SetNightTarget", "7"}));
    EXPECT_EQ(UI().NatoingID, -1);
    Tap(Row(0, "Button_Check1"));
    EXPECT_EQ(SentAtLeast(3).back(), Line({"SetNightTarget", "7"}));
    // NatoingID holds the id of the player being guessed, here 7, and is -1 while no guess is
    // pending.
    EXPECT_EQ(UI().NatoingID, 7);
    Tap("Canvas/GuessPanel/main/butt_cancelNato");
    EXPECT_EQ(SentAtLeast(4).back(), Line({"SetNightTarget", "7"})) << "the repeat withdraws the target";
    EXPECT_FALSE(Shown("Canvas/GuessPanel"));
    EXPECT_EQ(UI().NatoingID, -1);

    // Another player, then a pick from the list.
    Tap(Row(2, "Button_Check1"));
    EXPECT_EQ(SentAtLeast(5).back(), Line({"SetNightTarget", "9"}));
    EXPECT_EQ(TextAt("Canvas/GuessPanel/main/NatoBoxTitle"), "حدس شما برای نقش reza");
    // A pick sends only the guessed role. The target went out with the tap and must not be
    // repeated, since a repeat would withdraw it.
    UI().ChooseNatoRole(20);
    EXPECT_EQ(SentAtLeast(6).back(), Line({"SetGuessedRoleID", "20"}));
    EXPECT_FALSE(Shown("Canvas/GuessPanel"));
    // Four sends for player 7, one for player 9 and one for the guess; any extra command would
    // break the exact count.
    EXPECT_EQ(Sent().size(), 6u);
}

TEST_F(MatchActions, VotingTheSecondCheckPerPhaseAndJudgingTwice) {
    Join();
    Seat3();
    // Phase 5 is the voting phase: the same first check that sent SetNightTarget at night now
    // sends Vote.
    Send({Line({"PhaseChanged", "5", "20"})});
    EXPECT_TRUE(Shown(Row(0, "Button_Check1")));
    EXPECT_FALSE(Shown(Row(1, "Button_Check1"))) << "not on oneself";
    Tap(Row(2, "Button_Check1"));
    EXPECT_EQ(SentAtLeast(1).back(), Line({"Vote", "9"}));

    // The second check: the interrogator's day target, or the second target of a two-target night.
    UI().ChooseJailTarget(0);
    EXPECT_EQ(SentAtLeast(2).back(), Line({"SetDayTarget", "7"}));
    // The second check has its own list of targets, independent of the first: only 9 is named, so
    // only row 2 shows it.
    Send({Line({"PossibleTargets2", net::JoinRecord({"9", "1"})})});
    EXPECT_TRUE(Shown(Row(2, "Button_Check2")));
    EXPECT_FALSE(Shown(Row(0, "Button_Check2")));
    Tap(Row(2, "Button_Check2"));
    EXPECT_EQ(SentAtLeast(3).back(), Line({"SetSecondNightTarget", "9"}));
    // Outside night and voting the first check sends nothing.
    Send({Line({"PhaseChanged", "6", "10"})});
    // That nothing is sent is proved by the full list at the end, where Judge follows directly on
    // SetSecondNightTarget.
    UI().ChooseTarget(0);

    // Judging: innocent, then guilty, then guilty again takes it back; -1 sends nothing.
    Send({Line({"BringForJudgment", "7"}), Line({"PhaseChanged", "7", "10"})});
    const std::string inno = "Canvas/JudgementPanel/obj_Billboard/judgeObjects/butt_inno";
    const std::string guilty = "Canvas/JudgementPanel/obj_Billboard/judgeObjects/butt_guilty";
    // The judgement field is 0 for innocent, 1 for guilty and -1 for none.
    Tap(inno);
    EXPECT_EQ(UI().judgement, 0);
    Tap(guilty);
    EXPECT_EQ(UI().judgement, 1);
    // Taking the verdict back sends the same "Judge 1" again rather than a separate command, so
    // the list below ends with it twice.
    Tap(guilty);
    EXPECT_EQ(UI().judgement, -1);
    UI().Judge(-1);
    EXPECT_EQ(SentAtLeast(6),
              (std::vector<std::string>{Line({"Vote", "9"}), Line({"SetDayTarget", "7"}),
                                        Line({"SetSecondNightTarget", "9"}), Line({"Judge", "0"}),
                                        Line({"Judge", "1"}), Line({"Judge", "1"})}));
}

// Each pair in a Checks1 message is a player id and a flag, 1 to mark and 0 to clear. The
// animator's trigger is the marked row plus one, and "0" when no mark is left.
TEST_F(MatchActions, ChecksMarkersFollowTheServer) {
    Join();
    Seat3();
    auto& marker = *h.Get("Canvas/an_nightTarget").GetComponent<engine::Animator>();
    struct Case {
        std::vector<std::string> pairs;
        std::vector<bool> marks;
        std::string trigger;
    };
    // The cases build on each other, so their order matters. The first marks 8 in row 1, giving
    // "2". The second names 7 and 9 only, keeps the mark of 8 and triggers "3" for row 2. The
    // third clears all three. The fourth names id 50, which has no seat and is skipped, and then
    // marks 8 again.
    const Case cases[] = {
        {{net::JoinRecord({"8", "1"})}, {false, true, false}, "2"},
        // Players a message does not name keep their mark.
        {{net::JoinRecord({"7", "1"}), net::JoinRecord({"9", "1"})}, {true, true, true}, "3"},
        {{net::JoinRecord({"7", "0"}), net::JoinRecord({"8", "0"}), net::JoinRecord({"9", "0"})},
         {false, false, false},
         "0"},
        {{net::JoinRecord({"50", "1"}), net::JoinRecord({"8", "1"})}, {false, true, false}, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        // The line is joined by hand because the number of pairs differs from case to case.
        std::string line = "Checks1";
        for (const auto& p : c.pairs)
            line += std::string(net::SPL) + p;
        // Clearing first makes the last entry in the record belong to this message and not to the
        // one before.
        marker.ClearRecord();
        Send({line});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(h.Get(Row(i, "Button_Check1/check1_x")).activeSelf(), c.marks[static_cast<size_t>(i)])
                << i;
        ASSERT_FALSE(marker.record().empty());
        EXPECT_EQ(marker.record().back().parameter, c.trigger);
        // The village's mark stands over the marked player's house.
        auto& mark = h.Get("World/NightMarker");
        // Turns the trigger back into a seat: "3" gives seat 2, and "0" gives -1, for which the
        // village mark must be hidden.
        const int32_t client = std::stoi(c.trigger) - 1;
        ASSERT_EQ(mark.activeSelf(), client >= 0);
        if (client < 0)
            continue;
        auto* house = Spawn().players.at(static_cast<size_t>(client)).slot.Get();
        ASSERT_NE(house, nullptr);
        const auto at = house->gameObject().GetComponent<engine::world::Transform>()->position();
        const auto shown = mark.GetComponent<engine::world::Transform>()->position();
        // The mark has the same x as the house and sits kHeight above it.
        EXPECT_FLOAT_EQ(shown.x, at.x);
        EXPECT_FLOAT_EQ(shown.y, at.y + game::NightMarker::kHeight);
    }
    // The last case left the mark standing over seat 1, so there is something for the night to
    // clear.
    Send({Line({"PhaseChanging", "4", "1"})});
    EXPECT_FALSE(h.Get("World/NightMarker").activeSelf()) << "night's start clears the mark";
}

TEST_F(MatchActions, VoteCountsShowTheRowsCoveredAndReportTheRest) {
    Join();
    Seat3();
    // Counts come in row order without ids: 2 for row 0, 0 for row 1 and 1 for row 2.
    Send({Line({"VoteCount", "2", "0", "1"})});
    EXPECT_EQ(TextAt(Row(0, "voteCount")), "2");
    EXPECT_TRUE(Shown(Row(2, "voteCount")));
    // One count for three seated players. The short message is neither dropped nor read past its
    // end: row 0 takes the 5, and the client tells the server about the rest.
    peer->Send(connection, Line({"VoteCount", "5"}));
    EXPECT_TRUE(h.RunUntil([&] {
        // The report travels back over the link, so the server's received lines are searched again
        // until it turns up.
        for (const auto& line : peer->Lines(connection))
            if (line.rfind("ClientErrorReport", 0) == 0 && line.find("VoteCount") != std::string::npos)
                return true;
        return false;
    })) << "the rest is reported";
    EXPECT_EQ(TextAt(Row(0, "voteCount")), "5") << "the covered row is updated";
    Send({"Hide"});
    EXPECT_FALSE(Shown(Row(0, "voteCount")));
}

TEST_F(MatchActions, NameEntryAcceptsPersianOnly) {
    // The last name is kept in the preferences, which outlive a test. It is removed before
    // joining, so that no earlier name is present, and again at the end for the tests that follow.
    engine::Prefs::DeleteKey("lastSurname");
    Join();
    Send({Line({"PhaseChanged", "1", "30"})});
    const std::string field = "Canvas/SetNamePanel/main/inp_name";
    struct Case {
        const char* name;
        std::string typed;
        std::string log;
        std::string fieldAfter;
        std::string sent; // empty: nothing
    };
    const std::string latin = "لطفا اسم را فارسی تایپ کنید.";
    const std::string letters = "لطفا تنها از حروف فارسی استفاده کنید.";
    // Latin text has its own message and stays in the field for correction, while the other
    // rejected names are cleared. The Arabic yeh and kaf look much like the Persian letters but
    // are different code points, and they are refused. A Persian digit is accepted.
    const Case cases[] = {
        {"Latin", "Ali", latin, "Ali", ""},
        {"a blank between two words", "علی رضا", letters, "", ""},
        {"Arabic yeh", "علي", letters, "", ""},
        {"Arabic kaf", "كيان", letters, "", ""},
        {"a zero-width non-joiner", "می\u200Cرود", letters, "", ""},
        {"empty", "", "در صورت خالي گذاشتن، يک نام تصادفي به شما تعلق خواهد گرفت.", "", ""},
        {"Persian with a Persian digit", "علی۱", "", "", Line({"SetName", "علی۱"})},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Longer than the 2 s during which a repeated press is ignored; without it each case after
        // the first would test only that limit.
        Wait(2.25);
        h.Get(field).GetComponent<engine::ui::InputField>()->SetText(c.typed);
        Tap("Canvas/SetNamePanel/main/butt_setName");
        EXPECT_EQ(TextAt("Canvas/SetNamePanel/main/txt_setNameLog"), c.log);
        EXPECT_EQ(h.Get(field).GetComponent<engine::ui::InputField>()->text(), c.fieldAfter);
        if (!c.sent.empty()) {
            // The expected number of commands grows only for names that are accepted, so a
            // rejected name that was sent anyway would shift the results.
            EXPECT_EQ(SentAtLeast(++sent).back(), c.sent);
            EXPECT_EQ(engine::Prefs::GetString("lastSurname"), "علی۱");
        }
    }
    // A second press within 2 s is ignored.
    h.Get(field).GetComponent<engine::ui::InputField>()->SetText("رضا");
    Tap("Canvas/SetNamePanel/main/butt_setName");
    EXPECT_EQ(h.Get(field).GetComponent<engine::ui::InputField>()->text(), "رضا");
    Wait(2.25);
    Tap("Canvas/SetNamePanel/main/butt_setName");
    EXPECT_EQ(SentAtLeast(2).back(), Line({"SetName", "رضا"}));
    EXPECT_EQ(Sent().size(), 2u);
    engine::Prefs::DeleteKey("lastSurname");
}

TEST_F(MatchActions, WaitingWithNoAnswerIsGoneAfter20AndAHalfSecondsWithItsNotice) {
    Join();
    UI().Waiting(true);
    EXPECT_TRUE(Shown("Canvas/MatchBoards/an_PleaseWait"));
    // The panel is still up at 20 s and gone at 20.5 s, so the two waits bracket the timeout.
    Wait(20, 0.5);
    EXPECT_TRUE(Shown("Canvas/MatchBoards/an_PleaseWait"));
    Wait(0.5, 0.5);
    EXPECT_FALSE(Shown("Canvas/MatchBoards/an_PleaseWait"));
    EXPECT_TRUE(Shown("Canvas/MatchBoards/anm_board00"));
    EXPECT_EQ(TextAt("Canvas/MatchBoards/anm_board00/txt_board00"), "مشکلي پيش آمد، لطفا دوباره تلاش کنيد.");
    // An answer in time closes it and no notice follows.
    UI().Waiting(true);
    Send({"HideWaiting"});
    EXPECT_FALSE(Shown("Canvas/MatchBoards/an_PleaseWait"));
    // 25 s is well past the 20.5 s limit: a timeout left running after the answer would have
    // raised the notice by now.
    Wait(25, 0.5);
    EXPECT_FALSE(Shown("Canvas/MatchBoards/anm_board00"));
}

TEST_F(MatchActions, RolesPresentFiveThenThree) {
    Join();
    Send({Line({"RolewMojud", "a", "b", "c", "d", "e"})});
    EXPECT_TRUE(Shown("Canvas/MatchBoards/obj_RolesPresent"));
    EXPECT_EQ(UI().ShownRoles(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // The shorter list must replace the longer one completely; "d" and "e" may not linger in the
    // last two places.
    Send({Line({"RolewMojud", "x", "y", "z"})});
    EXPECT_EQ(UI().ShownRoles(), (std::vector<std::string>{"x", "y", "z"}));
}

TEST(MatchDeathNote, TheHoldersAreAnExplicitSet) {
    // The range starts below zero to cover unset roles, and runs through the gaps between holders,
    // such as 8 to 10 and 24 to 26, which a simple range check would wrongly include.
    for (int32_t role = -2; role < 80; ++role) {
        const bool holder = role == 5 || role == 6 || role == 7 || role == 11 || role == 12 || role == 18 ||
                            role == 19 || role == 20 || role == 22 || role == 23 || role == 27;
        EXPECT_EQ(game::CUIHandler::IsDeathNoteHolder(role), holder) << role;
    }
}

TEST_F(MatchActions, ServerNotifyTwiceTheSecondBoardKeepsItsThreeSeconds) {
    Join();
    Send({Line({"ServerNotify", "یک"})});
    Wait(2);
    Send({Line({"ServerNotify", "دو"})});
    EXPECT_EQ(TextAt("Canvas/MatchBoards/anm_board00/txt_board00"), "دو");
    // This is 3.5 s after the first notice, when its own close would be due, but only 1.5 s after
    // the second.
    Wait(1.5);
    EXPECT_TRUE(Shown("Canvas/MatchBoards/anm_board00")) << "the first board's close is cancelled";
    // Now the second board has had its full 3 s and closes.
    Wait(1.5);
    EXPECT_FALSE(Shown("Canvas/MatchBoards/anm_board00"));
}

TEST_F(MatchActions, QuickChatTwiceWithinTwoSecondsSendsOnce) {
    Join();
    Wait(3);
    Tap("Canvas/PlayerList/Controls/butt_quick0");
    Wait(1);
    Tap("Canvas/PlayerList/Controls/butt_quick1");
    EXPECT_EQ(SentAtLeast(1), (std::vector<std::string>{Line({"Msg", "سلام"})}));
    // The refusal is a line in the player's own chat and nothing goes to the server.
    ASSERT_FALSE(game::CChatManager::ChatManager->lines.empty());
    EXPECT_EQ(game::CChatManager::ChatManager->lines.back().text, "لطفا صبر کنید.");
    EXPECT_EQ(game::CChatManager::ChatManager->lines.back().mode, "GUILTY");
    // This makes 2.25 s since the message that was sent but only 1.25 s since the refused one, so
    // a refused press must not restart the waiting time.
    Wait(1.25);
    Tap("Canvas/PlayerList/Controls/butt_quick1");
    EXPECT_EQ(SentAtLeast(2).back(), Line({"Msg", "موافقم"}));
}

} // namespace
} // namespace morvik::test

namespace morvik::test {
namespace {

// A role catalogue that outlives the match scene, as the loading scene's does.
struct MatchWithRoles : MatchActions {
    game::CRole2Handler* roles = nullptr;

    // The catalogue has to be in place before Join, and the object is marked to survive scene
    // loads so that the match scene still finds it. The role data is read by a coroutine, hence
    // the wait until it reports completion.
    void LoadRoles(const nlohmann::json& catalogue) {
        auto& object = h.scene().CreateObject("CRole2Handler");
        roles = &object.AddComponent<game::CRole2Handler>();
        engine::GameObject::DontDestroyOnLoad(&object);
        h.Step();
        bool done = false;
        (void)roles->StartRoutine(Await(roles, catalogue.dump(), &done));
        ASSERT_TRUE(h.RunUntil([&] { return done; }));
    }
    // The text is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference to the caller's temporary would dangle after the first suspension. The flag is set
    // only once Check has finished.
    static engine::Routine Await(game::CRole2Handler* handler, std::string json, bool* done) {
        co_await handler->Check(std::move(json));
        *done = true;
    }
    // Roles 1 to 14, "r<id>" described "d<id>"; 11 and up are mafia. No pictures.
    static nlohmann::json FourteenRoles() {
        nlohmann::json list = nlohmann::json::array();
        for (int id = 1; id <= 14; ++id) {
            const auto n = std::to_string(id);
            // ID, FileSize and isShown are strings holding numbers, while Team is a real number.
            list.push_back({{"FileName", "null"},
                            {"FileSize", "0"},
                            {"MedalFileName", "null"},
                            {"MedalFileSize", "0"},
                            {"ID", n},
                            {"Team", id > 10 ? 1 : 0},
                            {"Name", "r" + n},
                            {"Desc", "d" + n},
                            {"URL", ""},
                            {"MedalURL", ""},
                            {"isShown", "1"},
                            {"Cat", "c"},
                            {"SubCat", ""},
                            {"Unique", "u"},
                            {"SheriffDetection", "s"},
                            {"InvestigatorDetection", "i"},
                            {"AttackPower", "a"},
                            {"DefencePower", "d"}});
        }
        return list;
    }
    // The handler survives scene changes, so it must be destroyed here or the next test would
    // start with this catalogue. The step lets the destruction happen while the scene still runs,
    // before the base class takes it down.
    void TearDown() override {
        if (auto* handler = game::CRole2Handler::Roles2)
            engine::GameObject::Destroy(&handler->gameObject());
        h.Step();
        MatchActions::TearDown();
    }
};

TEST_F(MatchWithRoles, TheRoleRevealSpinsTwelveTimesThenShowsTheOwnRoleThenGoes) {
    LoadRoles(FourteenRoles());
    Join();
    Send({Line({"Role", "12"}), Line({"PhaseChanged", "2", "10"})});
    h.StepBy(0.5);
    auto& reveal = h.Get("Canvas/RoleRevealPanel");
    ASSERT_TRUE(reveal.activeSelf());
    // Frames land on the routine's own waits: the own picture, then a spin every 0.05 s.
    h.StepBy(0.01);
    EXPECT_EQ(UI().roleSpins, 1);
    // Each round checks both sides of the 0.05 s wait: after 0.04 s the count is unchanged, after
    // 0.01 s more it rises by one. The first spin came before the loop, so eleven rounds bring it
    // to 12.
    for (int spin = 2; spin <= 12; ++spin) {
        h.StepBy(0.04);
        EXPECT_EQ(UI().roleSpins, spin - 1) << "not before its 0.05 s";
        h.StepBy(0.01);
        EXPECT_EQ(UI().roleSpins, spin);
    }
    h.StepBy(0.05);
    EXPECT_EQ(UI().roleSpins, 12) << "twelve in all";
    // The own role in its team's colour, the label stored mirrored for the shaper.
    EXPECT_EQ(TextAt("Canvas/RoleRevealPanel/main/myRole0"), ">/color< r12 >color=#BF0000FF<");
    EXPECT_EQ(TextAt("Canvas/RoleRevealPanel/main/roleDesc0"), "d12");
    EXPECT_EQ(TextAt("Canvas/RoleRevealPanel/main/Alliance"), "عضو مافیا");
    // With the 0.05 s above this is 0.75 s after the last spin, and the trigger has not fired. At
    // 0.85 s it has, exactly once.
    h.StepBy(0.7);
    EXPECT_EQ(Triggered(reveal, "go2"), 0u);
    h.StepBy(0.1);
    EXPECT_EQ(Triggered(reveal, "go2"), 1u);
}

TEST_F(MatchWithRoles, PromotionTakesTheDescriptionFromTheCatalogue) {
    LoadRoles(FourteenRoles());
    Join();
    Send({"Promote2Mafioso"});
    // The name is the promotion's own text, not the catalogue's "r12"; only the description "d12"
    // comes from the entry for role 12. That role is a death note holder, so its button appears as
    // well.
    EXPECT_EQ(TextAt("Canvas/RoleRevealPanel/main/myRole0"), ">/color< نوچه مافیا >color=#BF0000FF<");
    EXPECT_EQ(TextAt("Canvas/RoleRevealPanel/main/roleDesc0"), "d12");
    EXPECT_TRUE(Shown("Canvas/PlayerList/Controls/obj_deathnote"));
}

// With no catalogue loaded the lookup finds nothing, and the description must be blank while the
// promotion still goes through.
TEST_F(MatchActions, PromotionWithoutACatalogueEntryShowsNoDescription) {
    Join();
    Send({"Promote2Mafioso"});
    EXPECT_EQ(TextAt("Canvas/RoleRevealPanel/main/roleDesc0"), "");
}

TEST_F(MatchActions, TheRoleButtonsFollowTheRoleWhenTheNamesAreFilled) {
    struct Case {
        int32_t role;
        bool deathNote, mayor;
    };
    const Case cases[] = {{5, true, false},   {27, true, false}, {1, false, false},
                          {32, false, false}, {33, false, true}, {37, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        Join();
        Seat3();
        // The role is set before the phase messages because the buttons are decided while those
        // are handled; setting it later would leave them as they were.
        GM().myRole = c.role;
        Send({Line({"PhaseChanged", "2", "5"}), Line({"PhaseChanging", "3", "1"})});
        EXPECT_EQ(Shown("Canvas/PlayerList/Controls/obj_deathnote"), c.deathNote);
        EXPECT_EQ(Shown("Canvas/PlayerList/Controls/mayorButton"), c.mayor);
        // The row's text has a space in front of the name.
        EXPECT_EQ(TextAt(Row(1, "name")), " sara");
    }
}

TEST_F(MatchActions, TheMayorsRevealAsksFirstThenSendsAndWaits) {
    Join();
    Seat3();
    GM().myRole = 33;
    Send({Line({"PhaseChanged", "2", "5"}), Line({"PhaseChanging", "3", "1"})});
    Tap("Canvas/PlayerList/Controls/mayorButton");
    EXPECT_TRUE(Shown("Canvas/MatchBoards/anm_YesNo"));
    EXPECT_EQ(TextAt("Canvas/MatchBoards/anm_YesNo/bg/d_text"), "آیا از آشکار سازی نقش خود اطمینان دارید؟");
    Tap("Canvas/MatchBoards/anm_YesNo/bg/d_no");
    EXPECT_FALSE(Shown("Canvas/MatchBoards/anm_YesNo"));
    // Answering no closes the question and sends nothing, so the button can be used again.
    EXPECT_TRUE(Sent().empty());
    Tap("Canvas/PlayerList/Controls/mayorButton");
    Tap("Canvas/MatchBoards/anm_YesNo/bg/d_yes");
    EXPECT_EQ(SentAtLeast(1), (std::vector<std::string>{"RevealMayor"}));
    EXPECT_TRUE(Shown("Canvas/MatchBoards/an_PleaseWait"));
    // One answer from the server does two things: it removes the button, since the reveal cannot
    // be repeated, and ends the waiting panel.
    Send({"MayorRevealed"});
    EXPECT_FALSE(Shown("Canvas/PlayerList/Controls/mayorButton"));
    EXPECT_FALSE(Shown("Canvas/MatchBoards/an_PleaseWait"));
}

} // namespace
} // namespace morvik::test

namespace morvik::test {
namespace {

TEST_F(MatchActions, TheMusicSwitchAndStartWithBots) {
    Join();
    auto* music = GM().MusicPlayer.Get();
    // Compared with the state at the start and not with a fixed value, so the test holds whether
    // the music begins muted or not.
    const bool mutedAtStart = music->mute();
    Tap("Canvas/PlayerList/Controls/butt_music");
    EXPECT_EQ(music->mute(), !mutedAtStart);
    Tap("Canvas/PlayerList/Controls/butt_music");
    EXPECT_EQ(music->mute(), mutedAtStart);

    Send({"ShowAddBotButt"});
    ASSERT_TRUE(Shown("Canvas/obj_startWithBots"));
    Tap("Canvas/obj_startWithBots");
    EXPECT_EQ(SentAtLeast(1), (std::vector<std::string>{"StartWithBots"}));
    // The button hides itself on the tap, without waiting for the server, which only decides when
    // it appears.
    EXPECT_FALSE(Shown("Canvas/obj_startWithBots"));
}

TEST_F(MatchActions, ARowIsCrossedOutInItsTeamsColour) {
    Join();
    Seat3();
    // These phase messages fill in the rows' names, which the length of the crossing line depends
    // on.
    Send({Line({"PhaseChanged", "2", "5"}), Line({"PhaseChanging", "3", "1"})});
    struct Case {
        int row;
        int32_t team;
        bool hasRole;
        engine::Color colour;
    };
    // Team 1 is crossed out in red and team 0 in green. A player whose role is not known has team
    // -1 and gets a nearly black line.
    const Case cases[] = {{0, 1, true, {0.6f, 0, 0, 1}},
                          {1, 0, true, {0, 0.59f, 0, 1}},
                          {2, -1, false, {0.06f, 0.06f, 0.12f, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        UI().playerListItems[static_cast<size_t>(c.row)].Cross(c.team, c.hasRole);
        EXPECT_TRUE(Shown(Row(c.row, "cross")));
        EXPECT_TRUE(Shown(Row(c.row, "xCross")));
        EXPECT_FALSE(Shown(Row(c.row, "number")));
        const auto& name = GM().names[static_cast<size_t>(c.row)];
        // The line is drawn as underscores, one more than the size of the name: a size of 4 gives
        // 5 of them.
        EXPECT_EQ(TextAt(Row(c.row, "cross")), std::string(name.size() + 1, '_'));
        EXPECT_EQ(h.Get(Row(c.row, "cross")).GetComponent<engine::ui::Text>()->color(), c.colour);
    }
}

} // namespace
} // namespace morvik::test
