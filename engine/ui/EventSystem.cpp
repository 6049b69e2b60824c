/*
 * Queues posted input and, once a frame, plays it out as calls on widgets. Process brings the
 * layouts up to date, then hands the queued events one at a time to the Dispatch overload for
 * their type. Pointer events drive a small state machine per pointer id: Press records who took
 * the press and who may be dragged, Move turns enough movement into a drag, and Release sends the
 * closing calls and resets the record. Keys and text are steered by the input field that has
 * focus. Between events widgets are held through handles, whose targets are fetched again and
 * checked before use.
 */
#include "engine/ui/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <variant>

namespace morvik::engine::ui {

namespace {

// The nearest object up the parent chain from `from` with a live component of type T.
template <typename T>
GameObject* FindHandlerObject(GameObject* from) {
    // The search starts at `from` itself, so a press on a label without a handler climbs to the
    // button around it. A null `from` skips the loop and gives null, which lets callers pass on a
    // raycast result unchecked.
    for (GameObject* at = from; at; at = at->parent())
        for (auto& component : at->components())
            if (component->isActiveAndEnabled() && !component->destroyed() &&
                dynamic_cast<T*>(component.get()))
                return at;
    return nullptr;
}

// Gives the component where FindHandlerObject gives its object. If several components of that
// object match, the first in component order wins.
template <typename T>
T* FindHandler(GameObject* from) {
    GameObject* object = FindHandlerObject<T>(from);
    if (!object)
        return nullptr;
    for (auto& component : object->components())
        if (component->isActiveAndEnabled())
            if (auto* handler = dynamic_cast<T*>(component.get()))
                return handler;
    return nullptr;
}

// Calls `fn` on every live T of the object; handlers may add components or switch others off.
template <typename T, typename Fn>
bool Execute(GameObject* object, Fn&& fn) {
    // Callers pass the target of a handle directly, and that is null when nothing took the press
    // or drag.
    if (!object || !object->activeInHierarchy())
        return false;
    bool any = false;
    // The component is fetched by index and the size read again on each turn, so no iterator is
    // held while a handler changes the list.
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component* component = object->components()[i].get();
        if (!component->isActiveAndEnabled() || component->destroyed())
            continue;
        if (auto* handler = dynamic_cast<T*>(component)) {
            any = true;
            fn(*handler);
        }
    }
    return any;
}

} // namespace

void EventSystem::Post(const PointerEvent& event) {
    m_queue.emplace_back(std::in_place_type<PointerEvent>, event);
}

void EventSystem::Post(const KeyEvent& event) {
    m_queue.emplace_back(std::in_place_type<KeyEvent>, event);
}

void EventSystem::Post(TextInputEvent event) {
    m_queue.emplace_back(std::in_place_type<TextInputEvent>, std::move(event));
}

// The new selection is stored before either callback runs, so a callback that asks for the
// selection sees the new one.
void EventSystem::SetSelected(Selectable* selectable) {
    Selectable* old = m_selected.Get();
    if (old == selectable)
        return;
    m_selected = Handle<Selectable>(selectable);
    if (old)
        old->OnDeselect();
    // OnDeselect may itself call SetSelected. The inner call then wins, and OnSelect is not sent
    // to a widget that is no longer selected.
    if (selectable && m_selected.Get() == selectable)
        selectable->OnSelect();
}

InputField* EventSystem::focusedInputField() const {
    // With nothing selected, or a selection that is not an input field, the cast gives null.
    auto* field = dynamic_cast<InputField*>(m_selected.Get());
    return field && field->isFocused() ? field : nullptr;
}

void EventSystem::Awake() {
    if (s_current && s_current != this) {
        Log::Warning("EventSystem: a second event system on '" + gameObject().name() + "' destroys itself");
        // Tells OnEnable to register nothing for this duplicate, so that events are processed by
        // the first system alone.
        m_duplicate = true;
        GameObject::Destroy(this);
        return;
    }
    s_current = this;
}

void EventSystem::OnEnable() {
    if (m_duplicate)
        return;
    // The callback holds a handle instead of `this`, and checks it on each run before calling
    // Process.
    m_system = Engine::Current().AddSystem(FramePhase::Input, [self = Handle<EventSystem>(this)] {
        if (EventSystem* events = self.Get(); events && events->isActiveAndEnabled())
            events->Process();
    });
}

void EventSystem::OnDisable() {
    // An id of 0 means that nothing is registered, as for a duplicate.
    if (m_system)
        Engine::Current().RemoveSystem(m_system);
    m_system = 0;
    // Presses under way are forgotten, so a move after the system is enabled again does not carry
    // on an old drag.
    m_pointers.clear();
    Hover(nullptr);
}

void EventSystem::OnDestroy() {
    // A duplicate being destroyed must leave the first system's registration alone.
    if (s_current == this)
        s_current = nullptr;
}

void EventSystem::Process() {
    // Cleared before the test for an empty queue, so the flag lasts one frame even when no input
    // follows.
    m_backPressed = false;
    if (m_queue.empty())
        return;
    // Raycasts must see this frame's rects.
    Canvas::UpdateAllLayouts();
    // Events posted by handlers wait for the next frame.
    m_processing.swap(m_queue);
    for (auto& event : m_processing) {
        std::visit([this](const auto& e) { Dispatch(e); }, event);
        // A handler may have switched this system off. The events left in the batch are then
        // dropped by the clear below.
        if (!isActiveAndEnabled())
            break;
    }
    m_processing.clear();
}

// Clears everything but the id, so StateOf finds the same entry at this pointer's next event.
void EventSystem::ResetState(PointerState& state) {
    int id = state.pointerId;
    state = PointerState{};
    state.pointerId = id;
}

// Entries stay in the list after a release and are reused. Adding a new id can move the list's
// storage, so a returned reference must not be kept across a call for another id.
EventSystem::PointerState& EventSystem::StateOf(int pointerId) {
    for (auto& state : m_pointers)
        if (state.pointerId == pointerId)
            return state;
    m_pointers.push_back(PointerState{});
    m_pointers.back().pointerId = pointerId;
    return m_pointers.back();
}

void EventSystem::Dispatch(const PointerEvent& event) {
    PointerState& state = StateOf(event.pointerId);
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.screenPosition = event.screenPosition;
    data.shift = event.shift;
    data.position = Canvas::ScreenToWorld(event.screenPosition);
    switch (event.kind) {
    case PointerEvent::Kind::Down:
        // A press without the release before it: end that one where this begins.
        if (state.pressed)
            Release(state, data);
        Press(state, data);
        break;
    case PointerEvent::Kind::Move:
        // Hover follows pointer 0 alone, and is updated before any drag handler hears of the same
        // move.
        if (event.pointerId == 0)
            Hover(Raycaster::Raycast(event.screenPosition));
        if (state.pressed)
            Move(state, data);
        break;
    case PointerEvent::Kind::Up:
        if (state.pressed)
            Release(state, data);
        break;
    case PointerEvent::Kind::Scroll:
        Scroll(event);
        break;
    case PointerEvent::Kind::Count:
        break;
    }
}

void EventSystem::Hover(GameObject* hit) {
    Selectable* next = FindHandler<Selectable>(hit);
    Selectable* old = m_hovered.Get();
    // Stored before the callbacks, so hovered() already names the new widget when the old one is
    // told it lost the pointer.
    m_hovered = Handle<Selectable>(next);
    if (old && old != next)
        old->SetHovered(false);
    // Also when the same one was switched off and on under a still mouse.
    if (next && !next->hovered())
        next->SetHovered(true);
}

void EventSystem::Scroll(const PointerEvent& event) {
    if (auto* scroll = FindHandler<ScrollRect>(Raycaster::Raycast(event.screenPosition)))
        scroll->Scroll(event.scrollDelta);
}

void EventSystem::MoveFocus(bool backwards) {
    auto fieldsOf = [](Canvas& canvas) {
        auto fields = canvas.gameObject().GetComponentsInChildren<InputField>();
        std::erase_if(fields, [](InputField* field) { return !field->IsInteractable(); });
        return fields;
    };
    InputField* current = focusedInputField();
    std::vector<InputField*> fields;
    if (Canvas* canvas = current ? current->rectTransform().rootCanvas() : nullptr) {
        fields = fieldsOf(*canvas);
    } else if (!current) {
        std::vector<Canvas*> canvases;
        Canvas::CollectSorted(canvases);
        // Canvases are sorted back to front, so walking them in reverse takes the topmost one that
        // has a usable field.
        for (auto it = canvases.rbegin(); it != canvases.rend() && fields.empty(); ++it)
            fields = fieldsOf(**it);
    }
    if (fields.empty())
        return;
    size_t count = fields.size();
    // Used when no listed field has focus: Tab starts at the first field, Shift+Tab at the last.
    size_t index = backwards ? count - 1 : 0;
    if (auto at = std::find(fields.begin(), fields.end(), current); at != fields.end()) {
        size_t here = static_cast<size_t>(at - fields.begin());
        // Adding count - 1 steps back without going below zero. With 3 fields, Shift+Tab from
        // index 0 gives (0 + 2) % 3 = 2, and Tab from index 2 gives 3 % 3 = 0.
        index = (here + (backwards ? count - 1 : 1)) % count;
    }
    SetSelected(fields[index]);
}

void EventSystem::Press(PointerState& state, PointerEventData& data) {
    GameObject* hit = Raycaster::Raycast(data.screenPosition);
    // A press on anything but the selected widget deselects it (an input field loses focus).
    if (FindHandler<Selectable>(hit) != m_selected.Get())
        SetSelected(nullptr);

    ResetState(state);
    state.pressed = true;
    state.eligibleForClick = true;
    state.pressScreen = data.screenPosition;
    state.pressWorld = data.position;
    state.lastWorld = data.position;
    data.pressPosition = data.position;

    GameObject* press = FindHandlerObject<IPointerDownHandler>(hit);
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // A widget that handles clicks but not pointer-down still has to be remembered, or Release
    // would find no press to match the click with.
    if (!press)
        press = FindHandlerObject<IPointerClickHandler>(hit);
    state.press = Handle<GameObject>(press);

    GameObject* drag = FindHandlerObject<IDragHandler>(hit);
    state.drag = Handle<GameObject>(drag);
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    // Read only after the handlers above ran, since they receive `data` by reference and can
    // switch the threshold off for this press.
    state.useDragThreshold = data.useDragThreshold;
}

void EventSystem::Move(PointerState& state, PointerEventData& data) {
    data.pressPosition = state.pressWorld;
    data.delta = data.position - state.lastWorld;
    // Updated even while the threshold is not reached, so the first drag call carries the movement
    // of this event alone and not the whole way from the press.
    state.lastWorld = data.position;
    GameObject* drag = state.drag.Get();
    if (!drag)
        return;
    if (!state.dragging) {
        // Measured from the press point, not the last move. With the default of 10, going from
        // (100, 100) to (106, 108) is a length of exactly 10 and starts the drag.
        bool far = Length(data.screenPosition - state.pressScreen) >= m_dragThreshold;
        if (!far && state.useDragThreshold)
            return;
        state.dragging = true;
        data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // The press turned into a drag: whoever took it hears the release now and gets no click.
        GameObject* press = state.press.Get();
        // When one object took both press and drag it keeps the press, and hears the pointer-up in
        // Release instead.
        if (press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            state.eligibleForClick = false;
            state.press = {};
        }
    }
    data.dragging = true;
    // The handle is resolved again because the begin-drag handler may have destroyed the object.
    // The first OnDrag follows OnBeginDrag within the same move.
    Execute<IDragHandler>(state.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerState& state, PointerEventData& data) {
    data.pressPosition = state.pressWorld;
    data.delta = data.position - state.lastWorld;
    data.dragging = state.dragging;
    GameObject* hit = Raycaster::Raycast(data.screenPosition);
    GameObject* press = state.press.Get();
    // The order is fixed: pointer-up, then click, then end-drag. The up call goes to the object
    // that took the press, wherever the pointer is now.
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
    // The object found under the release must be the one that took the press, so pressing one
    // button and releasing over another clicks neither.
    if (press && press == clickTarget && state.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (state.dragging)
        Execute<IEndDragHandler>(state.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    ResetState(state);
}

void EventSystem::Dispatch(const KeyEvent& event) {
    InputField* field = focusedInputField();
    switch (event.key) {
    case KeyEvent::Key::Tab:
        // Handled before any field sees the key, so Tab works without a focused field too.
        MoveFocus(event.shift);
        break;
    case KeyEvent::Key::Return:
        if (field && field->lineType() == InputField::LineType::MultiLine)
            field->Type("\n");
        else if (field)
            field->Submit();
        break;
    case KeyEvent::Key::Back:
        // As on a phone: the first back closes the keyboard, the next one reaches the game.
        if (field) {
            field->DeactivateInputField();
            break;
        }
        m_backPressed = true;
        onBack.Invoke();
        break;
    default:
        if (field)
            field->ProcessKey(event);
        break;
    }
}

void EventSystem::Dispatch(const TextInputEvent& event) {
    if (InputField* field = focusedInputField())
        field->Type(event.utf8);
}

} // namespace morvik::engine::ui
