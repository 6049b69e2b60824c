#include "desktop/lib/InputTranslator.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

#include <array>

namespace morvik::desktop {

using engine::ui::KeyEvent;
using engine::ui::PointerEvent;

namespace {

struct KeyRow {
    SDL_Keycode code;
    KeyEvent::Key key;
    // Held keys repeat; only deleting should, a held Escape must not back out of every screen.
    bool repeats;
};

constexpr std::array<KeyRow, 5> kKeys = {{
    {SDLK_BACKSPACE, KeyEvent::Key::Backspace, true},
    {SDLK_RETURN, KeyEvent::Key::Return, false},
    {SDLK_KP_ENTER, KeyEvent::Key::Return, false},
    {SDLK_ESCAPE, KeyEvent::Key::Back, false},
    {SDLK_AC_BACK, KeyEvent::Key::Back, false},
}};

// Fingers are numbered after the mouse's pointer 0.
int FingerPointer(SDL_FingerID finger) {
    return 1 + static_cast<int>(static_cast<uint64_t>(finger) & 0xFFFF);
}

std::optional<HostEvent> Pointer(PointerEvent::Kind kind, float x, float y, int pointerId) {
    return PointerEvent{kind, {x, y}, pointerId};
}

std::optional<HostEvent> Key(const SDL_KeyboardEvent& key) {
    for (const KeyRow& row : kKeys)
        if (row.code == key.keysym.sym && (row.repeats || !key.repeat))
            return KeyEvent{row.key};
    return std::nullopt;
}

std::optional<HostEvent> Window(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        return WindowResized{window.data1, window.data2};
    if (window.event == SDL_WINDOWEVENT_CLOSE)
        return QuitRequested{};
    return std::nullopt;
}

} // namespace

std::optional<HostEvent> InputTranslator::Translate(const SDL_Event& event, engine::ui::Vector2 windowSize) {
    auto x = [](Sint32 value) { return static_cast<float>(value); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return Pointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                       x(event.button.x), x(event.button.y), 0);
    case SDL_MOUSEMOTION:
        // A finger that is not touching does not move.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
            return std::nullopt;
        return Pointer(PointerEvent::Kind::Move, x(event.motion.x), x(event.motion.y), 0);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        PointerEvent::Kind kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                  : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                               : PointerEvent::Kind::Move;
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

void InputTranslator::Deliver(const HostEvent& event) {
    struct Visitor {
        void operator()(const PointerEvent& pointer) const {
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
            if (size.width <= 0 || size.height <= 0)
                return;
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

} // namespace morvik::desktop
