/*
 * Shows one map of the match and plays what belongs to it. PrepareMap hides the maps and starts
 * Prepare, which loads the optional day and night overlays and then calls ShowMap. That sets
 * activeMapID, which ToggleNightAndDay, CueDayEvent and EndAction act on. m_preparing and m_shown
 * tell Start whether a map was already asked for. The per-map lists may be shorter than the map
 * count, so lookups test the index and pass over missing entries.
 */
#include "game/CMapManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/CSpawn.h"
#include "game/MatchSingleton.h"
#include "startup/ImageUtils.h"

#include <array>
#include <exception>

namespace morvik::game {

namespace {

constexpr int32_t kCandyMap = 4;
constexpr int32_t kStarsMap = 6;
constexpr int32_t kStillAnimation = 5;
constexpr float kStarOffsetMax = 0.8f;
constexpr float kQarQarWaitMin = 0.2f;
constexpr float kQarQarWaitMax = 0.7f;

enum class DayEvent { None, Flight, Animator, Balloon };

// The day event of each map: a flight of a generator with a sound heard one time in `soundOutOf` (0:
// none), the map animator's trigger "0", or the first balloon that is not up.
struct DayEventRow {
    DayEvent event;
    CMapManager::Ref<BirdGenerator> CMapManager::*generator;
    CMapManager::Ref<engine::AudioSource> CMapManager::*sound;
    int soundOutOf;
};

// Indexed by map id, so the order of the rows matters. A Flight row must name a generator, since
// CueDayEvent follows that member pointer without a test; a null sound is tested and means a
// silent flight, as on map 5.
constexpr std::array<DayEventRow, CMapManager::kMapCount> kDayEvents = {{
    {DayEvent::Flight, &CMapManager::birdGenerator0, &CMapManager::qarQar0, 3},
    {DayEvent::Animator, nullptr, nullptr, 0},
    {DayEvent::Flight, &CMapManager::birdGenerator2, &CMapManager::qarQar2, 2},
    {DayEvent::Flight, &CMapManager::birdGenerator3, &CMapManager::qarQar3, 3},
    {DayEvent::Balloon, nullptr, nullptr, 0},
    {DayEvent::Flight, &CMapManager::fishGenerator5, nullptr, 0},
    {DayEvent::None, nullptr, nullptr, 0},
    {DayEvent::None, nullptr, nullptr, 0},
    {DayEvent::Flight, &CMapManager::birdGenerator8, &CMapManager::map8_audio, 3},
    {DayEvent::None, nullptr, nullptr, 0},
    {DayEvent::None, nullptr, nullptr, 0},
    {DayEvent::None, nullptr, nullptr, 0},
}};

// Gives null for an id outside the list as well as for an empty handle. The sign is tested before
// the cast, which would turn -1 into a huge index.
template <typename T>
T* At(const std::vector<engine::Handle<T>>& list, int32_t id) {
    return id >= 0 && static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)].Get() : nullptr;
}

} // namespace

void CMapManager::Awake() {
    ClaimMatchSingleton(this, MapManager, "CMapManager");
}

void CMapManager::Start() {
    // A map asked for before the first frame stays.
    if (!m_preparing && !m_shown)
        HideAllMaps();
}

void CMapManager::OnDestroy() {
    ReleaseMatchSingleton(this, MapManager);
}

void CMapManager::Show(const ObjectRef& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

void CMapManager::HideAllMaps() {
    for (auto& map : maps)
        Show(map, false);
}

void CMapManager::PrepareMap(int32_t id, std::optional<std::string> json) {
    if (id < 0 || id >= kMapCount) {
        engine::Log::Warning("CMapManager: map " + std::to_string(id) + " is not a map; map 0 shown");
        id = 0;
    }
    // Stopping the earlier preparation keeps it from showing its map on top of the new one once
    // its overlays arrive.
    if (m_preparing)
        StopRoutine(m_preparing);
    HideAllMaps();
    m_shown = false;
    m_preparing = StartRoutine(Prepare(id, std::move(json)));
}

engine::Routine CMapManager::Prepare(int32_t id, std::optional<std::string> json) {
    // Plain locals only across the awaits: temporaries inside an await expression are a compiler hazard.
    RendererRef day, night;
    if (auto* renderer = At(dayMasks, id))
        day = RendererRef(renderer);
    if (auto* renderer = At(nightMasks, id))
        night = RendererRef(renderer);
    MapMask mask;
    if (json)
        mask = MapMask::Read(*json);
    // A failed overlay is logged and the map is shown all the same. An exception from the day file
    // also skips the night file, as both share this block.
    try {
        co_await LoadMask(mask.dayFile, day);
        co_await LoadMask(mask.nightFile, night);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("CMapManager: the map's overlays failed: ") + error.what());
    }
    // This map needs at least one overlay sprite, by day or by night; with neither, map 0 takes
    // its place.
    if (id == kOverlayMap) {
        auto* dayMask = day.Get();
        auto* nightMask = night.Get();
        if ((!dayMask || !dayMask->sprite) && (!nightMask || !nightMask->sprite))
            id = 0;
    }
    ShowMap(id);
    m_preparing = {};
}

// Both parameters are taken by value, so the coroutine holds its own copies through the load. The
// target is resolved only afterwards, as the renderer may have gone meanwhile.
engine::Routine CMapManager::LoadMask(std::optional<startup::ImageFile> file, RendererRef target) {
    if (!file)
        co_return;
    startup::SharedSprite sprite = co_await startup::ImageUtils::GetSprite(*file, startup::ImageFolder::MM);
    if (!sprite) {
        engine::Log::Warning("CMapManager: the overlay " + file->fileName + " could not be loaded");
        co_return;
    }
    if (auto* renderer = target.Get())
        renderer->SetSprite(sprite.get());
}

void CMapManager::ShowMap(int32_t id) {
    activeMapID = id;
    // A map without a colour of its own takes the first one: with three entries, map 5 gets
    // materials[0]. An empty list gives a default Color.
    const engine::Color material = static_cast<size_t>(id) < materials.size()
                                       ? materials[static_cast<size_t>(id)]
                                   : materials.empty() ? engine::Color{}
                                                       : materials[0];
    for (auto* list : {&lynchObjects, &itemMaterials})
        for (auto& renderer : *list)
            if (auto* r = renderer.Get())
                r->color = material;
    if (static_cast<size_t>(id) < maps.size()) {
        Show(maps[static_cast<size_t>(id)], true);
        if (static_cast<size_t>(id) < dayBGs.size())
            Show(dayBGs[static_cast<size_t>(id)], true);
        if (static_cast<size_t>(id) < nightBGs.size())
            Show(nightBGs[static_cast<size_t>(id)], false);
    }
    // Shown on each call because an earlier kStillMap may have hidden them; for that map they are
    // hidden again below.
    for (auto& gallows : gallowsObjects)
        Show(gallows, true);
    if (id == kCandyMap)
        for (auto& candy : candyGallows)
            Show(candy, true);
    if (id == kStarsMap)
        for (auto& stars : map6_starsAnimator)
            if (auto* animator = stars.Get())
                animator->SetFloat("offset", engine::Random::Range(0.0f, kStarOffsetMax));
    if (id == kStillMap) {
        for (auto& gallows : gallowsObjects)
            Show(gallows, false);
        MakeSureOfTheMap7Anims();
    }
    m_shown = true;
}

void CMapManager::MakeSureOfTheMap7Anims() {
    if (activeMapID != kStillMap)
        return;
    if (auto* spawn = CSpawn::CSPAWN)
        spawn->SetEveryAnimationID(kStillAnimation);
}

void CMapManager::ToggleNightAndDay(bool day) {
    // A negative activeMapID becomes a huge index here and fails both size tests, so nothing is
    // switched.
    const auto id = static_cast<size_t>(activeMapID);
    if (id < dayBGs.size())
        Show(dayBGs[id], day);
    if (id < nightBGs.size())
        Show(nightBGs[id], !day);
}

void CMapManager::EndAction() {
    if (activeMapID != kStillMap)
        return;
    if (auto* whistle = endWhistle.Get())
        whistle->Play();
}

void CMapManager::CueDayEvent(int32_t) {
    if (activeMapID < 0 || activeMapID >= kMapCount)
        return;
    const DayEventRow& row = kDayEvents[static_cast<size_t>(activeMapID)];
    switch (row.event) {
    case DayEvent::None:
        return;
    case DayEvent::Flight:
        if (auto* generator = (this->*row.generator).Get())
            generator->GenerateBirds();
        if (row.sound)
            StartRoutine(QarQarer(this->*row.sound, row.soundOutOf));
        return;
    case DayEvent::Animator:
        if (auto* animator = At(mapAnimator, activeMapID))
            animator->SetTrigger("0");
        return;
    case DayEvent::Balloon:
        // Returning after the first launch gives one balloon per cue; when all are up, the cue
        // does nothing.
        for (auto& balloon : bdayBalloons)
            if (auto* b = balloon.Get(); b && !b->isUp) {
                b->FlyAway();
                return;
            }
        return;
    }
}

// The wait puts the sound 0.2 to 0.7 seconds behind the flight, and the draw then decides whether
// it is heard. The handle is resolved last, since the source may go away during the wait.
engine::Routine CMapManager::QarQarer(Ref<engine::AudioSource> sound, int outOf) {
    co_await engine::WaitSeconds{engine::Random::Range(kQarQarWaitMin, kQarQarWaitMax)};
    if (engine::Random::Range(1, outOf + 1) != 1)
        co_return;
    if (auto* source = sound.Get())
        source->Play();
}

} // namespace morvik::game
