/*
 * Turns a test's actions into input events posted to the current EventSystem, stepping the harness
 * after each post so it is handled before the next. Pointer actions on a path first resolve it to
 * a screen point through CentreOf; typing is a click followed by a text event. ShownText and
 * IsShown read the scene and step no frame, so a change that needs one must be stepped by the
 * caller first.
 */
#include "tests/support/UiDriver.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <stdexcept>

namespace morvik::test {

using engine::GameObject;
using namespace engine::ui;

namespace {

EventSystem& Events() {
    EventSystem* events = EventSystem::current();
    if (!events)
        throw std::runtime_error("UiDriver: no EventSystem in the loaded scenes");
    return *events;
}

Vector2 CentreOf(Harness& harness, std::string_view path) {
    GameObject& object = harness.Get(path);
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect)
        throw std::runtime_error("UiDriver: '" + std::string(path) + "' has no RectTransform");
    // Layout may be pending from this frame's changes; a player sees the laid-out screen.
    if (Canvas* canvas = rect->rootCanvas())
        canvas->UpdateLayout();
    return rect->ScreenRect().center();
}

void Pointer(PointerEvent::Kind kind, Vector2 at) {
    Events().Post(PointerEvent{kind, at, 0});
}

} // namespace

void Click(Harness& harness, std::string_view path) {
    ClickAt(harness, CentreOf(harness, path));
}

void ClickAt(Harness& harness, Vector2 screenPoint) {
    Pointer(PointerEvent::Kind::Down, screenPoint);
    harness.Step();
    Pointer(PointerEvent::Kind::Up, screenPoint);
    harness.Step();
}

void Drag(Harness& harness, std::string_view path, Vector2 screenDelta, int steps) {
    // Zero or negative steps become one move, which also keeps the division below from dividing by
    // zero.
    steps = std::max(1, steps);
    // Taken once, so the pointer's track stays fixed even if the object follows it. With a delta
    // of 100 and 4 steps the moves land at 25, 50, 75 and 100, and the drag takes 6 frames.
    Vector2 start = CentreOf(harness, path);
    Pointer(PointerEvent::Kind::Down, start);
    harness.Step();
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Pointer(PointerEvent::Kind::Move, start + screenDelta * t);
        harness.Step();
    }
    Pointer(PointerEvent::Kind::Up, start + screenDelta);
    harness.Step();
}

void TypeInto(Harness& harness, std::string_view path, std::string_view utf8) {
    Click(harness, path);
    Events().Post(TextInputEvent{std::string(utf8)});
    harness.Step();
}

void PressKey(Harness& harness, KeyEvent::Key key) {
    Events().Post(KeyEvent{key});
    harness.Step();
}

void PressBack(Harness& harness) {
    PressKey(harness, KeyEvent::Key::Back);
}

std::string ShownText(Harness& harness, std::string_view path) {
    GameObject& object = harness.Get(path);
    const Text* text = object.GetComponent<Text>();
    // A Text on the object itself wins. The input field is asked only without one, and a null from
    // it ends in the throw below.
    if (!text)
        if (auto* field = object.GetComponent<InputField>())
            text = field->textComponent();
    if (!text)
        throw std::runtime_error("UiDriver: '" + std::string(path) + "' shows no text");
    return text->shownText();
}

bool IsShown(Harness& harness, std::string_view path) {
    // Find, not Get: an absent object counts as not shown instead of raising an error.
    GameObject* object = harness.Find(path);
    if (!object || !object->activeInHierarchy())
        return false;
    float alpha = CanvasGroup::EffectiveAlpha(*object);
    // Without an enabled graphic the group alpha decides alone. Otherwise the two multiply: 0.5
    // and 0.5 give 0.25, still shown.
    if (auto* graphic = object->GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled())
        alpha *= graphic->drawColor().a;
    return alpha > 0;
}

} // namespace morvik::test
