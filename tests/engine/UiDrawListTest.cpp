/*
 * Builds small canvases, turns them into a flat list of draw commands and checks the order and
 * contents of that list without rendering anything. The harness steps a frame so that layout is up
 * to date, the builder then walks the canvases back to front, and the tests look commands up by
 * object and kind. Group alpha, masks, shaped text, button tints and the caret all have to arrive
 * as plain values in the commands, since these are what a renderer receives.
 */
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

// Keeps one draw list that every build refills. A reference obtained from CommandOf points into
// that list, so fetch it again after the next Build.
class UiDrawList : public test::UiTest {
protected:
    // (object name, kind) of every command, in order.
    std::vector<std::pair<std::string, DrawKind>> Build() {
        // Does not step the engine, so a test can change a widget and build again within the same
        // frame.
        DrawListBuilder::Build(list);
        std::vector<std::pair<std::string, DrawKind>> out;
        for (auto& command : list.commands())
            out.emplace_back(h.engine().ResolveObject(command.objectId)->name(), command.kind);
        return out;
    }
    const DrawCommand& CommandOf(std::string_view path, DrawKind kind) {
        // A missing command throws, because a gtest ASSERT cannot be used in a function that
        // returns a value. The exception fails the test and names the path.
        const DrawCommand* command = list.Find(h.Get(path).id(), kind);
        if (!command)
            throw std::runtime_error("no command for " + std::string(path));
        return *command;
    }

    DrawList list;
};

using Commands = std::vector<std::pair<std::string, DrawKind>>;

TEST_F(UiDrawList, CommandsRunBackToFrontAcrossCanvasesAndSiblings) {
    Canvas& overlay = test::AddCanvas(h.scene(), "Overlay", 1);
    // Moves the overlay to the front of the root order, so its dialog can come last only because
    // of sorting order 1, not because of its place in the scene.
    h.scene().roots().back()->SetSiblingIndex(0);
    test::AddImage(overlay.gameObject(), "dialog", {200, 200});
    Image& panel = test::AddImage(canvasObject(), "panel", {600, 600});
    Button& button = test::AddButton(panel.gameObject(), "button", {200, 100});
    test::AddText(button.gameObject(), "label", "OK");
    // Neither this inactive image nor the bare rect below may leave a command, the latter because
    // it has no graphic to draw.
    test::AddImage(panel.gameObject(), "hidden", {50, 50}).gameObject().SetActive(false);
    test::AddRect(panel.gameObject(), "empty", {50, 50});
    test::AddImage(panel.gameObject(), "badge", {50, 50});
    h.Step();

    // A parent comes before its children, and a whole subtree before the next sibling: the label
    // is emitted ahead of the badge although it sits deeper in the tree.
    EXPECT_EQ(Build(), (Commands{{"panel", DrawKind::Rect},
                                 {"button", DrawKind::Rect},
                                 {"label", DrawKind::Text},
                                 {"badge", DrawKind::Rect},
                                 {"dialog", DrawKind::Rect}}));
    const DrawCommand& label = CommandOf("Canvas/panel/button/label", DrawKind::Text);
    EXPECT_EQ(label.text.text, "OK");
    // The 300 x 60 label is centred on the 1080 x 1920 screen: 540 - 150 = 390 and 960 - 30 = 930.
    EXPECT_EQ(label.rect, (Rect{390, 930, 300, 60})) << "screen space, top-left origin";
}

TEST_F(UiDrawList, MaskClipsItsChildrenAndDropsWhatLiesOutside) {
    Image& window = test::AddImage(canvasObject(), "window", {200, 200});
    // With its own graphic hidden, the window contributes only the clip pair and no Rect command.
    window.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    test::AddImage(window.gameObject(), "inside", {100, 100});
    // Spans 350 to 450 px from the centre while the window reaches only 100, so the image is
    // dropped altogether instead of being sent to be clipped.
    test::AddImage(window.gameObject(), "outside", {100, 100}, {0, 400});
    test::AddImage(canvasObject(), "after", {10, 10});
    h.Step();

    // The clip is popped before the next sibling; otherwise "after" would be clipped as well.
    EXPECT_EQ(Build(), (Commands{{"window", DrawKind::PushClip},
                                 {"inside", DrawKind::Rect},
                                 {"window", DrawKind::PopClip},
                                 {"after", DrawKind::Rect}}));
    EXPECT_EQ(CommandOf("Canvas/window", DrawKind::PushClip).rect, (Rect{440, 860, 200, 200}));
}

TEST_F(UiDrawList, CanvasGroupAlphaMultipliesDownTheTree) {
    RectTransform& outer = test::AddRect(canvasObject(), "outer", {500, 500});
    outer.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& inner = test::AddImage(outer.gameObject(), "inner", {400, 400});
    auto& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    test::AddImage(inner.gameObject(), "leaf", {100, 100});
    h.Step();

    Build();
    // 0.5 * 0.5 = 0.25. The leaf has no group of its own and takes the same product from its
    // ancestors.
    EXPECT_FLOAT_EQ(CommandOf("Canvas/outer/inner", DrawKind::Rect).alpha, 0.25f);
    EXPECT_FLOAT_EQ(CommandOf("Canvas/outer/inner/leaf", DrawKind::Rect).alpha, 0.25f);
    // Cuts the chain at this group: the outer 0.5 no longer counts and only its own 0.5 reaches
    // the leaf.
    innerGroup.SetIgnoreParentGroups(true);
    Build();
    EXPECT_FLOAT_EQ(CommandOf("Canvas/outer/inner/leaf", DrawKind::Rect).alpha, 0.5f);
    innerGroup.SetAlpha(0);
    EXPECT_EQ(Build(), Commands{}) << "a faded-out subtree draws nothing";
    EXPECT_FALSE(test::IsShown(h, "Canvas/outer/inner/leaf"));
}

TEST_F(UiDrawList, RightToLeftTextIsShapedOnceAndDrawnAsShown) {
    int shaped = 0;
    // Stands in for a real shaper: the prefix shows which texts went through it, and the counter
    // shows how often.
    Text::SetShaper([&](std::string_view logical) {
        ++shaped;
        return "shaped:" + std::string(logical);
    });
    Text& persian = test::AddText(canvasObject(), "persian", "سلام");
    persian.SetRtl(true);
    persian.SetFontSize(32);
    persian.SetAlignment(Alignment::MiddleRight);
    persian.SetBestFit(true);
    persian.SetBestFitRange(12, 48);
    test::AddText(canvasObject(), "latin", "hello", {300, 60});
    h.Step();

    // Two builds and a single shaper call in the count below: the shaped string is kept between
    // builds until the text changes.
    Build();
    Build();
    const DrawCommand& command = CommandOf("Canvas/persian", DrawKind::Text);
    EXPECT_EQ(command.text.text, "shaped:سلام");
    EXPECT_EQ(persian.text(), "سلام") << "the logical text is kept";
    EXPECT_EQ(command.text.fontSize, 32);
    EXPECT_EQ(command.text.alignment, Alignment::MiddleRight);
    EXPECT_TRUE(command.text.bestFit);
    EXPECT_EQ(command.text.minSize, 12);
    EXPECT_EQ(command.text.maxSize, 48);
    EXPECT_EQ(CommandOf("Canvas/latin", DrawKind::Text).text.text, "hello")
        << "left-to-right text is not shaped";
    EXPECT_EQ(shaped, 1);
    // New text must replace the kept result; otherwise the old shaped word would still be shown.
    persian.SetText("دنیا");
    EXPECT_EQ(test::ShownText(h, "Canvas/persian"), "shaped:دنیا");
}

TEST_F(UiDrawList, ImagesCarryFillAndStateTint) {
    int storage = 0;
    // Only the address travels; the renderer owns what a sprite is.
    const auto* sprite = reinterpret_cast<const engine::Sprite*>(&storage);
    Image& meter = test::AddImage(canvasObject(), "meter", {200, 200});
    // The sprite decides the kind of command: the meter becomes an Image command, while the button
    // without one is a plain Rect.
    meter.sprite = sprite;
    meter.SetColor({1, 0, 0, 1});
    meter.SetType(ImageType::Filled);
    meter.SetFillMethod(FillMethod::Radial360);
    // Out of range on purpose: 6 modulo 4 is 2. The fill amount behaves differently and is
    // clamped, so 1.5 becomes 1 and -2 becomes 0.
    meter.SetFillOrigin(6);
    meter.SetFillAmount(1.5f);
    meter.SetPreserveAspect(true);
    Button& button = test::AddButton(canvasObject(), "button", {100, 100}, {0, 400});
    button.SetInteractable(false);
    h.Step();

    Build();
    const DrawCommand& image = CommandOf("Canvas/meter", DrawKind::Image);
    EXPECT_EQ(image.image.sprite, sprite);
    EXPECT_EQ(image.image.fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image.image.fillOrigin, 2) << "wrapped into the four radial origins";
    EXPECT_FLOAT_EQ(image.image.fillAmount, 1) << "clamped";
    EXPECT_TRUE(image.image.preserveAspect);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(CommandOf("Canvas/button", DrawKind::Rect).color, button.colors().disabled);

    meter.SetFillAmount(-2);
    EXPECT_FLOAT_EQ(meter.fillAmount(), 0);
}

// Scale is already applied to the rect, 200 x 20 times 2 being 400 x 40, but the rotation is not.
// The bounding box of the turned bar would be about 366 x 235, so the size checks show that the
// angle travels separately, to be applied around the pivot.
TEST_F(UiDrawList, RotatedWidgetsKeepTheirRectAndCarryTheAngle) {
    RectTransform& arm = test::AddImage(canvasObject(), "arm", {200, 20}).rectTransform();
    arm.SetRotation(30);
    arm.SetLocalScale({2, 2});
    h.Step();
    Build();
    const DrawCommand& command = CommandOf("Canvas/arm", DrawKind::Rect);
    EXPECT_FLOAT_EQ(command.rotation, 30);
    EXPECT_EQ(command.pivot, (Vector2{540, 960}));
    EXPECT_NEAR(command.rect.width, 400, 0.01f);
    EXPECT_NEAR(command.rect.height, 40, 0.01f);
    EXPECT_NEAR(command.rect.center().x, 540, 0.01f);
    EXPECT_NEAR(command.rect.center().y, 960, 0.01f);
}

TEST_F(UiDrawList, TheFocusedFieldsTextCarriesItsCaretSelectionAndBlink) {
    Image& back = AddImage(canvasObject(), "field", {400, 80});
    auto& field = back.gameObject().AddComponent<InputField>();
    field.SetTextComponent(&AddText(back.gameObject(), "Text", ""));
    Image& otherBack = AddImage(canvasObject(), "other", {400, 80}, {0, 200});
    auto& other = otherBack.gameObject().AddComponent<InputField>();
    other.SetTextComponent(&AddText(otherBack.gameObject(), "Text", "idle"));
    h.Step();
    test::TypeInto(h, "Canvas/field", "سلام");
    // Direction is switched before the key press because it decides what Right means. The four
    // letters leave the caret at index 4, and Right then takes it to 3. Indices count characters;
    // in UTF-8 bytes the word would be 8 long.
    field.textComponent()->SetRtl(true);
    test::PressKey(h, KeyEvent::Key::Right);

    Build();
    const CaretDraw& caret = CommandOf("Canvas/field/Text", DrawKind::Text).caret;
    EXPECT_TRUE(caret.active);
    EXPECT_EQ(caret.logical, "سلام") << "indices count the logical text, not the shaped one";
    EXPECT_TRUE(caret.rightToLeft);
    EXPECT_EQ(caret.caret, 3u) << "Right moves back in a right-to-left field";
    EXPECT_FALSE(caret.hasSelection());
    EXPECT_TRUE(caret.caretShown()) << "shown right after a move";
    EXPECT_FALSE(CommandOf("Canvas/other/Text", DrawKind::Text).caret.active);

    // The waits add up, so the samples lie about 0.3, 0.6 and 1.1 s after the key press that
    // restarted the blink.
    struct Moment {
        const char* what;
        double wait;
        bool shown;
    };
    const Moment moments[] = {
        {"first half of the period", 0.3, true},
        {"second half", 0.3, false},
        {"next period", 0.5, true},
    };
    for (const Moment& moment : moments) {
        h.StepBy(moment.wait);
        Build();
        EXPECT_EQ(CommandOf("Canvas/field/Text", DrawKind::Text).caret.caretShown(), moment.shown)
            << moment.what;
    }

    Time::SetTimeScale(0);
    // Home puts the caret at index 0. Left, posted with its flag set, then moves forward in
    // right-to-left text and extends the selection over the first letter, giving 0 to 1.
    test::PressKey(h, KeyEvent::Key::Home);
    EventSystem::current()->Post(KeyEvent{KeyEvent::Key::Left, true});
    h.Step();
    // With the time scale at 0 the scaled clock stands still, so the caret can reach the hidden
    // half of its period only through unscaled time.
    h.StepBy(0.6);
    Build();
    const CaretDraw& selected = CommandOf("Canvas/field/Text", DrawKind::Text).caret;
    EXPECT_EQ(selected.selectionFrom, 0u);
    EXPECT_EQ(selected.selectionTo, 1u);
    EXPECT_FALSE(selected.caretShown()) << "the blink runs on the unscaled clock";
    Time::SetTimeScale(1);
}

} // namespace
