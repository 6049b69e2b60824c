#pragma once
// What animators and tweens move on a widget: the rect transform's position, scale and rotation, the
// canvas group's alpha (else the graphic's), the graphic's colour.

#include "engine/AnimatedProperties.h"

namespace morvik::engine::ui {

TweenTarget WidgetTweenTarget(GameObject& object);

} // namespace morvik::engine::ui
