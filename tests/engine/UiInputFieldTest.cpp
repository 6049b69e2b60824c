/*
 * Builds text input fields on a test canvas, drives them with posted key, text and pointer events,
 * and checks the text, caret, selection, focus and callbacks that result. The fixture makes a
 * field with its text and placeholder objects and records what the end-edit callback reports. A
 * posted event is handled when the harness steps, so the helpers post and step together before a
 * test reads anything. Typing by path focuses the named field first, while the fixture's own
 * helpers send input to whichever field already has the focus.
 */
#include "engine/ui/InputField.h"
#include "platform/Utf.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

class UiInputField : public test::UiTest {
protected:
    // The field sits on the background image's object, with its text and placeholder as children,
    // which is why a test can reach "Canvas/field/Placeholder" by path. The end-edit listener
    // captures the fixture, so fields made here share one list.
    InputField& AddField(const std::string& name, Vector2 position = {}) {
        Image& background = test::AddImage(canvasObject(), name, {400, 80}, position);
        auto& field = background.gameObject().AddComponent<InputField>();
        field.SetTextComponent(&test::AddText(background.gameObject(), "Text", ""));
        field.SetPlaceholder(&test::AddText(background.gameObject(), "Placeholder", "...").gameObject());
        field.onEndEdit.AddListener([this](const std::string& text) { endEdits.push_back(text); });
        return field;
    }

    // Names no field, so the key acts on the current focus. The shift flag travels inside the
    // event, so no separate Shift press has to be posted or released.
    void Press(KeyEvent::Key key, bool shift = false) {
        EventSystem::current()->Post(KeyEvent{key, shift});
        h.Step();
    }

    // Does not click the field first, so the caret and selection left by earlier keys still stand
    // when the text arrives. The bytes may be a broken piece of UTF-8, as in one of the caret
    // rows.
    void Type(std::string_view utf8) {
        EventSystem::current()->Post(TextInputEvent{std::string(utf8)});
        h.Step();
    }

    // Final texts in call order, without the name of the field. The list grows through a whole
    // test, so expected values repeat the earlier entries; googletest builds a new fixture, and so
    // an empty list, for the next test.
    std::vector<std::string> endEdits;
};

TEST_F(UiInputField, StopsAtItsCharacterLimitCountedInCodePoints) {
    InputField& latin = AddField("latin", {0, 200});
    latin.SetCharacterLimit(4);
    InputField& persian = AddField("persian");
    persian.SetCharacterLimit(4);
    h.Step();

    test::TypeInto(h, "Canvas/latin", "abcdef");
    EXPECT_EQ(latin.text(), "abcd");

    // These letters take two bytes each in UTF-8. A limit of 4 counted in bytes would keep two
    // letters, while the expected text has four letters in eight bytes.
    test::TypeInto(h, "Canvas/persian", "سلام دنیا");
    EXPECT_EQ(persian.text(), "سلام") << "pasted text is cut at four letters, not eight bytes";
    EXPECT_EQ(test::ShownText(h, "Canvas/persian"), "سلام");

    test::PressKey(h, KeyEvent::Key::Backspace);
    EXPECT_EQ(persian.text(), "سلا") << "backspace removes a whole letter";
    // Three letters are left, so there is room for one more: the letter goes in and the X after it
    // is cut.
    test::TypeInto(h, "Canvas/persian", "مX");
    EXPECT_EQ(persian.text(), "سلام");
    EXPECT_EQ(latin.text(), "abcd") << "typing goes to the focused field only";
}

TEST_F(UiInputField, OnEndEditIsCalledOnceWhenEditingEnds) {
    InputField& field = AddField("field", {0, 300});
    test::AddButton(canvasObject(), "elsewhere", {200, 100}, {0, -300});
    h.Step();

    test::TypeInto(h, "Canvas/field", "ali");
    EXPECT_TRUE(field.isFocused());
    test::PressKey(h, KeyEvent::Key::Return);
    EXPECT_FALSE(field.isFocused());
    test::Click(h, "Canvas/elsewhere");
    EXPECT_EQ(endEdits, (std::vector<std::string>{"ali"}))
        << "submit ends editing; losing selection later does not again";

    // Typing by path adds to the text already there, so "ali" becomes "alireza", and the callback
    // reports the whole text, not just the new letters.
    test::TypeInto(h, "Canvas/field", "reza");
    test::Click(h, "Canvas/elsewhere");
    // Nothing is being edited at this second click, so a further entry in the list would mean that
    // the callback ran twice.
    test::Click(h, "Canvas/elsewhere");
    EXPECT_EQ(endEdits, (std::vector<std::string>{"ali", "alireza"}))
        << "a press elsewhere ends editing once";

    test::TypeInto(h, "Canvas/field", "!");
    // The field being edited uses up this back press, so code that asks the event system in the
    // same frame gets false. The second press finds no editing to end and must add no entry.
    test::PressBack(h);
    EXPECT_FALSE(EventSystem::current()->backPressedThisFrame()) << "the back key only closed the keyboard";
    test::PressBack(h);
    EXPECT_EQ(endEdits, (std::vector<std::string>{"ali", "alireza", "alireza!"}));
}

TEST_F(UiInputField, ContentTypesFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* text;
        // What the text component displays; it differs from the stored text for Password and Pin.
        const char* shown;
    };
    // The integer row keeps the leading minus and drops the "a" and the later minus; the address
    // row drops the second @ and the second of two dots in a row. The password has three two-byte
    // letters and a digit, and shows four stars, not seven. In the last row 0xff can never occur
    // in UTF-8 and 0xc3 lacks its second byte. Its literal is split before "b" because a hex
    // escape would otherwise take that letter as another digit.
    const Case cases[] = {
        {InputField::ContentType::Standard, "a\nb\tc", "abc", "abc"},
        {InputField::ContentType::IntegerNumber, "-12a-3", "-123", "-123"},
        {InputField::ContentType::DecimalNumber, "1.2.3", "1.23", "1.23"},
        {InputField::ContentType::Alphanumeric, "ab_c-1", "abc1", "abc1"},
        {InputField::ContentType::EmailAddress, "a@b@c..d", "a@bc.d", "a@bc.d"},
        {InputField::ContentType::Password, "رمز1", "رمز1", "****"},
        {InputField::ContentType::Pin, "12ab34", "1234", "****"},
        // Malformed bytes from outside are dropped, not shown.
        {InputField::ContentType::Standard,
         "a\xff\xc3"
         "b",
         "ab", "ab"},
    };
    InputField& field = AddField("field");
    h.Step();
    for (const Case& c : cases) {
        field.SetContentType(c.type);
        // One field serves all the rows and typing appends, so without this a row would start from
        // the last row's result.
        field.SetText("");
        test::TypeInto(h, "Canvas/field", c.typed);
        EXPECT_EQ(field.text(), c.text) << c.typed;
        EXPECT_EQ(test::ShownText(h, "Canvas/field"), c.shown) << c.typed;
    }
}

TEST_F(UiInputField, PlaceholderShowsWhileEmptyAndADisabledFieldTakesNothing) {
    InputField& field = AddField("field");
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    h.Step();
    EXPECT_TRUE(test::IsShown(h, "Canvas/field/Placeholder"));

    test::TypeInto(h, "Canvas/field", "ab");
    EXPECT_FALSE(test::IsShown(h, "Canvas/field/Placeholder"));
    test::PressKey(h, KeyEvent::Key::Backspace);
    test::PressKey(h, KeyEvent::Key::Backspace);
    // This third press meets an empty text and must not report a change, so the list below ends
    // with a single empty entry.
    test::PressKey(h, KeyEvent::Key::Backspace);
    EXPECT_TRUE(test::IsShown(h, "Canvas/field/Placeholder"));
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a", ""}));

    field.SetInteractable(false);
    // The field was focused by the typing above, so the checks cover both losing that focus and
    // refusing to regain it.
    test::TypeInto(h, "Canvas/field", "x");
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(field.isFocused());
}

TEST_F(UiInputField, CaretKeysAndSelectionEditByCodePoint) {
    using K = KeyEvent::Key;
    // A step is a key (with Shift or not) or, when `typed` is set, text.
    struct Step {
        // Count means no key here. The loop looks at `typed` first, so a text step never sends it.
        K key = K::Count;
        bool shift = false;
        const char* typed = nullptr;
    };
    struct Case {
        const char* name;
        const char* start;
        // Changes which way the arrows move, not the order of the stored text. In the Shift+Left
        // row Home puts the caret at 0, two steps select the first two letters, and the typed
        // letter replaces them, which leaves the caret at 1.
        bool rtl;
        std::vector<Step> steps;
        const char* text;
        // Counted in code points. After the four-byte character is replaced, the caret is 2, past
        // "a" and one two-byte letter; a byte count would give 3.
        size_t caret;
        InputField::ContentType type = InputField::ContentType::Standard;
    };
    const Step left{K::Left}, right{K::Right}, home{K::Home}, end{K::End}, back{K::Backspace}, del{K::Delete};
    const Step shiftLeft{K::Left, true}, shiftHome{K::Home, true};
    // Keeps the pointer and makes no copy, so the argument has to outlive the table, as string
    // literals do.
    auto typed = [](const char* text) { return Step{K::Count, false, text}; };
    // In the collapse row Shift+Home selects 0 to 4 with the caret at 0, and Right then jumps to
    // 4, not 1, so "e" lands at the end. In the split row the two bytes would form one letter
    // together, but they come in separate events, so each is dropped and the caret stays at 1. In
    // the sign row "-" is accepted at 0, then "3" at 0 is refused and the caret does not move. In
    // the address row the second "@" is dropped and "c" still goes in.
    const Case cases[] = {
        {"insert before the last letter", "ab", false, {left, typed("X")}, "aXb", 2},
        {"typing replaces the selection", "hello", false, {shiftLeft, shiftLeft, typed("p!")}, "help!", 5},
        {"select all, then type", "abc", false, {{K::SelectAll}, typed("z")}, "z", 1},
        {"backspace deletes the selection", "abcd", false, {shiftLeft, shiftLeft, back}, "ab", 2},
        {"delete deletes the selection", "abcd", false, {home, {K::Right, true}, del}, "bcd", 0},
        {"backspace at the start does nothing", "abc", false, {home, back}, "abc", 0},
        {"delete at the end does nothing", "abc", false, {del}, "abc", 3},
        {"delete at the start", "abc", false, {home, del}, "bc", 0},
        {"an arrow collapses the selection to its side",
         "abcd",
         false,
         {shiftHome, right, typed("e")},
         "abcde",
         5},
        {"arrows stop at the ends", "ab", false, {right, home, left, left, typed("<")}, "<ab", 1},
        {"a Persian letter is one step", "سلام", false, {left, back}, "سلم", 2},
        {"a four-byte character is one step", "a😀b", false, {left, back, typed("ی")}, "aیb", 2},
        {"a split sequence typed mid-text is dropped",
         "ab",
         false,
         {left, typed("\xd8"), typed("\xa8")},
         "ab",
         1},
        // Right-to-left: Left goes to the logically next letter, Right to the previous one.
        {"rtl: Left from the start moves forward", "سلام", true, {home, left, del}, "سام", 1},
        {"rtl: Right from the end moves back", "سلام", true, {right, back}, "سلم", 2},
        {"rtl: Home is the logical start", "لام", true, {home, typed("س")}, "سلام", 1},
        {"rtl: Shift+Left selects forward",
         "سلام",
         true,
         {home, {K::Left, true}, {K::Left, true}, typed("ک")},
         "کام",
         1},
        {"a digit never goes before the sign",
         "12",
         false,
         {home, typed("-"), home, typed("3")},
         "-12",
         0,
         InputField::ContentType::IntegerNumber},
        {"the one @ of an address",
         "ab",
         false,
         {home, typed("@"), end, typed("@c")},
         "@abc",
         4,
         InputField::ContentType::EmailAddress},
    };
    InputField& field = AddField("field");
    h.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the last row's editing, so that the click below begins a new one for this row's
        // text.
        field.DeactivateInputField();
        // Type and direction are set for each row, since the shared field would otherwise keep
        // those of the row before.
        field.SetContentType(c.type);
        field.textComponent()->SetRtl(c.rtl);
        field.SetText(c.start);
        // Rows count on this click leaving the caret at the end of the start text: Delete alone on
        // "abc" removes nothing and the caret reads 3.
        test::Click(h, "Canvas/field");
        // Without focus the steps would reach no field and the later checks would mislead, so a
        // failure here ends the whole test.
        ASSERT_TRUE(field.isFocused());
        for (const Step& step : c.steps) {
            if (step.typed)
                Type(step.typed);
            else
                Press(step.key, step.shift);
        }
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(field.caretPosition(), c.caret);
        EXPECT_EQ(field.selectionAnchor(), c.caret) << "no selection left";
        EXPECT_TRUE(platform::IsValidUtf8(field.text()));
        // Holds for the displayed text too because no row uses Password or Pin, which are masked.
        EXPECT_EQ(field.textComponent()->text(), c.text);
    }
}

TEST_F(UiInputField, ShiftArrowsSelectAndCtrlASelectsAll) {
    InputField& field = AddField("field");
    h.Step();
    // Seven code points, so the caret starts at 7. Two Shift+Left steps put it at 5 with the
    // anchor at 7, and Shift+Right moves it to 6, which leaves "k" selected.
    test::TypeInto(h, "Canvas/field", "دنیا ok");
    Press(KeyEvent::Key::Left, true);
    Press(KeyEvent::Key::Left, true);
    EXPECT_EQ(field.selectedText(), "ok");
    Press(KeyEvent::Key::Right, true);
    EXPECT_EQ(field.selectedText(), "k");
    // With a selection, plain Left goes to its left side, 6. The next press steps to 5, just
    // before "ok", and that becomes the anchor for Shift+Home and Shift+End.
    Press(KeyEvent::Key::Left);
    Press(KeyEvent::Key::Left);
    Press(KeyEvent::Key::Home, true);
    EXPECT_EQ(field.selectedText(), "دنیا ");
    Press(KeyEvent::Key::End, true);
    EXPECT_EQ(field.selectedText(), "ok") << "the anchor stays where the selection began";
    Press(KeyEvent::Key::SelectAll);
    EXPECT_EQ(field.selectedText(), "دنیا ok");
    Press(KeyEvent::Key::Backspace);
    EXPECT_EQ(field.text(), "");
}

TEST_F(UiInputField, TabMovesTheFocusThroughTheUsableFieldsOfItsCanvasAndWraps) {
    InputField& first = AddField("first", {0, 300});
    InputField& hidden = AddField("hidden", {0, 150});
    InputField& locked = AddField("locked", {0, 0});
    InputField& last = AddField("last", {0, -150});
    hidden.gameObject().SetActive(false);
    locked.SetInteractable(false);
    // Another canvas, drawn below this one, with a field of its own Tab never reaches from here.
    Canvas& below = test::AddCanvas(h.scene(), "Below", -1);
    Image& otherBox = test::AddImage(below.gameObject(), "other", {400, 80}, {0, -600});
    // Built without a text component, placeholder or end-edit listener; it serves as a possible
    // Tab target that must stay unfocused.
    auto& other = otherBox.gameObject().AddComponent<InputField>();
    h.Step();

    Press(KeyEvent::Key::Tab);
    EXPECT_TRUE(first.isFocused()) << "with nothing focused, Tab starts at the topmost canvas's first field";
    test::TypeInto(h, "Canvas/first", "ali");
    Press(KeyEvent::Key::Tab);
    EXPECT_TRUE(last.isFocused()) << "inactive and locked fields are skipped";
    EXPECT_EQ(endEdits, (std::vector<std::string>{"ali"})) << "leaving a field ends its editing";
    Press(KeyEvent::Key::Tab);
    EXPECT_TRUE(first.isFocused()) << "wraps to the first";
    Press(KeyEvent::Key::Tab, true);
    EXPECT_TRUE(last.isFocused()) << "Shift+Tab goes back, wrapping";
    Press(KeyEvent::Key::Tab, true);
    EXPECT_TRUE(first.isFocused());
    EXPECT_FALSE(other.isFocused());
    EXPECT_FALSE(locked.isFocused());

    // Takes the focused field out of use, which leaves `last` as the one place on this canvas for
    // Tab to go.
    first.gameObject().SetActive(false);
    Press(KeyEvent::Key::Tab);
    EXPECT_TRUE(last.isFocused());
    Press(KeyEvent::Key::Tab);
    EXPECT_TRUE(last.isFocused()) << "the only usable field keeps the focus";
}

TEST_F(UiInputField, EnterSubmitsTheFocusedField) {
    InputField& name = AddField("name", {0, 200});
    InputField& note = AddField("note", {0, -200});
    note.SetLineType(InputField::LineType::MultiLine);
    std::vector<std::string> submits;
    name.onSubmit.AddListener([&](const std::string& text) { submits.push_back(text); });
    // The prefix would give away a submit that came from the multi-line field.
    note.onSubmit.AddListener([&](const std::string& text) { submits.push_back("note:" + text); });
    h.Step();

    Press(KeyEvent::Key::Return);
    EXPECT_TRUE(submits.empty()) << "nothing is focused";
    test::TypeInto(h, "Canvas/name", "رضا");
    Press(KeyEvent::Key::Return);
    EXPECT_EQ(submits, (std::vector<std::string>{"رضا"}));
    EXPECT_EQ(endEdits, (std::vector<std::string>{"رضا"}));
    EXPECT_FALSE(name.isFocused());

    test::TypeInto(h, "Canvas/note", "a");
    Press(KeyEvent::Key::Return);
    // Sent without a click, so the "b" goes in at the caret, right after the new line.
    Type("b");
    EXPECT_EQ(note.text(), "a\nb") << "in a multi-line field Return is a new line";
    EXPECT_EQ(submits.size(), 1u);
}

} // namespace
