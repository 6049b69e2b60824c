/*
 * Keeps the toggles that are live in the group as handles and settles which may stay on.
 * Toggle::Set calls in through NotifyToggleOn, which calls back into the Set of the others. While
 * toggles are being forced off, m_allowSwitchOff is raised for a moment, because Set reads it to
 * decide whether to turn the last one back on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>
#include <utility>

namespace morvik::engine::ui {

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& handle : m_toggles)
        if (Toggle* toggle = handle.Get(); toggle && toggle->isOn())
            on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = std::exchange(m_allowSwitchOff, true);
    for (auto& handle : m_toggles)
        if (Toggle* toggle = handle.Get())
            notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    m_allowSwitchOff = allow;
}

// Compares ids, so joining again by OnEnable or SetGroup adds no second entry and keeps the place
// in the order.
void ToggleGroup::Register(Toggle& toggle) {
    for (auto& handle : m_toggles)
        if (handle.id() == toggle.id())
            return;
    m_toggles.push_back(Handle<Toggle>(toggle));
}

// Also sweeps out handles whose toggle is gone.
void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Handle<Toggle>& h) { return h.id() == toggle.id() || !h; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    // A copy: turning others off may make them leave the group.
    auto toggles = m_toggles;
    for (auto& handle : toggles) {
        Toggle* toggle = handle.Get();
        if (!toggle || toggle == &on || !toggle->isOn())
            continue;
        // Off, without letting the group switch it back on.
        bool allow = std::exchange(m_allowSwitchOff, true);
        notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
        m_allowSwitchOff = allow;
    }
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::EnsureValidState() {
    auto on = ActiveToggles();
    if (!m_allowSwitchOff && on.empty()) {
        for (auto& handle : m_toggles)
            if (Toggle* toggle = handle.Get()) {
                toggle->SetIsOn(true);
                return;
            }
    }
    // The first one on wins. It stays on, so Set finds AnyTogglesOn true and lets the later ones
    // go off.
    for (size_t i = 1; i < on.size(); ++i)
        on[i]->SetIsOnWithoutNotify(false);
}

} // namespace morvik::engine::ui
