/*
 * Fills a set of sprite tables from the item catalogue and looks sprites up by number.
 */
#include "game/VillageSprites.h"

#include "startup/CAssetsHandler.h"

namespace morvik::game {

VillageSprites VillageSprites::From(const startup::CAssetsHandler* catalogue) {
    VillageSprites s;
    if (!catalogue)
        return s;
    const auto& c = *catalogue;
    s.HF = c.HF;
    s.HB = c.HB;
    s.nHF = c.nHF;
    s.nHB = c.nHB;
    // The array index stands for the suffix of the catalogue's table, so CF[2] is CF_2; keep the
    // order.
    s.CF = {c.CF_0, c.CF_1, c.CF_2};
    s.CB = {c.CB_0, c.CB_1, c.CB_2};
    s.TF = c.TF;
    s.TB = c.TB;
    s.nTF = c.nTF;
    s.nTB = c.nTB;
    s.houseError = c.spr_defaultHouseError;
    s.skinError = c.spr_defaultSkinError;
    s.tombError = c.spr_defaultTombError;
    return s;
}

// The error sprite may itself be empty, so callers must be ready for no sprite.
std::optional<engine::Sprite> VillageSprites::Pick(const startup::SpriteTable& table, int number,
                                                   const std::optional<engine::Sprite>& error) {
    if (const engine::Sprite* sprite = table.At(number))
        return *sprite;
    return error;
}

} // namespace morvik::game
