#pragma once
// CAssetsHandler: the item catalogue (houses, skins, tombs and avatar logos) turned into sprite tables
// indexed by item number, which the village, the shop, profiles and the social lists read for the rest
// of the process. Check loads the catalogue once, through the content cache, during the loading scene;
// afterwards the tables are only read. The first handler becomes `Assets` and survives scene changes; a
// second one removes its own object.
//
// Check must run on the handler or in a routine that ends before the handler does. Main thread only.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "platform/Result.h"
#include "startup/ContentCache.h"
#include "startup/DecodeAhead.h"
#include "startup/ItemView.h"
#include "startup/SpriteTable.h"

#include <nlohmann/json.hpp>

#include "startup/CatalogueHandler.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvik::startup {

class CAssetsHandler final : public CatalogueHandler {
public:
    static inline CAssetsHandler* Assets = nullptr;

    // Set by the scene. Defaults: the sheets and sprites shipped in resources/.
    std::vector<std::string> assetsInRes;
    std::optional<engine::Sprite> spr_defaultLogoError;
    std::optional<engine::Sprite> spr_defaultSkinError;
    std::optional<engine::Sprite> spr_defaultHouseError;
    std::optional<engine::Sprite> spr_defaultTombError;
    std::optional<engine::Sprite> TrophyMedal;
    std::optional<engine::Sprite> InviteMedal;
    // Workers that decode cached sheets ahead of the one being cut; 0 decodes each as it is cut.
    size_t decodeThreads = DecodeAhead::DefaultThreads();
    // What GetLogo(-1) gives. The handler keeps its own, so that scenes without the menu have it too.
    std::optional<engine::Sprite> spr_defaultLogo;

    // Load order: the k-th sprite of a list belongs to the k-th number of its kind's list.
    std::vector<int> house_id, char_id, tomb_id, logo_id;
    std::vector<engine::Sprite> hf, hb, nhf, nhb, hlogo;
    std::vector<engine::Sprite> cf0, cf1, cf2, cb0, cb1, cb2, slogo;
    std::vector<engine::Sprite> tf, tb, ntf, ntb, tlogo;
    std::vector<engine::Sprite> lgs;

    // By item number, built when Check ends.
    SpriteTable HF, HB, nHF, nHB, HLogo;
    SpriteTable CF_0, CF_1, CF_2, CB_0, CB_1, CB_2, SLogo;
    SpriteTable TF, TB, nTF, nTB, TLogo;
    SpriteTable logo;

    CAssetsHandler();

    // Loads the catalogue (a JSON array of items) and builds the tables; ends when every entry is done.
    engine::Routine Check(std::string json) override;

    // The view's sprite for an item number, else its kind's error sprite (nullptr only when that is
    // missing too).
    const engine::Sprite* Get(ItemView view, int number) const;
    // -1 gives the default logo; other numbers the logo table's entry or the logo error sprite.
    const engine::Sprite* GetLogo(int id) const;
    const engine::Sprite* ErrorSprite(ItemSheetKind kind) const;
    const SpriteTable& Table(ItemView view) const;

    // What the last Check loaded and skipped; nullptr before the first.
    const ContentCache::Counts* lastCounts() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Result<std::vector<CatalogueFile>> ReadEntry(const nlohmann::json& entry);
    Result<void> LoadSheet(ItemSheetKind kind, int number, const std::string& name,
                           platform::DecodedImage image);
    void BuildTables();
    void LoadDefaultSprites();

    // Kept for the handler's life: routines of a Check reach into theirs until they end.
    std::vector<std::unique_ptr<ContentCache>> m_caches;
};

} // namespace morvik::startup
