#include "ui/LayoutMaxSize.h"

namespace morvik::ui {

using engine::ui::Axis;

void LayoutMaxSize::OnEnable() {
    // Registered after the canvases' layout systems, which were added when their trees were made, so
    // the clamp sees what this frame's layout left.
    m_endOfFrame = engine::Engine::Current().AddSystem(engine::FramePhase::Animation, [this] { Clamp(); });
}

void LayoutMaxSize::OnDisable() {
    if (m_endOfFrame != 0 && engine::Engine::Exists())
        engine::Engine::Current().RemoveSystem(m_endOfFrame);
    m_endOfFrame = 0;
}

void LayoutMaxSize::Clamp() {
    engine::ui::RectTransform* box = rt.Get();
    if (!box)
        box = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!box)
        return;
    engine::ui::Vector2 size = box->rect().size();
    if (maxWidth > 0 && size.x > maxWidth)
        box->SetSizeWithCurrentAnchors(Axis::Horizontal, maxWidth);
    if (maxHeight > 0 && size.y > maxHeight)
        box->SetSizeWithCurrentAnchors(Axis::Vertical, maxHeight);
}

} // namespace morvik::ui
