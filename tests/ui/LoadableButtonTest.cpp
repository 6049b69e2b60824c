/*
 * Checks that LoadableButton shrinks into a spinner while loading and returns to its old shape
 * afterwards. Loading starts tweens of the box size, the label's colour and the spinner's opacity,
 * and sets whether the button takes clicks. The tests compare the end states, and try a repeated
 * call and a quick reversal halfway.
 */
#include "ui/LoadableButton.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/UiBuild.h"

using namespace morvik;
using namespace morvik::engine::ui;
using engine::Handle;
using ui::LoadableButton;

namespace {

class LoadableButtonTest : public test::UiTest {
protected:
    LoadableButtonTest() {
        button = &test::AddButton(canvasObject(), "butt_login", {400, 100});
        button->onClick.AddListener([this] { ++clicks; });
        label = &test::AddText(button->gameObject(), "txt_label", "ورود", {400, 100});
        auto& spinnerObject = test::AddImage(button->gameObject(), "img_Loading", {80, 80}).gameObject();
        spinner = &spinnerObject.AddComponent<CanvasGroup>();
        // The spinner must not catch the pointer meant for the button.
        spinnerObject.GetComponent<Image>()->SetRaycastTarget(false);
        // The label covers the whole button, so it too has to let the pointer through.
        label->SetRaycastTarget(false);

        loadable = &button->gameObject().AddComponent<LoadableButton>();
        loadable->text = Handle<Text>(label);
        loadable->butt = Handle<Button>(button);
        loadable->rect = Handle<RectTransform>(&button->rectTransform());
        loadable->loading = Handle<CanvasGroup>(spinner);
        // The component takes the button's full size in this step, so the handles must be set
        // before it; that size is what it later grows back to.
        h.Step();
    }

    Vector2 BoxSize() const { return button->rectTransform().rect().size(); }

    Button* button = nullptr;
    Text* label = nullptr;
    CanvasGroup* spinner = nullptr;
    LoadableButton* loadable = nullptr;
    int clicks = 0;
};

TEST_F(LoadableButtonTest, TurnsIntoASpinnerOnceAndBack) {
    EXPECT_EQ(loadable->size, (Vector2{400, 100}));
    EXPECT_EQ(spinner->alpha(), 0);

    loadable->Loading(true);
    size_t running = engine::Tween::ActiveCount();
    h.Step();
    loadable->Loading(true); // the second call changes nothing
    // A repeated call that started its tweens again would raise the count or begin the shrinking
    // anew.
    EXPECT_EQ(engine::Tween::ActiveCount(), running);
    h.Advance(0.35);
    EXPECT_TRUE(loadable->state);
    // The width shrinks to the height, 400 x 100 to 100 x 100, so the spinner sits in a square.
    EXPECT_EQ(BoxSize(), (Vector2{100, 100}));
    EXPECT_EQ(spinner->alpha(), 1);
    EXPECT_EQ(label->color().a, 0);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u);

    test::Click(h, "Canvas/butt_login");
    EXPECT_EQ(clicks, 0);

    loadable->Loading(false);
    // Clicks are accepted as soon as loading ends, before the box has grown back.
    EXPECT_TRUE(button->interactable());
    h.Advance(0.35);
    EXPECT_FALSE(loadable->state);
    EXPECT_EQ(BoxSize(), (Vector2{400, 100}));
    EXPECT_EQ(spinner->alpha(), 0);
    EXPECT_EQ(label->color().a, 1);
    test::Click(h, "Canvas/butt_login");
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoadableButtonTest, AQuickAnswerIsNotOvertakenByTheSlowerFadeIn) {
    loadable->Loading(true);
    h.Advance(0.05);
    loadable->Loading(false);
    // Long enough for a fade-in left running to finish as well; it would then leave the spinner
    // visible and the label hidden.
    h.Advance(0.5);
    EXPECT_EQ(spinner->alpha(), 0);
    EXPECT_EQ(label->color().a, 1);
    EXPECT_EQ(BoxSize(), (Vector2{400, 100}));
}

} // namespace
