#pragma once
// CEventHandler: the event skins: the menu's day and night masks, its play-button sprite, the match's
// day and night masks and the menu music of each seasonal event, in tables indexed by event id. Check
// loads the event catalogue once, through the content cache, during the loading scene; afterwards the
// tables are only read. The first handler becomes `Events` and survives scene changes; a second one
// removes its own object.
//
// Readers go through GetSprite/GetMusic (or CurrentSprite/CurrentMusic for the running event), which give
// nullptr for event id 0, an id outside the table, a table never built or an empty entry: the reader then
// keeps its default look. Check must run on the handler or in a routine that ends before the handler
// does. Main thread only.

#include "engine/AudioClip.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "platform/Result.h"
#include "startup/CatalogueHandler.h"
#include "startup/ClipTable.h"
#include "startup/ContentCache.h"
#include "startup/EventAssetKind.h"
#include "startup/SpriteTable.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace morvik::startup {

class CEventHandler final : public CatalogueHandler {
public:
    static inline CEventHandler* Events = nullptr;

    // Set by the scene. Default: the assets shipped in resources/.
    std::vector<std::string> stuffInRes;

    // Load order: the k-th asset of a list belongs to the k-th id of its id list.
    std::vector<engine::Sprite> BTE, EMD, EMN, EID, EIN;
    std::vector<int> BTE_id, EMD_id, EMN_id, EID_id, EIN_id;
    // An entry is empty where the music file did not decode, so later ids keep their own clips.
    std::vector<std::unique_ptr<engine::AudioClip>> Em;
    std::vector<int> Em_id;

    // By event id, built when Check ends.
    SpriteTable ButtonMasks, menuMaskDay, menuMaskNight, inGameMaskDay, inGameMaskNight;
    ClipTable menuMusic;

    CEventHandler();

    // Loads the catalogue (a JSON array of events) and builds the tables; ends when every asset is done.
    engine::Routine Check(std::string json) override;

    // The event's sprite of a sprite kind; nullptr for the music kind too.
    const engine::Sprite* GetSprite(EventAssetKind kind, int eventId) const;
    engine::AudioClip* GetMusic(int eventId) const;
    // The same for the running event, IpPort.evntID.
    const engine::Sprite* CurrentSprite(EventAssetKind kind) const;
    engine::AudioClip* CurrentMusic() const;
    const SpriteTable* Table(EventAssetKind kind) const;

    // What the last Check loaded and skipped; nullptr before the first.
    const ContentCache::Counts* lastCounts() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Result<std::vector<CatalogueFile>> ReadEntry(const nlohmann::json& entry);
    Result<void> LoadSprite(EventAssetKind kind, int id, const std::string& name,
                            std::span<const uint8_t> bytes);
    Result<void> LoadMusic(int id, const std::string& name, std::span<const uint8_t> bytes);
    void BuildTables();
    void ClearLists();

    // Kept for the handler's life: routines of a Check reach into theirs until they end.
    std::vector<std::unique_ptr<ContentCache>> m_caches;
};

} // namespace morvik::startup
