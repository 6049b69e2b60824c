/*
 * Every change of the on state runs through Set, which settles it with the group first, then tints
 * the graphic and raises the event last. The group holds the toggle only between OnEnable and
 * OnDisable, so a disabled toggle changes freely.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace morvik::engine::ui {

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = Handle<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get())
        old->Unregister(*this);
    // A disabled toggle only stores the group here; OnEnable registers it later.
    m_group = Handle<ToggleGroup>(group);
    if (group && isActiveAndEnabled()) {
        group->Register(*this);
        if (m_isOn)
            group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*event*/) {
    if (!IsInteractable())
        return;
    SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = m_group.Get())
        group->Register(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = m_group.Get())
        group->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    bool was = m_isOn;
    // Written before the group is asked, so AnyTogglesOn no longer counts this toggle when it goes
    // off.
    m_isOn = on;
    ToggleGroup* group = m_group.Get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // A group that may not be empty keeps this one on when it is the last.
        if (m_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            m_isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    // Compared with the settled value: clicking off the last toggle goes true, false, true and
    // raises no event.
    if (notify && m_isOn != was)
        onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = m_graphic.Get())
        mark->SetTint({1, 1, 1, m_isOn ? 1.0f : 0.0f});
}

} // namespace morvik::engine::ui
