#pragma once
// VillageSprites: the item catalogue's sprite tables the village reads (houses, figures, tombs), copied
// when the spawner starts, with the error sprite of each kind for a number that has no picture.

#include "engine/Sprite.h"
#include "startup/SpriteTable.h"

#include <array>
#include <optional>

namespace morvik::startup {
class CAssetsHandler;
}

namespace morvik::game {

struct VillageSprites {
    startup::SpriteTable HF, HB, nHF, nHB;
    std::array<startup::SpriteTable, 3> CF, CB;
    startup::SpriteTable TF, TB, nTF, nTB;
    std::optional<engine::Sprite> houseError, skinError, tombError;

    // Empty tables (every number an error) when there is no catalogue.
    static VillageSprites From(const startup::CAssetsHandler* catalogue);

    static std::optional<engine::Sprite> Pick(const startup::SpriteTable& table, int number,
                                              const std::optional<engine::Sprite>& error);
};

} // namespace morvik::game
