// A field's caret and selection as the player sees and uses them: presses placed through the real
// fonts, and the bar and the highlight in the drawn picture.
#include "desktop/lib/TextCaret.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/RtlShaper.h"
#include "platform/Utf.h"
#include "tests/desktop/RenderFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace morvik::test {
namespace {

using namespace engine::ui;

// Presses aim at text edges measured at this size, so the field's text and the width sums in
// ShownEdge have to share it.
constexpr int kFontSize = 24;
// Left, top, width and height in pixels: the field covers x 20 to 340 and y 100 to 160, which puts
// MiddleY at 130.
constexpr PixelBox kField{20, 100, 320, 60};

class InputCaret : public RenderTest {
protected:
    // Builds an image with a text child and an input field that edits that text, then steps one
    // frame so the text is shown before a test measures it. Right-to-left fields also align right,
    // which ShownEdge relies on for the line's start.
    InputField& AddField(const std::string& text, bool rightToLeft) {
        auto& rect = Place(canvasObject(), "field", kField);
        auto& back = rect.gameObject().AddComponent<Image>();
        // Dark enough, about 26 of 255 in each channel, to stay under the brightness limits of 60
        // and 200 that the drawing test counts with.
        back.SetColor({0.1f, 0.1f, 0.1f, 1});
        auto& shown = Place(rect.gameObject(), "Text", {0, 0, kField.width, kField.height})
                          .gameObject()
                          .AddComponent<Text>();
        shown.SetFontSize(kFontSize);
        shown.SetRtl(rightToLeft);
        shown.SetAlignment(rightToLeft ? Alignment::MiddleRight : Alignment::MiddleLeft);
        shown.SetColor({1, 1, 1, 1});
        auto& field = rect.gameObject().AddComponent<InputField>();
        field.SetTextComponent(&shown);
        field.SetTextWithoutNotify(text);
        h.Step();
        return field;
    }

    // Screen x of a shown prefix's end in the field's single line.
    float ShownEdge(const InputField& field, size_t shownCodePoints) {
        const std::string& shown = field.textComponent()->shownText();
        // Cuts by code point, since Persian letters take several bytes in UTF-8 and a byte cut
        // could split one.
        std::u32string points = platform::DecodeUtf8Lossy(shown);
        float width = fonts->Width(shown, kFontSize);
        bool right = field.textComponent()->rtl();
        // A right-to-left line ends at the field's right edge, so it starts at the field's width
        // less its own. Prefixes still count from the left of the shown text: in a Persian line
        // edge 0 is the logical end.
        float lineX = right ? static_cast<float>(kField.width) - width : 0;
        return static_cast<float>(kField.x) + lineX +
               fonts->Width(platform::EncodeUtf8(points.substr(0, shownCodePoints)), kFontSize);
    }

    static float MiddleY() { return static_cast<float>(kField.y) + static_cast<float>(kField.height) / 2; }

    // Each event gets its own frame, so a press, its moves and its release are handled one after
    // another.
    void Post(PointerEvent::Kind kind, float x, bool shift = false) {
        PointerEvent event{kind, {x, MiddleY()}, 0};
        event.shift = shift;
        EventSystem::current()->Post(event);
        h.Step();
    }
    void PressAt(float x, bool shift = false) {
        Post(PointerEvent::Kind::Down, x, shift);
        Post(PointerEvent::Kind::Up, x, shift);
    }
};

TEST_F(InputCaret, APressPlacesTheCaretShiftExtendsAndADragSelects) {
    ASSERT_TRUE(fonts);
    InputField& field = AddField("Morvik", false);
    ASSERT_FALSE(field.isFocused());

    // One pixel past the edge after "Mor", so the nearest gap between letters is 3.
    PressAt(ShownEdge(field, 3) + 1);
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(field.caretPosition(), 3u) << "the first press on an unfocused field places the caret too";

    // The shifted press keeps the anchor at 3 and moves the caret to 1, which selects letters 1
    // and 2, "or".
    PressAt(ShownEdge(field, 1) - 1, true);
    EXPECT_EQ(field.selectedText(), "or");
    EXPECT_EQ(field.caretPosition(), 1u);

    PressAt(ShownEdge(field, 5) + 2);
    EXPECT_EQ(field.selectedText(), "") << "a plain press drops the selection";
    EXPECT_EQ(field.caretPosition(), 5u);

    // The drag starts at gap 2, moves in steps of 6 pixels and is released 20 pixels past the
    // text, where the caret stops at the end, 6.
    Post(PointerEvent::Kind::Down, ShownEdge(field, 2));
    for (float x = ShownEdge(field, 2); x < ShownEdge(field, 6) + 20; x += 6)
        Post(PointerEvent::Kind::Move, x);
    Post(PointerEvent::Kind::Up, ShownEdge(field, 6) + 20);
    EXPECT_EQ(field.selectedText(), "rvik");
    EXPECT_EQ(field.caretPosition(), 6u);
}

TEST_F(InputCaret, PressesInAPersianFieldCountFromTheRight) {
    ASSERT_TRUE(fonts);
    InputField& field = AddField("سلام دنیا", true);
    // Shown "ایند مالس": the first word is the right one.
    PressAt(static_cast<float>(kField.x + kField.width) - 2);
    EXPECT_EQ(field.caretPosition(), 0u);
    // Shown edge 5 follows the four letters of the second word and the space, so it is the left
    // side of the first word, which is logical position 4.
    PressAt(ShownEdge(field, 5) + 1);
    EXPECT_EQ(field.caretPosition(), 4u) << "just after the first word";
    // Left of the whole line is the logical end, so the selection runs from 4 to there and takes
    // in the space.
    PressAt(ShownEdge(field, 0) - 10, true);
    EXPECT_EQ(field.selectedText(), " دنیا");
}

TEST_F(InputCaret, TheCaretBarAndTheSelectionAreDrawn) {
    ASSERT_TRUE(fonts);
    InputField& latin = AddField("Morvik", false);
    latin.ActivateInputField();
    // Counts near-white pixels in a strip two pixels wide and as high as the field, centred on the
    // end of "Morvik".
    auto caretColumn = [&](const platform::DecodedImage& picture) {
        int x = static_cast<int>(std::lround(ShownEdge(latin, 6)));
        auto white = [](Rgb p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
        return Count(picture, {x - 1, kField.y, 2, kField.height}, white);
    };
    float lineHeight = fonts->LineHeight(kFontSize);

    auto shown = Picture();
    EXPECT_GE(caretColumn(shown), static_cast<int>(lineHeight) - 2) << "a bar a line high after the text";
    int past = static_cast<int>(std::lround(ShownEdge(latin, 6))) + 4;
    EXPECT_EQ(Count(shown, {past, kField.y, kField.width, kField.height}, [](Rgb p) { return p[0] > 60; }), 0)
        << "nothing but the background right of the caret";

    // Moves the clock into the dark part of the blink. The limit is a third of the lit count and
    // not zero, which leaves room for glyph pixels in the strip.
    h.StepBy(0.6);
    EXPECT_LT(caretColumn(Picture()), caretColumn(shown) / 3) << "blinked off";
}

TEST_F(InputCaret, APersianSelectionIsHighlightedBehindItsGlyphsOnly) {
    ASSERT_TRUE(fonts);
    InputField& field = AddField("سلام دنیا", true);
    field.ActivateInputField();
    field.SetCaretPosition(0);
    // Extends from the anchor at 0 to 4, selecting the first word without its space.
    field.SetCaretPosition(4, true);
    auto picture = Picture();

    // The first word is shown last, at the right end.
    int left = static_cast<int>(std::ceil(ShownEdge(field, 5)));
    int right = static_cast<int>(std::floor(ShownEdge(field, 9)));
    int top = static_cast<int>(std::ceil(MiddleY() - fonts->LineHeight(kFontSize) / 2));
    int height = static_cast<int>(fonts->LineHeight(kFontSize)) - 1;
    // White glyphs and the grey background have equal red and blue, so just the highlight's tint
    // counts.
    auto blue = [](Rgb p) { return p[2] > p[0] + 40; };
    PixelBox selected{left, top, right - left, height};
    // Glyphs cover part of the highlight, so six tenths of the box is enough.
    EXPECT_GE(Count(picture, selected, blue), selected.width * selected.height * 6 / 10)
        << "the highlight fills the selected word's box, glyphs over it";
    EXPECT_EQ(Count(picture, {kField.x, kField.y, left - 1 - kField.x, kField.height}, blue), 0)
        << "the unselected word is not highlighted";
    EXPECT_EQ(Count(picture, {right + 2, kField.y, kField.x + kField.width - right - 2, kField.height}, blue),
              0);
}

} // namespace
} // namespace morvik::test
