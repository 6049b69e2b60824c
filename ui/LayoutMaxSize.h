#pragma once
// LayoutMaxSize: caps the size of a box that a layout or a script may grow, at the end of every frame,
// after the frame's layout pass. A limit of 0 leaves that axis alone; the box is written only when a
// size is above its limit. Main thread only.

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"

namespace morvik::ui {

class LayoutMaxSize final : public engine::Component {
public:
    float maxWidth = 0;
    float maxHeight = 0;
    // The box; its own RectTransform when unset.
    engine::Handle<engine::ui::RectTransform> rt;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clamp();

    engine::Engine::SystemId m_endOfFrame = 0;
};

} // namespace morvik::ui
