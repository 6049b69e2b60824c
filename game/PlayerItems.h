#pragma once
// PlayerItems: the pictures of one seated player, cut from the item catalogue's sheets: the house and
// the tomb by day and night, each from the front and the back, and the figure's three layers seen from
// the front and from the back.

#include "engine/Sprite.h"

#include <array>
#include <optional>

namespace morvik::game {

struct PlayerItems {
    using Picture = std::optional<engine::Sprite>;

    Picture house_day_front, house_day_back, house_night_front, house_night_back;
    std::array<Picture, 3> character_front, character_back;
    Picture tomb_day_front, tomb_day_back, tomb_night_front, tomb_night_back;
};

} // namespace morvik::game
