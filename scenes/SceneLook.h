#pragma once
// What the scenes built in code share: the canvas's reference resolution and the panel colour.

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace morvik::scenes {

inline constexpr engine::Vector2 kReference{1080, 1920};
inline constexpr engine::Color kPanelColour{0.1f, 0.1f, 0.14f, 0.92f};

} // namespace morvik::scenes
