// Deaths through the real link on loopback: the death tables, the morning report's steps, the own will
// and death note sent on close, the panels by code and the will copied to the clipboard.

#include "engine/Animator.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/game/MatchLinkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvik::test {
namespace {

// Plays server lines into the match handlers, then reads what they leave on GM(), UI(), animators
// and text widgets. SetUp seats three players first, so seats 0, 1 and 2 stand for ids 7, 8 and 9
// in the tests. A test creates the widgets and animators it needs and binds them to the UI's
// handles before the step that uses them. Run moves game time on for the timed report, Triggers
// reads what an animator was told, and Sent reads what reached the peer.
std::string Rec(std::vector<std::string> values) {
    return net::JoinRecord(values);
}

struct Deaths : MatchLinkFixture {
    void SetUp() override {
        MatchLinkFixture::SetUp();
        // Seats follow the order of these records. Putting another record in front would shift the
        // indexes that the tests use.
        Deliver({Line({"InfoList", Rec({"7", "ali", "1", "2", "3", "4"}),
                       Rec({"8", "sara", "1", "2", "3", "4"}), Rec({"9", "reza", "1", "2", "3", "4"})})});
    }

    // The graph is empty, yet the triggers set on it are still recorded, and that record is what
    // the tests compare.
    engine::Animator& PanelAnimator(const std::string& name) {
        auto& object = rig.h.scene().CreateObject(name);
        return object.AddComponent<engine::Animator>(engine::AnimatorGraph{});
    }

    template <typename T>
    T& Widget(const std::string& name) {
        return rig.h.scene().CreateObject(name).AddComponent<T>();
    }

    // Keeps the order of the record and passes over entries with another value than "set", so
    // comparing the whole list also catches an extra or repeated trigger.
    static std::vector<std::string> Triggers(const engine::Animator& animator) {
        std::vector<std::string> names;
        for (const auto& entry : animator.record())
            if (entry.value == "set")
                names.push_back(entry.parameter);
        return names;
    }

    // Game time in tenths, the link's keep-alive held off.
    void Run(double seconds) {
        // Ten additions of 0.1 give just under 1 in binary, so Run(1) takes 11 steps, not 10.
        // Leave room for one step more when choosing a time.
        for (double t = 0; t < seconds; t += 0.1) {
            // Cleared on each pass, not once per run: Run(25) makes about 250 steps, between which
            // the counter could build up.
            rig.Link().i_connection = 0;
            rig.h.StepBy(0.1);
        }
    }

    // The lines of a command the peer has received so far.
    std::vector<std::string> Sent(std::string_view command) {
        // The separator is part of the prefix, so a longer command that begins with the same word
        // doesn't match. What comes back is the rest of the line after that first separator.
        std::vector<std::string> lines;
        for (const auto& line : rig.peer->Lines(1))
            if (line.rfind(std::string(command) + std::string(net::SPL), 0) == 0)
                lines.push_back(line.substr(command.size() + net::SPL.size()));
        return lines;
    }
};

TEST_F(Deaths, MorningReportOfTwoWaitsForTheDepartedPhaseThenGoesPlayerByPlayer) {
    auto& notePanel = PanelAnimator("drdn");
    UI().an_dr_DeadDeathNote = engine::Handle<engine::Animator>(&notePanel);
    auto& deathLine = Widget<engine::ui::Text>("deathLine");
    UI().txt_dr_death = engine::Handle<engine::ui::Text>(&deathLine);
    // The fields are id, role, will, death note and cause. Causes can be joined by an underscore:
    // -4_-3 becomes one sentence naming both, while -9 gives just "-".
    Deliver({Line({"LastNightDeadInfo", Rec({"8", "12", "null", "<b>note</b>", "-4_-3"}),
                   Rec({"9", "3", "null", "null", "-9"})})});

    EXPECT_EQ(UI().strDeadReason[1], "توسط از احساس گناه و حین محافظت کشته شد.");
    EXPECT_EQ(UI().strDeadReason[2], "-");
    EXPECT_FALSE(GM().isAlive[1]);
    EXPECT_FALSE(GM().isAlive[2]);
    EXPECT_TRUE(GM().isDeathReporting[1] && GM().isDeathReporting[2]);

    // Held on its first step until the departed phase begins.
    Run(5);
    // The report counts as running from its delivery, even while it waits and has shown nothing.
    EXPECT_TRUE(UI().isDeathReportRunning);
    EXPECT_TRUE(Triggers(notePanel).empty());
    // Set by hand in place of the phase that would raise it.
    UI().canIDeadUp = true;
    Run(1.5); // 0.4, the board's clip, then the first death line
    // The waiting report takes the flag down as it goes on, so the same flag can't release a later
    // report.
    EXPECT_FALSE(UI().canIDeadUp);
    EXPECT_EQ(UI().currentDead, 1);
    // The shown line ends in other words than strDeadReason[1] above, so the two texts can't stand
    // in for each other.
    EXPECT_EQ(deathLine.text(), "sara توسط از احساس گناه و حین محافظت به قتل رسید.");

    // The first has a note: its panel opens with the note as typed, never as markup.
    Run(4);
    // 5 is the code under which CloseEm closes an_dr_DeadDeathNote.
    EXPECT_EQ(UI().isShowing, 5);
    EXPECT_EQ(Triggers(notePanel), (std::vector<std::string>{"drdnin"}));
    Run(25);
    // One opening and one closing for two deaths: the second player's note is "null", so the panel
    // stays shut for him.
    EXPECT_EQ(Triggers(notePanel), (std::vector<std::string>{"drdnin", "drdnout"}));
    // Any other negative code still writes the name and its cause.
    EXPECT_EQ(deathLine.text(), "reza -");
    EXPECT_FALSE(UI().isDeathReportRunning);
    EXPECT_FALSE(GM().isDeathReporting[1] || GM().isDeathReporting[2]);
}

TEST_F(Deaths, ANightWithoutReportLeavesNoDepartedFlagBehind) {
    // A flag left standing would let the next morning's report start without its wait.
    UI().canIDeadUp = true;
    Deliver({Line({"PhaseChanged", "4", "30"})});
    Run(1);
    EXPECT_FALSE(UI().canIDeadUp);
}

TEST_F(Deaths, LynchedWithNullWillShowsAnEmptyWill) {
    // The fields are id, name, role and will. No cause is sent, so the reason checked below is the
    // handler's own text.
    Deliver({Line({"LynchedInfo", "9", "reza", "3", "null"})});
    EXPECT_EQ(UI().strDeadWill[2], "");
    EXPECT_EQ(UI().strDeadReason[2], "اعدام شد.");
    EXPECT_FALSE(GM().isAlive[2]);
    EXPECT_EQ(GM().roles[2], 3);

    // Bound after the delivery, so the text can only have come from ShowDeadWill.
    auto& reasonText = Widget<engine::ui::Text>("reason");
    UI().deadReason = engine::Handle<engine::ui::Text>(&reasonText);
    UI().ShowDeadWill(2);
    EXPECT_EQ(UI().isShowing, 7);
    EXPECT_EQ(reasonText.text(), "اعدام شد.");
}

TEST_F(Deaths, OwnWillAndNoteAreSentOnlyWhenChanged) {
    // The pointer to member lets the same steps run on the will and on the note.
    struct Case {
        int code;
        engine::Handle<engine::ui::InputField> game::CUIHandler::*field;
        std::string_view command;
    };
    const Case cases[] = {{2, &game::CUIHandler::theWill, "SetLastWill"},
                          {1, &game::CUIHandler::theDeathNote, "SetDeathNote"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command));
        auto& field = Widget<engine::ui::InputField>(std::string(c.command));
        UI().*c.field = engine::Handle<engine::ui::InputField>(&field);

        // Opened and closed with nothing typed: this must send nothing.
        UI().OpenEm(c.code);
        UI().CloseEm();
        // Typed while the panel is closed, so the next OpenEm discards it. Nothing has been sent
        // yet, hence the empty text.
        field.SetText("first" + std::string(net::SPL) + "second");
        UI().OpenEm(c.code); // the field shows the last sent text again
        EXPECT_EQ(field.text(), "");
        // Typed while open, so this is the one change to send. The separator inside would split
        // the line into further fields, so it goes out as a blank.
        field.SetText("first" + std::string(net::SPL) + "second");
        UI().CloseEm();
        // The text now equals the last one sent, so this round adds no line.
        UI().OpenEm(c.code);
        UI().CloseEm();
        ASSERT_TRUE(rig.Pump([&] { return !Sent(c.command).empty(); }));
        // One more step after the first arrival, then the whole list is compared, so a second line
        // would show up as a failure.
        rig.h.Step();
        EXPECT_EQ(Sent(c.command), (std::vector<std::string>{"first second"}));
    }
}

TEST_F(Deaths, CloseEmClosesThePanelOfEachCode) {
    struct Case {
        int code;
        engine::Handle<engine::Animator> game::CUIHandler::*animator;
        const char* closing;
    };
    // Codes 8 and 9 have no animator here: closing them only sets isShowing back to 0.
    const Case cases[] = {
        {1, &game::CUIHandler::an_MyDeathNote, "mydnout"},
        {2, &game::CUIHandler::an_MyWill, "unmylastwill"},
        {3, &game::CUIHandler::an_RoleGuide, "roleguideout"},
        {4, &game::CUIHandler::an_dr_DeadWill, "drlwout"},
        {5, &game::CUIHandler::an_dr_DeadDeathNote, "drdnout"},
        {6, &game::CUIHandler::an_MafiAss, "mafiassout"},
        {7, &game::CUIHandler::an_DeadWill, "deadwillgo"},
        {8, nullptr, nullptr},
        {9, nullptr, nullptr},
        {10, &game::CUIHandler::an_NatoRoles, "out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::Animator* animator = nullptr;
        if (c.animator) {
            animator = &PanelAnimator("panel" + std::to_string(c.code));
            UI().*c.animator = engine::Handle<engine::Animator>(animator);
        }
        // Set directly, so each row tests the closing alone and needs no opening before it.
        UI().isShowing = c.code;
        UI().CloseEm();
        EXPECT_EQ(UI().isShowing, 0);
        if (animator) {
            EXPECT_EQ(Triggers(*animator), (std::vector<std::string>{c.closing}));
        }
    }
    // CloseeEm closes the named panel and leaves the shown code.
    auto& will = PanelAnimator("will");
    UI().an_MyWill = engine::Handle<engine::Animator>(&will);
    UI().isShowing = 3;
    // The argument picks the panel, not isShowing: with 3 shown, 2 closes the will.
    UI().CloseeEm(2);
    EXPECT_EQ(UI().isShowing, 3);
    EXPECT_EQ(Triggers(will), (std::vector<std::string>{"unmylastwill"}));
}

TEST_F(Deaths, CopyWillPutsTheFieldOnTheClipboard) {
    auto& field = Widget<engine::ui::InputField>("will");
    UI().theWill = engine::Handle<engine::ui::InputField>(&field);
    // Text outside ASCII, so the copy must keep multi-byte characters whole.
    field.SetText("وصیت من");
    UI().CopyWill();
    EXPECT_EQ(engine::Clipboard::text(), "وصیت من");
}

} // namespace
} // namespace morvik::test
