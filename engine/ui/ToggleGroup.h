#pragma once
// ToggleGroup: at most one of its toggles is on; with allowSwitchOff off, exactly one (once any is
// on, or at enable when the group has toggles). Toggles join by Toggle::SetGroup and take part while
// live.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

namespace morvik::engine::ui {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Used by Toggle.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

protected:
    void Start() override;

private:
    void EnsureValidState();

    std::vector<Handle<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

} // namespace morvik::engine::ui
