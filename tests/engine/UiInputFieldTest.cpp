#include "engine/ui/InputField.h"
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
    InputField& AddField(const std::string& name, Vector2 position = {}) {
        Image& background = test::AddImage(canvasObject(), name, {400, 80}, position);
        auto& field = background.gameObject().AddComponent<InputField>();
        field.SetTextComponent(&test::AddText(background.gameObject(), "Text", ""));
        field.SetPlaceholder(&test::AddText(background.gameObject(), "Placeholder", "...").gameObject());
        field.onEndEdit.AddListener([this](const std::string& text) { endEdits.push_back(text); });
        return field;
    }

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

    test::TypeInto(h, "Canvas/persian", "سلام دنیا");
    EXPECT_EQ(persian.text(), "سلام") << "pasted text is cut at four letters, not eight bytes";
    EXPECT_EQ(test::ShownText(h, "Canvas/persian"), "سلام");

    test::PressKey(h, KeyEvent::Key::Backspace);
    EXPECT_EQ(persian.text(), "سلا") << "backspace removes a whole letter";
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

    test::TypeInto(h, "Canvas/field", "reza");
    test::Click(h, "Canvas/elsewhere");
    test::Click(h, "Canvas/elsewhere");
    EXPECT_EQ(endEdits, (std::vector<std::string>{"ali", "alireza"}))
        << "a press elsewhere ends editing once";

    test::TypeInto(h, "Canvas/field", "!");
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
        const char* shown;
    };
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
    test::PressKey(h, KeyEvent::Key::Backspace);
    EXPECT_TRUE(test::IsShown(h, "Canvas/field/Placeholder"));
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a", ""}));

    field.SetInteractable(false);
    test::TypeInto(h, "Canvas/field", "x");
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(field.isFocused());
}

} // namespace
