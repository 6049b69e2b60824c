#pragma once
// CMapManager: the match's map as the game server chose it: shows the map with its day or night
// background and the server's overlay pictures, tints the gallows and the village's items with the map's
// material, and plays the map's small day events (birds, fish, crows, balloons). Everything it acts on
// is scene data, by map id 0 to 11; draws come from engine::Random. Main thread only.

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/world/SpriteRenderer.h"
#include "game/BDayBalloons.h"
#include "game/BirdGenerator.h"
#include "game/MapMask.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvik::game {

class CMapManager final : public engine::Component {
public:
    static inline CMapManager* MapManager = nullptr;
    static constexpr int32_t kMapCount = 12;
    static constexpr int32_t kOverlayMap = 11;
    static constexpr int32_t kStillMap = 7;

    template <typename T>
    using Ref = engine::Handle<T>;
    using ObjectRef = engine::Handle<engine::GameObject>;
    using RendererRef = engine::Handle<engine::world::SpriteRenderer>;

    std::vector<ObjectRef> maps, dayBGs, nightBGs;
    std::vector<RendererRef> dayMasks, nightMasks;
    std::vector<engine::Color> materials;
    std::vector<RendererRef> lynchObjects, itemMaterials;
    std::vector<ObjectRef> gallowsObjects;
    int32_t activeMapID = 0;
    std::vector<Ref<engine::Animator>> mapAnimator;
    Ref<BirdGenerator> birdGenerator0, birdGenerator2, birdGenerator3, birdGenerator8, fishGenerator5;
    Ref<engine::AudioSource> qarQar0, qarQar2, qarQar3, map8_audio;
    std::vector<ObjectRef> candyGallows;
    std::vector<Ref<BDayBalloons>> bdayBalloons;
    std::vector<Ref<engine::Animator>> map6_starsAnimator;
    Ref<engine::AudioSource> endWhistle;

    // Asynchronous: the overlays load through the image cache, then the map is shown. An id outside the
    // maps is map 0. A second call stops the first and hides what it showed.
    void PrepareMap(int32_t id, std::optional<std::string> json = std::nullopt);
    // The id is not used: the event is the active map's.
    void CueDayEvent(int32_t id = 0);
    void ToggleNightAndDay(bool day);
    void MakeSureOfTheMap7Anims();
    void EndAction();

    // True once a PrepareMap has shown its map.
    bool mapShown() const { return m_shown; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Prepare(int32_t id, std::optional<std::string> json);
    engine::Routine LoadMask(std::optional<startup::ImageFile> file, RendererRef target);
    engine::Routine QarQarer(Ref<engine::AudioSource> sound, int outOf);
    void ShowMap(int32_t id);
    void HideAllMaps();
    static void Show(const ObjectRef& object, bool shown);

    engine::RoutineHandle m_preparing;
    bool m_shown = false;
};

} // namespace morvik::game
