#pragma once
// Toggle: an on/off switch flipped by a click. Its graphic (the check mark) is shown only while on.
// In a ToggleGroup, turning one on turns the others off, and a group that does not allow switching
// off keeps its one toggle on when it is clicked again.

#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace morvik::engine::ui {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* graphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    Handle<Graphic> m_graphic;
    Handle<ToggleGroup> m_group;
    bool m_isOn = false;
};

} // namespace morvik::engine::ui
