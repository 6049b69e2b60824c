#pragma once
// ScreenAnimations: makes the screen animators and managers a layout file asks for, after the file is
// built: an "animator" key adds the animator of its "type" to the node and lets it read its settings, an
// "animations" key adds a UIAnimationManager whose lists call the animators named. Problems (an unknown
// type, method or setting, a missing field) are recorded on the binder like any other binding error.

#include "engine/ui/LayoutBinder.h"

#include <string_view>
#include <vector>

namespace morvik::ui {

// Every node of the binder's file, from its root.
void AttachScreenAnimations(engine::ui::LayoutBinder& binder);
// The animator types a layout file may name.
std::vector<std::string_view> ScreenAnimatorTypes();

} // namespace morvik::ui
