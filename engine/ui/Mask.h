#pragma once
// Mask: clips its children, when drawn and when hit by the pointer, to its own rect. The mask's own
// graphic is drawn unless showMaskGraphic is off. Clipping uses the rect's screen bounds, so a rotated
// mask clips to its bounding box.

#include "engine/Component.h"

namespace morvik::engine::ui {

class Mask final : public Component {
public:
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_showMaskGraphic = true;
};

} // namespace morvik::engine::ui
