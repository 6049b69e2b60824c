#include "engine/ui/Image.h"

#include "engine/ui/DrawList.h"

#include <cmath>

namespace morvik::engine::ui {

void Image::FillCommand(DrawCommand& command) const {
    // Without a sprite an image is a plain rectangle of its colour.
    command.kind = sprite ? DrawKind::Image : DrawKind::Rect;
    command.image = ImageDraw{sprite,       m_type,          m_fillMethod,    m_fillOrigin,
                              m_fillAmount, m_fillClockwise, m_preserveAspect};
}

void Image::SetFillMethod(FillMethod method) {
    m_fillMethod = method;
    SetFillOrigin(m_fillOrigin);
}

void Image::SetFillOrigin(int origin) {
    int count = kFillOriginCount[static_cast<size_t>(m_fillMethod)];
    m_fillOrigin = ((origin % count) + count) % count;
}

void Image::SetFillAmount(float amount) {
    // NaN from a bad division upstream must not reach the renderer.
    m_fillAmount = std::isnan(amount) ? 0.0f : Clamp01(amount);
}

} // namespace morvik::engine::ui
