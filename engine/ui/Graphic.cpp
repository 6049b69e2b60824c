/*
 * Ties a graphic to its object's RectTransform: enabling and disabling bind and unbind it as the
 * WidgetParts::graphic part, and its default draw command sets only the kind.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace morvik::engine::ui {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Graphic::FillCommand(DrawCommand& command) const {
    command.kind = DrawKind::Rect;
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

void Graphic::OnEnable() {
    RectTransform::BindPart<Graphic>(*this, &WidgetParts::graphic, true);
}

void Graphic::OnDisable() {
    RectTransform::BindPart<Graphic>(*this, &WidgetParts::graphic, false);
}

} // namespace morvik::engine::ui
