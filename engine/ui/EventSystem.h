#pragma once
// EventSystem: turns the host's input events into calls on widgets. One per game, on its own object;
// a second one destroys itself. The host (or a test) posts events at any time on the main thread; they
// are handled in order at FramePhase::Input of the next frame, after the layout is brought up to date.
//
// Pointers: a press raycasts (Raycaster.h) and goes to the nearest pointer-down handler up the parent
// chain from the object hit; a release goes to the same handler, and is a click when it lands on the
// object that took the press (by its nearest click handler) without a drag. Movement past the drag
// threshold (in screen pixels) from the press starts a drag on the nearest drag handler of the pressed
// object; the press then no longer counts as a click. Each pointer id is tracked on its own.
//
// The mouse (pointer 0) moving, pressed or not, hovers the nearest Selectable up the chain from the
// object under it. A wheel turn scrolls the nearest ScrollRect up the chain from the object under it.
//
// Keys and text go to the focused InputField. The back key first ends editing of a focused field;
// otherwise it sets backPressedThisFrame for this frame and calls onBack. Return submits the focused
// field (a new line in a multi-line one). Tab moves the focus to the next active, interactable input
// field in tree order within the focused field's canvas (the topmost canvas with one when none has
// focus), wrapping at the end; Shift+Tab goes backwards.

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/ui/InputEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace morvik::engine::ui {

class InputField;
class Selectable;

class EventSystem final : public Component {
public:
    static EventSystem* current() { return s_current; }

    void Post(const PointerEvent& event);
    void Post(const KeyEvent& event);
    void Post(TextInputEvent event);
    size_t pendingEvents() const { return m_queue.size(); }

    float dragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    Selectable* selected() const { return m_selected.Get(); }
    // Deselects the previous selection (an input field ends its editing) and selects `selectable`.
    void SetSelected(Selectable* selectable);
    // The selected input field while it has focus.
    InputField* focusedInputField() const;
    // The selectable under the mouse, if any.
    Selectable* hovered() const { return m_hovered.Get(); }

    bool backPressedThisFrame() const { return m_backPressed; }
    UiEvent<> onBack;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct PointerState {
        int pointerId = 0;
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool useDragThreshold = true;
        Handle<GameObject> press;
        Handle<GameObject> drag;
        Vector2 pressScreen{};
        Vector2 pressWorld{};
        Vector2 lastWorld{};
    };

    void Process();
    void Dispatch(const PointerEvent& event);
    void Dispatch(const KeyEvent& event);
    void Dispatch(const TextInputEvent& event);
    void Press(PointerState& state, PointerEventData& data);
    void Move(PointerState& state, PointerEventData& data);
    void Release(PointerState& state, PointerEventData& data);
    void Hover(GameObject* hit);
    void Scroll(const PointerEvent& event);
    void MoveFocus(bool backwards);
    PointerState& StateOf(int pointerId);
    static void ResetState(PointerState& state);

    static inline EventSystem* s_current = nullptr;

    std::vector<InputEvent> m_queue;
    std::vector<InputEvent> m_processing;
    std::vector<PointerState> m_pointers;
    Handle<Selectable> m_selected;
    Handle<Selectable> m_hovered;
    float m_dragThreshold = 10;
    bool m_backPressed = false;
    bool m_duplicate = false;
    Engine::SystemId m_system = 0;
};

} // namespace morvik::engine::ui
