#include "desktop/lib/InputTranslator.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/ui/InputField.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine::ui;
using morvik::desktop::HostEvent;
using morvik::desktop::InputTranslator;

namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
        event.motion.state = button ? SDL_BUTTON(button) : 0;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        event.button.button = button;
    }
    return event;
}

SDL_Event Key(SDL_Keycode code, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event Typed(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    return event;
}

SDL_Event WindowEvent(Uint8 kind, int width = 0, int height = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.data1 = width;
    event.window.data2 = height;
    return event;
}

class DesktopInput : public test::UiTest {
protected:
    // What a player at the window does: the event goes through the translator into the engine, and a
    // frame handles it.
    void Send(const SDL_Event& event) {
        if (auto translated = InputTranslator::Translate(event, Canvas::screenSize()))
            InputTranslator::Deliver(*translated);
        h.Step();
    }

    Vector2 CentreOf(const char* path) {
        return h.Get(path).GetComponent<RectTransform>()->ScreenRect().center();
    }
};

TEST_F(DesktopInput, MouseActsAsATouchAndClicksButtons) {
    int clicks = 0;
    test::AddButton(canvasObject(), "btn_play", {300, 120}, {0, 200}).onClick.AddListener([&] { ++clicks; });
    h.Step();
    Vector2 at = CentreOf("Canvas/btn_play");
    int x = static_cast<int>(at.x);
    int y = static_cast<int>(at.y);

    Send(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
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
    finger.tfinger.x = at.x / Canvas::screenSize().x;
    finger.tfinger.y = at.y / Canvas::screenSize().y;
    Send(finger);
    finger.type = SDL_FINGERUP;
    Send(finger);
    EXPECT_EQ(clicks, 2) << "a finger is a pointer in window pixels";

    EXPECT_FALSE(InputTranslator::Translate(Mouse(SDL_MOUSEMOTION, x, y, 0), Canvas::screenSize()))
        << "a mouse moving without a press is not a touch";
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
    for (int i = 0; i < 4; ++i)
        Send(Key(SDLK_BACKSPACE, i > 0));
    EXPECT_EQ(field.text(), "سلام") << "a held backspace repeats";
    Send(Key(SDLK_RETURN));
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"سلام"}));
}

TEST_F(DesktopInput, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    int backs = 0;
    EventSystem::current()->onBack.AddListener([&] { ++backs; });
    Send(Key(SDLK_ESCAPE));
    Send(Key(SDLK_AC_BACK));
    Send(Key(SDLK_ESCAPE, true));
    Send(Key(SDLK_a));
    EXPECT_EQ(backs, 2) << "a held Escape backs out once";
}

TEST_F(DesktopInput, ResizeAndCloseReachTheEngine) {
    Send(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280));
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1280);
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 0, 720, 1280}));
    EXPECT_EQ(Canvas::screenSize(), (Vector2{720, 1280}));

    EXPECT_FALSE(engine::Application::isQuitting());
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(engine::Application::isQuitting());
    engine::Application::ResetQuit();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(engine::Application::isQuitting());

    engine::Application::ResetQuit();
    engine::Screen::Reset();
}

} // namespace
