#pragma once
// The input a host gives the event system, one struct per event, in the order they happened.
// Positions are in screen space (top-left origin, y down), in pixels of the screen size set on Canvas.

#include "engine/ui/Geometry.h"

#include <string>
#include <variant>

namespace morvik::engine::ui {

struct PointerEvent {
    // Move without a press is the mouse hovering. Scroll is a wheel turn at the position.
    enum class Kind { Down, Move, Up, Scroll, Count };
    Kind kind = Kind::Down;
    Vector2 screenPosition{};
    // Mouse: 0. Touch: the finger's id; each finger is its own pointer.
    int pointerId = 0;
    // Scroll only: wheel notches, x to the right, y away from the player (up).
    Vector2 scrollDelta{};
    // Shift held (a Shift+click extends an input field's selection).
    bool shift = false;
};

struct KeyEvent {
    // Back is the phone's back key, Escape on a keyboard. SelectAll is Ctrl+A.
    enum class Key { Backspace, Return, Back, Tab, Left, Right, Home, End, Delete, SelectAll, Count };
    Key key = Key::Back;
    // Shift held: Tab goes backwards, caret keys extend the selection.
    bool shift = false;
};

// Text typed or pasted, UTF-8, for the focused input field.
struct TextInputEvent {
    std::string utf8;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextInputEvent>;

} // namespace morvik::engine::ui
