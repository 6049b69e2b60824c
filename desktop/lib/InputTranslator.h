#pragma once
// InputTranslator: what SDL's events mean to the client, as the same input structs the headless test
// host feeds the engine. The mouse acts as a touch: a left press, moves, a release, as pointer 0 (moves
// without a press are hovering); the wheel scrolls at the mouse. Fingers are pointers of their own,
// and the mouse events SDL makes up from touches are dropped so a touch is not seen twice. Typed text
// (SDL's text input, so any keyboard layout, Persian included) and Ctrl+V (the clipboard's text) go to
// the focused input field, as do the caret and deleting keys (with Shift, Ctrl+A); Return submits, Tab
// and Shift+Tab move the focus; Escape and the Android back key are the back key. Main thread only.

#include "engine/ui/InputEvents.h"

#include <SDL.h>

#include <optional>
#include <variant>

namespace morvik::desktop {

struct WindowResized {
    int width = 0;
    int height = 0;
};

// The window was closed, or the process was asked to stop (SDL turns SIGINT and SIGTERM into this).
struct QuitRequested {};

using HostEvent = std::variant<engine::ui::PointerEvent, engine::ui::KeyEvent, engine::ui::TextInputEvent,
                               WindowResized, QuitRequested>;

class InputTranslator {
public:
    InputTranslator() = delete;

    // Nothing for the events the client does not use. Fingers come in 0..1 and are scaled by
    // `windowSize`.
    static std::optional<HostEvent> Translate(const SDL_Event& event, engine::ui::Vector2 windowSize);
    // Input goes to the event system (dropped when the scenes have none), a new size to Screen and
    // Canvas, a quit to Application.
    static void Deliver(const HostEvent& event);
    // SDL's text input (and with it the input method) runs while an input field has focus.
    static void FollowFocus();
};

} // namespace morvik::desktop
