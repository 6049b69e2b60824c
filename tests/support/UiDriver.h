#pragma once
// Acting on widgets as a player would, for tests: every action goes through the event system as host
// input (pointer at screen positions, typed text, keys) and steps frames so it is handled. Objects are
// found by path from a scene root ("Canvas/Shop/btn_buy"); a missing object or event system throws.

#include "engine/ui/Geometry.h"
#include "engine/ui/InputEvents.h"
#include "engine/ui/WidgetBuilders.h"
#include "tests/support/Harness.h"

#include <string>
#include <string_view>

namespace morvik::engine {
class GameObject;
class Scene;
} // namespace morvik::engine

namespace morvik::engine::ui {
class Canvas;
class EventSystem;
} // namespace morvik::engine::ui

namespace morvik::test {

// Scene pieces every widget test needs.
using engine::ui::AddEventSystem;
// A root object with a Canvas, its reference resolution the screen size set now.
using engine::ui::AddCanvas;

// Pointer down, then up a frame later, at the centre of the object's screen rect.
void Click(Harness& harness, std::string_view path);
void ClickAt(Harness& harness, engine::ui::Vector2 screenPoint);
// From the centre of the object, by `screenDelta` (pixels, y down) in `steps` moves, one a frame.
void Drag(Harness& harness, std::string_view path, engine::ui::Vector2 screenDelta, int steps = 8);
// Clicks the field to focus it, then types the text as one keyboard or paste input.
void TypeInto(Harness& harness, std::string_view path, std::string_view utf8);
void PressKey(Harness& harness, engine::ui::KeyEvent::Key key);
void PressBack(Harness& harness);

// What the object's Text shows (an InputField's: its text component's).
std::string ShownText(Harness& harness, std::string_view path);
// Active in the hierarchy and not faded out: CanvasGroup alpha above it, and its graphic's alpha.
bool IsShown(Harness& harness, std::string_view path);

} // namespace morvik::test
