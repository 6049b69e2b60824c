/*
 * Turns SDL events into host events and passes them to the engine. Translate makes at most one
 * host event from an SDL event and changes no engine state; Deliver then posts input to the
 * current EventSystem and applies window sizes and quitting directly. FollowFocus closes the loop
 * by switching SDL's text input on and off with the focused field. Touches are taken from the
 * finger events, so the mouse events SDL makes out of them are dropped, or a tap would count
 * twice.
 */
#include "desktop/lib/InputTranslator.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

#include <array>
#include <memory>

namespace morvik::desktop {

using engine::ui::KeyEvent;
using engine::ui::PointerEvent;

namespace {

// Matches one SDL key code to an engine key. Several codes may lead to the same key, as both Enter
// keys do.
struct KeyRow {
    SDL_Keycode code;
    KeyEvent::Key key;
    // Held keys repeat; only deleting and caret steps should, a held Escape must not back out of
    // every screen.
    bool repeats;
    // Only with Ctrl held (Ctrl+A); other keys mean the same with or without it.
    bool needsControl = false;
};

// The count must follow the rows: too small does not compile, and too large leaves zero-filled
// rows at the end.
constexpr std::array<KeyRow, 12> kKeys = {{
    {SDLK_BACKSPACE, KeyEvent::Key::Backspace, true},
    {SDLK_DELETE, KeyEvent::Key::Delete, true},
    {SDLK_RETURN, KeyEvent::Key::Return, false},
    {SDLK_KP_ENTER, KeyEvent::Key::Return, false},
    {SDLK_ESCAPE, KeyEvent::Key::Back, false},
    {SDLK_AC_BACK, KeyEvent::Key::Back, false},
    {SDLK_TAB, KeyEvent::Key::Tab, false},
    {SDLK_LEFT, KeyEvent::Key::Left, true},
    {SDLK_RIGHT, KeyEvent::Key::Right, true},
    {SDLK_HOME, KeyEvent::Key::Home, false},
    {SDLK_END, KeyEvent::Key::End, false},
    {SDLK_a, KeyEvent::Key::SelectAll, false, true},
}};

// Kept out of the table because it produces text, not a key event.
constexpr SDL_Keycode kPasteKey = SDLK_v;

// Fingers are numbered after the mouse's pointer 0.
int FingerPointer(SDL_FingerID finger) {
    // Keeps the low 16 bits of the 64-bit id, so the result lies in 1..65536 and cannot be the
    // mouse's 0. Finger 0 becomes 1 and finger 5 becomes 6.
    return 1 + static_cast<int>(static_cast<uint64_t>(finger) & 0xFFFF);
}

std::optional<HostEvent> Pointer(PointerEvent::Kind kind, float x, float y, int pointerId) {
    PointerEvent event{kind, {x, y}, pointerId};
    // SDL's mouse and finger events carry no modifier keys, so Shift is read from the keyboard
    // state at the time of translation.
    event.shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    return event;
}

// Ctrl+V: the clipboard's text, typed. Nothing when it holds none.
std::optional<HostEvent> Paste() {
    // The text belongs to the caller and has to be released with SDL_free, which the pointer does
    // on both ways out.
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    if (!text || text.get()[0] == '\0')
        return std::nullopt;
    return engine::ui::TextInputEvent{text.get()};
}

std::optional<HostEvent> Key(const SDL_KeyboardEvent& key) {
    bool control = (key.keysym.mod & KMOD_CTRL) != 0;
    // Checked before the table. Holding Ctrl+V pastes once, as the repeats give nothing.
    if (control && key.keysym.sym == kPasteKey)
        return key.repeat ? std::nullopt : Paste();
    // A held Left passes on each repeat, a held Return just the first press. A plain A matches no
    // row here and arrives as typed text instead.
    for (const KeyRow& row : kKeys)
        if (row.code == key.keysym.sym && (row.repeats || !key.repeat) && (control || !row.needsControl))
            return KeyEvent{row.key, (key.keysym.mod & KMOD_SHIFT) != 0};
    return std::nullopt;
}

// Wheel notches at the mouse; a "natural" (flipped) wheel is turned back.
std::optional<HostEvent> Wheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID || (wheel.preciseX == 0 && wheel.preciseY == 0))
        return std::nullopt;
    // A flipped wheel that reports 1 is passed on as -1, so the engine sees one direction for both
    // settings.
    float sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    PointerEvent event{PointerEvent::Kind::Scroll,
                       {static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)},
                       0,
                       {wheel.preciseX * sign, wheel.preciseY * sign}};
    return event;
}

std::optional<HostEvent> Window(const SDL_WindowEvent& window) {
    // SDL sends this event for size changes made by the program as well as by the user, unlike
    // SDL_WINDOWEVENT_RESIZED.
    if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        return WindowResized{window.data1, window.data2};
    // SDL also sends SDL_QUIT when the last window closes, so one click may give two quit
    // requests.
    if (window.event == SDL_WINDOWEVENT_CLOSE)
        return QuitRequested{};
    return std::nullopt;
}

} // namespace

std::optional<HostEvent> InputTranslator::Translate(const SDL_Event& event, engine::ui::Vector2 windowSize) {
    // Used for both coordinates, despite its name.
    auto x = [](Sint32 value) { return static_cast<float>(value); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Buttons other than the left one give no event.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return Pointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                       x(event.button.x), x(event.button.y), 0);
    case SDL_MOUSEMOTION:
        // Moves without a press are hovering.
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return Pointer(PointerEvent::Kind::Move, x(event.motion.x), x(event.motion.y), 0);
    case SDL_MOUSEWHEEL:
        return Wheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        PointerEvent::Kind kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                  : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                               : PointerEvent::Kind::Move;
        // SDL gives finger positions as shares of the window, so 0.5 in a window 800 wide is 400.
        // The size passed in must be in the same units as the mouse positions for the two to
        // agree.
        return Pointer(kind, event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y,
                       FingerPointer(event.tfinger.fingerId));
    }
    case SDL_TEXTINPUT:
        if (event.text.text[0] == '\0')
            return std::nullopt;
        return engine::ui::TextInputEvent{event.text.text};
    case SDL_KEYDOWN:
        return Key(event.key);
    case SDL_WINDOWEVENT:
        return Window(event.window);
    case SDL_QUIT:
        return QuitRequested{};
    default:
        return std::nullopt;
    }
}

// The visitor needs an overload for every kind of event a HostEvent can hold; std::visit does not
// compile without one.
void InputTranslator::Deliver(const HostEvent& event) {
    struct Visitor {
        void operator()(const PointerEvent& pointer) const {
            // Looked up at each delivery and not stored. With no current EventSystem the event is
            // dropped.
            if (auto* events = engine::ui::EventSystem::current())
                events->Post(pointer);
        }
        void operator()(const KeyEvent& key) const {
            if (auto* events = engine::ui::EventSystem::current())
                events->Post(key);
        }
        void operator()(const engine::ui::TextInputEvent& text) const {
            if (auto* events = engine::ui::EventSystem::current())
                events->Post(text);
        }
        void operator()(const WindowResized& size) const {
            // An empty size is ignored, so the last usable one stays in force.
            if (size.width <= 0 || size.height <= 0)
                return;
            // The three settings change together so that the screen, its safe area and the
            // canvases agree. The safe area is the whole window.
            engine::Screen::SetSize(size.width, size.height);
            engine::Screen::SetSafeArea(
                {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
            engine::ui::Canvas::SetScreenSize(static_cast<float>(size.width),
                                              static_cast<float>(size.height));
        }
        void operator()(const QuitRequested&) const { engine::Application::Quit(); }
    };
    std::visit(Visitor{}, event);
}

void InputTranslator::FollowFocus() {
    auto* events = engine::ui::EventSystem::current();
    // No EventSystem counts as no focused field, so text input is switched off then.
    bool editing = events && events->focusedInputField();
    // Compared with SDL's own state and not a stored flag, so repeated calls start or stop nothing
    // until the focus changes.
    if (editing == static_cast<bool>(SDL_IsTextInputActive()))
        return;
    if (editing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace morvik::desktop
