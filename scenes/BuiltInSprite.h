#pragma once
// A built-in picture of resources/ as a whole-texture sprite with the given pivot; nullopt (logged) when
// it is missing or does not decode.

#include "engine/Sprite.h"
#include "engine/Vector2.h"

#include <optional>
#include <string_view>

namespace morvik::scenes {

std::optional<engine::Sprite> BuiltInSprite(std::string_view name, engine::Vector2 pivot = {0.5f, 0.5f});

} // namespace morvik::scenes
