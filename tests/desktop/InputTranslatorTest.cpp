/*
 * Checks how SDL's window, mouse, finger, wheel, key and text events turn into engine events and
 * what those then do to the UI. The helpers fill SDL events by hand. A test either looks at what
 * InputTranslator::Translate returns or sends the event on through Deliver and one engine frame,
 * then looks at buttons, fields and lists. The clipboard and the text input switch need SDL's
 * video subsystem, so their tests use a fixture that starts it first. Screen size, quit state and
 * text hooks are shared by the process, so tests that change them put them back at their end.
 */
#include "desktop/lib/InputTranslator.h"

#include "desktop/lib/SdlSubsystems.h"
#include "desktop/lib/TextHooks.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "platform/RtlShaper.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine::ui;
using morvik::desktop::HostEvent;
using morvik::desktop::InputTranslator;

namespace {

// SDL keeps motion and button events in different members of one union, so the type decides which
// is filled. On a motion, button 0 means that nothing is held, a hover. A `which` of
// SDL_TOUCH_MOUSEID marks an event SDL made up from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
        // A motion carries a mask of held buttons, not a button number: the left button, 1,
        // becomes bit 0 and the right one, 3, becomes bit 2.
        event.motion.state = button ? SDL_BUTTON(button) : 0;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        event.button.button = button;
    }
    return event;
}

// Builds key presses only, no releases. `repeat` marks the further presses that SDL sends while a
// key is held.
SDL_Event Key(SDL_Keycode code, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event Wheel(int x, int y, float dx, float dy, Uint32 direction = SDL_MOUSEWHEEL_NORMAL,
                Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    event.wheel.preciseX = dx;
    event.wheel.preciseY = dy;
    // The whole-number fields drop the fraction: a turn of 0.25 leaves 0 here, so a part notch can
    // be read from the precise fields alone.
    event.wheel.x = static_cast<Sint32>(dx);
    event.wheel.y = static_cast<Sint32>(dy);
    event.wheel.direction = direction;
    return event;
}

SDL_Event Typed(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer, and the zeroed event supplies the terminator.
    // Longer text would be cut, so pieces have to stay short; Persian letters take two bytes each.
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    return event;
}

// The two data fields carry the new width and height for a size change; a close leaves them at 0.
SDL_Event WindowEvent(Uint8 kind, int width = 0, int height = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.data1 = width;
    event.window.data2 = height;
    return event;
}

// The engine event an SDL event becomes, when it is a T.
template <typename T>
std::optional<T> TranslatedAs(const SDL_Event& event) {
    // Nothing translated and a T are both plain results for the caller to check. An event of
    // another kind is recorded as a failure, because the empty result alone would satisfy a case
    // that expects no event.
    auto translated = InputTranslator::Translate(event, Canvas::screenSize());
    if (!translated)
        return std::nullopt;
    if (const T* value = std::get_if<T>(&*translated))
        return *value;
    ADD_FAILURE() << "translated to another kind of event";
    return std::nullopt;
}

class DesktopInput : public test::UiTest {
protected:
    // What a player at the window does: the event goes through the translator into the engine, and a
    // frame handles it.
    void Send(const SDL_Event& event) {
        // The screen size is read anew for each event, so one sent after a resize is placed by the
        // new size. An event that translates to nothing still gets its frame, which lets a test
        // show that it had no effect.
        if (auto translated = InputTranslator::Translate(event, Canvas::screenSize()))
            InputTranslator::Deliver(*translated);
        h.Step();
    }

    Vector2 CentreOf(const char* path) {
        // Lays the canvas out first, so the rectangle is right even if objects were added or the
        // screen changed size since the last frame.
        canvas().UpdateLayout();
        return h.Get(path).GetComponent<RectTransform>()->ScreenRect().center();
    }

    // Presses and releases at the same point, a frame each. SDL's mouse positions are whole
    // pixels, so the fraction is cut off.
    void ClickAt(Vector2 at) {
        Send(Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(at.x), static_cast<int>(at.y)));
        Send(Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(at.x), static_cast<int>(at.y)));
    }

    // The field sits on an image of 400 by 80 and edits an empty text child. Its path for CentreOf
    // is "Canvas/" and the name.
    InputField& AddField(const char* name, Vector2 position) {
        Image& background = test::AddImage(canvasObject(), name, {400, 80}, position);
        auto& field = background.gameObject().AddComponent<InputField>();
        field.SetTextComponent(&test::AddText(background.gameObject(), "Text", ""));
        return field;
    }
};

// With SDL's video running on the offscreen driver, for the clipboard and text input switch.
class DesktopInputWithVideo : public DesktopInput {
protected:
    void SetUp() override {
        // SDL picks its video driver when the subsystem starts, so the hint has to come before
        // Start.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        auto started = desktop::SdlSubsystems::Start(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ASSERT_TRUE(started) << started.error();
        sdl = std::move(started).value();
    }

    // Keeps SDL running for the test's whole body. As a member of the derived fixture it is
    // destroyed before the base fixture's members.
    std::unique_ptr<desktop::SdlSubsystems> sdl;
};

TEST_F(DesktopInput, MouseActsAsATouchAndClicksButtons) {
    int clicks = 0;
    test::AddButton(canvasObject(), "btn_play", {300, 120}, {0, 200}).onClick.AddListener([&] { ++clicks; });
    h.Step();
    Vector2 at = CentreOf("Canvas/btn_play");
    int x = static_cast<int>(at.x);
    int y = static_cast<int>(at.y);

    Send(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
    // The pointer travels two pixels across and one down between press and release, and it must
    // still count as a click, not a drag.
    Send(Mouse(SDL_MOUSEMOTION, x + 2, y + 1));
    Send(Mouse(SDL_MOUSEBUTTONUP, x + 2, y + 1));
    EXPECT_EQ(clicks, 1);

    Send(Mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT));
    Send(Mouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_RIGHT));
    EXPECT_EQ(clicks, 1) << "only the left button touches";

    // Touches SDL turned into mouse events arrive as fingers too; taking both would click twice.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Send(Mouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(clicks, 1);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window, so the pixel position is divided by
    // the screen size here: 540 on a screen 1080 wide is 0.5.
    finger.tfinger.x = at.x / Canvas::screenSize().x;
    finger.tfinger.y = at.y / Canvas::screenSize().y;
    Send(finger);
    // Only the type changes, so the finger lifts with the same id at the same place.
    finger.type = SDL_FINGERUP;
    Send(finger);
    EXPECT_EQ(clicks, 2) << "a finger is a pointer in window pixels";

    // Asks Translate directly, since a dropped move would leave no trace in the click count.
    EXPECT_FALSE(InputTranslator::Translate(Mouse(SDL_MOUSEMOTION, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                            Canvas::screenSize()))
        << "a move made up from a finger comes as the finger's own";
}

TEST_F(DesktopInput, KeyboardTypesPersianIntoTheFocusedField) {
    Image& background = test::AddImage(canvasObject(), "input_name", {400, 80}, {0, 100});
    auto& field = background.gameObject().AddComponent<InputField>();
    field.SetTextComponent(&test::AddText(background.gameObject(), "Text", ""));
    std::vector<std::string> ends;
    field.onEndEdit.AddListener([&](const std::string& text) { ends.push_back(text); });
    h.Step();
    Vector2 at = CentreOf("Canvas/input_name");
    Send(Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(at.x), static_cast<int>(at.y)));
    Send(Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(at.x), static_cast<int>(at.y)));
    ASSERT_TRUE(field.isFocused());

    Send(Typed("سلام"));
    Send(Typed(" Ali"));
    EXPECT_EQ(field.text(), "سلام Ali");
    // One press and three repeats take away " Ali", a space and three letters.
    for (int i = 0; i < 4; ++i)
        Send(Key(SDLK_BACKSPACE, i > 0));
    EXPECT_EQ(field.text(), "سلام") << "a held backspace repeats";
    Send(Key(SDLK_RETURN));
    EXPECT_FALSE(field.isFocused());
    // The end of the edit is reported once, with the text as it stood after the deletions.
    EXPECT_EQ(ends, (std::vector<std::string>{"سلام"}));
}

TEST_F(DesktopInput, PersianTypedInPiecesIsKeptInLogicalOrderAndShownShaped) {
    // Installed before any typing, so that each change is shaped as it is shown.
    desktop::TextHooks::InstallShaper();
    InputField& field = AddField("input_name", {0, 100});
    field.textComponent()->SetRtl(true);
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    h.Step();
    ClickAt(CentreOf("Canvas/input_name"));
    ASSERT_TRUE(field.isFocused());

    // A layout's input method may hand over a word in several pieces.
    for (const char* piece : {"سل", "ام د", "نیا"})
        Send(Typed(piece));
    const std::string logical = "سلام دنیا";
    EXPECT_EQ(field.text(), logical);
    // Each piece raises one change, which carries the whole logical text so far and not just the
    // piece.
    EXPECT_EQ(changes, (std::vector<std::string>{"سل", "سلام د", logical}));
    const std::string& shown = field.textComponent()->shownText();
    EXPECT_EQ(shown, platform::RtlShaper::Shape(logical));
    EXPECT_NE(shown, logical) << "shown as joined presentation forms in visual order";

    // Changing a letter with the caret keys: Right goes back in right-to-left text.
    Send(Key(SDLK_RIGHT));
    // The text has nine letters and the caret starts at its end, 9. Two plain presses take it to
    // 7, and the shifted one extends to 6, which selects the middle letter of the second word.
    Send(Key(SDLK_RIGHT));
    Send(Key(SDLK_RIGHT, false, KMOD_LSHIFT));
    // Typing replaces the selected letter, and the whole line is shaped again from the new logical
    // text.
    Send(Typed("ر"));
    EXPECT_EQ(field.text(), "سلام دریا");
    EXPECT_EQ(field.textComponent()->shownText(), platform::RtlShaper::Shape("سلام دریا"));
    desktop::TextHooks::Remove();
}

TEST_F(DesktopInput, KeysMapToEditingKeysWithShiftAndCtrl) {
    using K = KeyEvent::Key;
    // An empty `key` means that the SDL event must translate to nothing.
    struct Case {
        const char* name;
        SDL_Event event;
        std::optional<K> key;
        bool shift = false;
    };
    // Left and Delete go on repeating while held, but Tab and Home act once. Ctrl turns the letter
    // a into SelectAll and leaves an arrow as it is. Without Ctrl a letter gives no key, since its
    // text comes in a text input event of its own.
    const Case cases[] = {
        {"tab", Key(SDLK_TAB), K::Tab},
        {"shift+tab", Key(SDLK_TAB, false, KMOD_LSHIFT), K::Tab, true},
        {"a held tab moves once", Key(SDLK_TAB, true), std::nullopt},
        {"left repeats", Key(SDLK_LEFT, true), K::Left},
        {"shift+right", Key(SDLK_RIGHT, false, KMOD_RSHIFT), K::Right, true},
        {"ctrl+left is left", Key(SDLK_LEFT, false, KMOD_LCTRL), K::Left},
        {"home", Key(SDLK_HOME), K::Home},
        {"shift+end", Key(SDLK_END, false, KMOD_SHIFT), K::End, true},
        {"a held home once", Key(SDLK_HOME, true), std::nullopt},
        {"delete repeats", Key(SDLK_DELETE, true), K::Delete},
        {"ctrl+a", Key(SDLK_a, false, KMOD_RCTRL), K::SelectAll},
        {"a plain a is text, not a key", Key(SDLK_a), std::nullopt},
        {"keypad enter", Key(SDLK_KP_ENTER), K::Return},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto key = TranslatedAs<KeyEvent>(c.event);
        // Both sides have to agree on whether there is a key before either is read below. The
        // assertion ends the test on a mismatch, and the trace names the row.
        ASSERT_EQ(key.has_value(), c.key.has_value());
        if (!key)
            continue;
        EXPECT_EQ(key->key, *c.key);
        EXPECT_EQ(key->shift, c.shift);
    }
}

TEST_F(DesktopInput, TheMouseHoversAndItsWheelScrollsWhereItPoints) {
    // Button 0 leaves the held mask empty, and the motion must still come through as a Move, which
    // hovering depends on.
    auto hover = TranslatedAs<PointerEvent>(Mouse(SDL_MOUSEMOTION, 40, 50, 0));
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->kind, PointerEvent::Kind::Move);
    EXPECT_EQ(hover->screenPosition, (Vector2{40, 50}));

    struct Case {
        const char* name;
        SDL_Event event;
        std::optional<Vector2> notches;
    };
    // Positive y is a turn up. SDL reports a flipped wheel with its signs reversed, so 2 has to
    // come out as -2. A zero turn and a wheel made up from a touch give no event.
    const Case cases[] = {
        {"a notch down", Wheel(70, 80, 0, -1), Vector2{0, -1}},
        {"a touchpad's part notch sideways", Wheel(70, 80, 0.25f, 0), Vector2{0.25f, 0}},
        {"a flipped wheel is turned back", Wheel(70, 80, 0, 2, SDL_MOUSEWHEEL_FLIPPED), Vector2{0, -2}},
        {"no turn", Wheel(70, 80, 0, 0), std::nullopt},
        {"made up from a touch", Wheel(70, 80, 0, 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wheel = TranslatedAs<PointerEvent>(c.event);
        ASSERT_EQ(wheel.has_value(), c.notches.has_value());
        if (!wheel)
            continue;
        EXPECT_EQ(wheel->kind, PointerEvent::Kind::Scroll);
        EXPECT_EQ(wheel->screenPosition, (Vector2{70, 80})) << "at the mouse";
        EXPECT_EQ(wheel->scrollDelta, *c.notches);
    }

    // Through the engine: a hovered button lights up, a list under the mouse scrolls.
    Button& button = test::AddButton(canvasObject(), "btn_play", {300, 120}, {0, 600});
    RectTransform& view = test::AddRect(canvasObject(), "list", {300, 400});
    view.gameObject().AddComponent<Image>();
    RectTransform& content = test::AddRect(view.gameObject(), "content", {0, 1000});
    // Both anchors lie on the view's top edge and span its width, so a size of {0, 1000} means as
    // wide as the view and 1000 high. That is 600 more than the view's 400, enough room to scroll.
    content.SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top, the content's anchored y is 0 at the start of the list and grows
    // as it scrolls down.
    content.SetPivot({0.5f, 1});
    view.gameObject().AddComponent<ScrollRect>().SetContent(&content);
    h.Step();
    Vector2 over = CentreOf("Canvas/btn_play");
    Send(Mouse(SDL_MOUSEMOTION, static_cast<int>(over.x), static_cast<int>(over.y), 0));
    EXPECT_EQ(button.targetGraphic()->tint(), button.colors().highlighted);
    Vector2 list = CentreOf("Canvas/list");
    Send(Wheel(static_cast<int>(list.x), static_cast<int>(list.y), 0, -1));
    // One notch down from the start moves the content by exactly one wheel step.
    EXPECT_NEAR(content.anchoredPosition().y, ScrollRect::kWheelStep, 0.01f);
    EXPECT_EQ(button.targetGraphic()->tint(), button.colors().highlighted)
        << "the wheel does not move the mouse";
}

TEST_F(DesktopInputWithVideo, CtrlVPastesTheClipboardIntoTheFocusedField) {
    InputField& field = AddField("input_name", {0, 100});
    h.Step();
    ClickAt(CentreOf("Canvas/input_name"));
    Send(Typed("ab"));
    // Puts the caret between the two letters, so the paste has to land in the middle: a, then the
    // clipboard's text, then b.
    Send(Key(SDLK_LEFT));

    ASSERT_EQ(SDL_SetClipboardText("سلام\nAli"), 0) << SDL_GetError();
    Send(Key(SDLK_v, false, KMOD_LCTRL));
    EXPECT_EQ(field.text(), "aسلامAlib") << "at the caret, the line break dropped from a one-line field";
    // Sent as a repeat, with the clipboard still full, so a second paste would show in the text.
    Send(Key(SDLK_v, true, KMOD_LCTRL));
    EXPECT_EQ(field.text(), "aسلامAlib") << "a held Ctrl+V pastes once";
    Send(Key(SDLK_v));
    EXPECT_EQ(field.text(), "aسلامAlib") << "a plain v is text input's, not a paste";

    ASSERT_EQ(SDL_SetClipboardText(""), 0);
    // The same key gave a paste above, so the clipboard's content decides whether Translate
    // returns an event.
    EXPECT_FALSE(InputTranslator::Translate(Key(SDLK_v, false, KMOD_LCTRL), Canvas::screenSize()))
        << "an empty clipboard pastes nothing";
}

TEST_F(DesktopInputWithVideo, TextInputRunsWhileAFieldHasFocus) {
    AddField("input_name", {0, 100});
    test::AddButton(canvasObject(), "elsewhere", {200, 100}, {0, -300});
    h.Step();
    // Send does not call FollowFocus, so the test calls it after each change of focus. This first
    // call, with no field focused, must leave text input off whatever state SDL started it in.
    InputTranslator::FollowFocus();
    EXPECT_FALSE(SDL_IsTextInputActive());
    ClickAt(CentreOf("Canvas/input_name"));
    InputTranslator::FollowFocus();
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Pressing another object takes the focus from the field, and the next FollowFocus switches
    // text input off.
    ClickAt(CentreOf("Canvas/elsewhere"));
    InputTranslator::FollowFocus();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(DesktopInput, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    int backs = 0;
    EventSystem::current()->onBack.AddListener([&] { ++backs; });
    // Escape and the Android key count once each. The repeated Escape and the letter after them
    // add nothing, which leaves 2.
    Send(Key(SDLK_ESCAPE));
    Send(Key(SDLK_AC_BACK));
    Send(Key(SDLK_ESCAPE, true));
    Send(Key(SDLK_a));
    EXPECT_EQ(backs, 2) << "a held Escape backs out once";
}

TEST_F(DesktopInput, ResizeAndCloseReachTheEngine) {
    int clicks = 0;
    test::AddButton(canvasObject(), "btn_play", {300, 120}, {0, 600}).onClick.AddListener([&] { ++clicks; });
    h.Step();
    Vector2 before = CentreOf("Canvas/btn_play");
    Send(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280));
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1280);
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 0, 720, 1280}));
    EXPECT_EQ(Canvas::screenSize(), (Vector2{720, 1280}));
    Vector2 after = CentreOf("Canvas/btn_play");
    // The window goes from 1080 by 1920 to 720 by 1280, so positions shrink to two thirds: a y of
    // 360 would become 240. One pixel of rounding is allowed.
    EXPECT_NEAR(after.y, before.y * 720 / 1080, 1) << "the canvas scales with the window";
    ClickAt(after);
    EXPECT_EQ(clicks, 1) << "the mouse hits the button where it is now drawn";

    EXPECT_FALSE(engine::Application::isQuitting());
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(engine::Application::isQuitting());
    // Clears the flag set by the window's close, so the check after SDL_QUIT proves that event by
    // itself.
    engine::Application::ResetQuit();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(engine::Application::isQuitting());

    // The quit flag and the screen size outlive the fixture, so they are put back for the tests
    // that run after this one.
    engine::Application::ResetQuit();
    engine::Screen::Reset();
}

} // namespace
