/*
 * Creates the match's objects in code and leaves handles to them on the managers that run them.
 * BuildMatchWorld drives the helpers: maps and plaza go under one World object, then the village
 * screen is loaded and its name tags are paired with the house slots, and last the camera takes
 * those tags over. Map ids and slot numbers are the shared keys: the per-map lists are filled in
 * id order, and HousePosition(slot) places tags, camera stops and trigger areas alike. A missing
 * CMapManager stops the build before anything is created; a missing spawner or CUIHandler skips
 * only its own part.
 */
#include "scenes/MatchWorld.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenLoad.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldCamera.h"
#include "game/CMapManager.h"
#include "game/CSpawn.h"
#include "game/CUIHandler.h"
#include "game/C_GamePlayerInfo.h"
#include "game/CameraTriggerHandler.h"
#include "game/GameCameraAnimator.h"
#include "game/GameCameraDragger.h"
#include "game/NightMarker.h"
#include "game/VillageLayout.h"
#include "scenes/BuiltInSprite.h"
#include "scenes/VillageSlots.h"
#include "scenes/VillageWidgets.h"

#include <array>
#include <optional>
#include <string>

namespace morvik::scenes {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Sprite;
using engine::Vector2;
using engine::Vector3;
using engine::world::SpriteRenderer;
using engine::world::Transform;
using engine::world::WorldCamera;
using game::CMapManager;
using game::VillageLayout;

namespace {

// Sorting orders, where a higher one is drawn over a lower: the map picture, its mask just above
// it, and far above both the flyers and balloons. Whatever is drawn without an order takes 0,
// between the two groups.
constexpr int kBackgroundOrder = -100;
constexpr int kMaskOrder = -99;
constexpr int kSkyOrder = 50;
// The width is 9/16 of the height (10 * 9 / 16 = 5.625), the same shape as the 1080 by 1920
// reference canvas.
constexpr Vector2 kMapSize{5.625f, 10};
// Orthographic camera sizes: the smaller the number, the closer the view, so a single house is
// seen closer than the lynch.
constexpr float kFocusSize = 1.6f;
constexpr float kLynchSize = 2.2f;
constexpr float kTransition = 1;
// One step under the flyers, so a bird passes over a mark, while the mark still covers the houses'
// level at 0.
constexpr int kMarkOrder = kSkyOrder - 1;
constexpr Vector2 kMarkSize{0.28f, 0.28f};

// Each map's look: its tint by day (the night picture takes it darkened) and the material of its gallows
// and items.
struct MapLook {
    Color tint;
    Color material;
};

// Indexed by map id, so the order of the rows matters. One row too many does not compile, but a
// larger kMapCount without a new row leaves the extra maps with an empty look.
constexpr std::array<MapLook, CMapManager::kMapCount> kMapLooks = {{
    {{1, 1, 1, 1}, {1, 1, 1, 1}},
    {{1, 0.93f, 0.82f, 1}, {1, 0.9f, 0.8f, 1}},
    {{0.86f, 1, 0.86f, 1}, {0.9f, 1, 0.9f, 1}},
    {{0.9f, 0.93f, 1, 1}, {0.85f, 0.9f, 1, 1}},
    {{1, 0.88f, 0.95f, 1}, {1, 0.75f, 0.9f, 1}},
    {{0.8f, 0.95f, 1, 1}, {0.8f, 0.95f, 1, 1}},
    {{0.85f, 0.85f, 1, 1}, {0.8f, 0.8f, 1, 1}},
    {{0.95f, 0.9f, 0.8f, 1}, {0.7f, 0.65f, 0.6f, 1}},
    {{1, 1, 0.85f, 1}, {1, 1, 0.8f, 1}},
    {{0.9f, 1, 1, 1}, {0.9f, 1, 1, 1}},
    {{1, 0.95f, 0.9f, 1}, {1, 0.95f, 0.9f, 1}},
    {{1, 1, 1, 1}, {1, 1, 1, 1}},
}};

// Blue loses less than red and green, which gives the night a cold cast: map 1's {1, 0.93, 0.82}
// becomes about {0.85, 0.79, 0.74}. Alpha is kept, so the picture stays as opaque as by day.
constexpr Color Darkened(Color c) {
    return {c.r * 0.85f, c.g * 0.85f, c.b * 0.9f, c.a};
}

std::optional<Sprite> Art(std::string_view name) {
    return BuiltInSprite(name);
}

// Position and scale are relative to the parent; callers pass {} to put a child at its parent's
// origin.
GameObject& Place(GameObject& parent, std::string name, Vector3 at, Vector3 scale = Vector3::One()) {
    GameObject& object = parent.AddChild(std::move(name));
    auto& transform = object.AddComponent<Transform>();
    transform.localPosition = at;
    transform.localScale = scale;
    return object;
}

// A null sprite or size is handed to the renderer as it is, which the masks use to start without a
// picture. The renderer is returned so that the caller can set its colour or keep a handle.
SpriteRenderer& Draw(GameObject& object, const std::optional<Sprite>& sprite, std::optional<Vector2> size,
                     int order = 0) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// Looked up once per build and shared by all the maps. A picture that BuiltInSprite does not find
// stays null, and its object is still made.
struct Pictures {
    std::optional<Sprite> day = Art("Art/Village/map_day");
    std::optional<Sprite> night = Art("Art/Village/map_night");
    std::optional<Sprite> gallows = Art("Art/Village/gallows");
    std::optional<Sprite> stand = Art("Art/Village/stand");
    std::optional<Sprite> bird = Art("Art/Village/bird");
    std::optional<Sprite> crow = Art("Art/Village/crow");
    std::optional<Sprite> fish = Art("Art/Village/fish");
    std::optional<Sprite> balloon = Art("Art/Village/balloon");
};

// Serves crows and fish as well as birds: only the picture, the range and the scale differ. The
// fish too are drawn at the sky's order.
Handle<game::BirdGenerator> Flight(GameObject& map, const std::optional<Sprite>& bird, Vector2 from,
                                   Vector2 to, float scale) {
    auto& generator = Place(map, "BirdGenerator", {}).AddComponent<game::BirdGenerator>();
    generator.bird = bird;
    generator.minRange = from;
    generator.maxRange = to;
    generator.birdScale = scale;
    generator.sortingOrder = kSkyOrder;
    return Handle<game::BirdGenerator>(generator);
}

// Unlike Place, this adds no Transform: the child only carries the sound.
Handle<engine::AudioSource> Sound(GameObject& map, std::string name) {
    return Handle<engine::AudioSource>(map.AddChild(std::move(name)).AddComponent<engine::AudioSource>());
}

// Every map is built at the same spot, one over the other, and none is switched off here. The
// extras that belong to single maps are added after the loop, by map id.
void BuildMaps(GameObject& world, CMapManager& mm, const Pictures& art) {
    for (int id = 0; id < CMapManager::kMapCount; ++id) {
        const MapLook& look = kMapLooks[static_cast<size_t>(id)];
        GameObject& map = Place(world, "Map" + std::to_string(id), {0, 0, 10});
        GameObject& day = Place(map, "DayBG", {});
        Draw(day, art.day, kMapSize, kBackgroundOrder).color = look.tint;
        GameObject& night = Place(map, "NightBG", {});
        Draw(night, art.night, kMapSize, kBackgroundOrder).color = Darkened(look.tint);
        // Only the day picture shows at first; the night mask is a child of this object and is
        // hidden with it.
        night.SetActive(false);
        auto& dayMask = Draw(Place(day, "DayMask", {}), std::nullopt, kMapSize, kMaskOrder);
        auto& nightMask = Draw(Place(night, "NightMask", {}), std::nullopt, kMapSize, kMaskOrder);
        // One entry goes into each list per pass, so entry n of every list belongs to map n. A
        // push that is skipped for one map would shift all the later ones.
        mm.maps.emplace_back(map);
        mm.dayBGs.emplace_back(day);
        mm.nightBGs.emplace_back(night);
        mm.dayMasks.emplace_back(dayMask);
        mm.nightMasks.emplace_back(nightMask);
        mm.materials.push_back(look.material);
        mm.mapAnimator.emplace_back(map.AddComponent<engine::Animator>(engine::AnimatorGraph{}));
    }
    // Finds a map by its id through the list just filled, so it must come after the loop and needs
    // mm.maps to have been empty before it.
    auto map = [&mm](int id) -> GameObject& { return *mm.maps[static_cast<size_t>(id)].Get(); };
    mm.birdGenerator0 = Flight(map(0), art.bird, {-2.5f, 2}, {1, 4}, 0.6f);
    mm.birdGenerator2 = Flight(map(2), art.crow, {-2.5f, 2.5f}, {1, 4.5f}, 0.6f);
    mm.birdGenerator3 = Flight(map(3), art.bird, {-2, 1.5f}, {2, 3.5f}, 0.5f);
    mm.birdGenerator8 = Flight(map(8), art.crow, {-2.5f, 2}, {2, 4}, 0.6f);
    mm.fishGenerator5 = Flight(map(5), art.fish, {-2, -4.6f}, {2, -4}, 0.5f);
    mm.qarQar0 = Sound(map(0), "qarQar0");
    mm.qarQar2 = Sound(map(2), "qarQar2");
    mm.qarQar3 = Sound(map(3), "qarQar3");
    mm.map8_audio = Sound(map(8), "map8_audio");
    mm.endWhistle = Sound(map(7), "endWhistle");

    GameObject& candy = Place(map(4), "CandyGallows", {1.2f, 0.2f, 0.5f}, {0.6f, 0.6f, 1});
    Draw(candy, art.gallows, std::nullopt).color = {1, 0.6f, 0.8f, 1};
    // Hidden from the start, unlike the balloons of the same map.
    candy.SetActive(false);
    mm.candyGallows.emplace_back(candy);
    for (int i = 0; i < 3; ++i) {
        // The balloons stand in a row around the centre: x is -0.6, 0 and 0.6.
        GameObject& balloon =
            Place(map(4), "Balloon" + std::to_string(i), {-0.6f + 0.6f * static_cast<float>(i), -0.4f, 0.4f});
        Draw(balloon, art.balloon, Vector2{0.35f, 0.52f}, kSkyOrder);
        mm.bdayBalloons.emplace_back(balloon.AddComponent<game::BDayBalloons>());
    }
    for (int i = 0; i < 3; ++i)
        mm.map6_starsAnimator.emplace_back(map(6)
                                               .AddChild("Stars" + std::to_string(i))
                                               .AddComponent<engine::Animator>(engine::AnimatorGraph{}));
}

// Gallows and stand belong to World and not to a map, so one pair serves all twelve. Their z is a
// tenth of their y, so the lower of two objects gets the smaller z: y of -2 gives z of -0.2.
void BuildPlaza(GameObject& world, CMapManager& mm, const Pictures& art) {
    GameObject& gallows =
        Place(world, "Gallows", {0, VillageLayout::kGallows.y, VillageLayout::kGallows.y * 0.1f});
    mm.lynchObjects.emplace_back(Draw(gallows, art.gallows, Vector2{1.28f, 1.6f}));
    mm.gallowsObjects.emplace_back(gallows);
    GameObject& stand = Place(world, "Stand", {0, VillageLayout::kStand.y, VillageLayout::kStand.y * 0.1f});
    mm.lynchObjects.emplace_back(Draw(stand, art.stand, Vector2{1, 1}));
}

// The night's two marks, a badge each: the first red, the second amber. Hidden until a player is marked.
void BuildNightMarkers(GameObject& world, game::CUIHandler& ui) {
    struct MarkRow {
        const char* name;
        Color colour;
        // Names the CUIHandler field that the row's marker is stored in, so the loop can fill both
        // fields with the same code.
        Handle<game::NightMarker> game::CUIHandler::*field;
    };
    constexpr std::array<MarkRow, 2> kMarks = {{
        {"NightMarker", {0.9f, 0.2f, 0.25f, 1}, &game::CUIHandler::nightMarker},
        {"NightMarker2", {1, 0.72f, 0.2f, 1}, &game::CUIHandler::nightMarker2},
    }};
    for (const MarkRow& row : kMarks) {
        GameObject& mark = Place(world, row.name, {});
        Draw(mark, Art("Art/UI/badge"), kMarkSize, kMarkOrder).color = row.colour;
        mark.SetActive(false);
        ui.*row.field = Handle<game::NightMarker>(mark.AddComponent<game::NightMarker>());
    }
}

// The dragger sits on the touch surface, while the animator and the trigger handler sit on the
// camera's object; handles tie the three together, and animator and dragger point at each other.
// The tags are taken by value because the dragger keeps them.
void BuildCamera(engine::Scene& scene, GameObject& touchSurface,
                 std::vector<Handle<game::C_GamePlayerInfo>> tags) {
    GameObject& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<WorldCamera>();
    camera.orthographicSize = VillageLayout::kCameraSize;
    camera.position = {0, 0, VillageLayout::kCameraZ};
    camera.backgroundColor = {0.05f, 0.05f, 0.08f, 1};

    auto& animator = object.AddComponent<game::GameCameraAnimator>();
    animator.cam = Handle<WorldCamera>(camera);
    animator.transitionDuration = kTransition;
    // The same size and position as the camera was just given, so the normal state matches the
    // opening view.
    animator.normalState = {game::GameCameraAnimator::kNormalStateId,
                            VillageLayout::kCameraSize,
                            {0, 0, VillageLayout::kCameraZ}};
    animator.lynchState = {2, kLynchSize, {0, VillageLayout::kStand.y + 0.4f, VillageLayout::kCameraZ}};
    for (int slot = 0; slot < VillageLayout::kSlots; ++slot) {
        Vector3 at = VillageLayout::HousePosition(slot);
        // State ids start at 10 to stay clear of the lynch state's 2: slot 0 gets 10 and slot 3
        // gets 13. The view centres 0.3 above the house's own point.
        animator.playerFocus[static_cast<size_t>(slot)] = {
            10 + slot, kFocusSize, {at.x, at.y + 0.3f, VillageLayout::kCameraZ}};
    }

    auto& dragger = touchSurface.AddComponent<game::GameCameraDragger>();
    dragger.cam = Handle<WorldCamera>(camera);
    dragger.animator = Handle<game::GameCameraAnimator>(animator);
    dragger.playerInfos = std::move(tags);
    animator.dragger = Handle<game::GameCameraDragger>(dragger);

    auto& triggers = object.AddComponent<game::CameraTriggerHandler>();
    triggers.cam = Handle<WorldCamera>(camera);
    triggers.dragger = Handle<game::GameCameraDragger>(dragger);
    for (int slot = 0; slot < VillageLayout::kSlots; ++slot) {
        Vector3 at = VillageLayout::HousePosition(slot);
        // Areas are named from 1 while slots count from 0, so slot 0 is area "1".
        triggers.areas.push_back({std::to_string(slot + 1), {at.x, at.y}, VillageLayout::kTriggerHalfSize});
    }
}

} // namespace

void BuildMatchWorld(engine::Scene& scene, GameObject& managers) {
    auto* mm = managers.GetComponent<CMapManager>();
    if (!mm) {
        engine::Log::Error("MatchWorld: the managers have no CMapManager");
        return;
    }
    const Pictures art;
    GameObject& world = scene.CreateObject("World");
    world.AddComponent<Transform>();
    BuildMaps(world, *mm, art);
    BuildPlaza(world, *mm, art);

    auto screen = engine::ui::LoadScreen<VillageWidgets>(kVillageScreen, scene, BindVillageWidgets);
    std::vector<Handle<game::C_GamePlayerInfo>> tags;
    if (screen.tree) {
        // Puts the name tags under canvases of order 0 and above.
        if (auto* canvas = screen.tree->gameObject().GetComponent<engine::ui::Canvas>())
            canvas->SetSortingOrder(-1);
        int slot = 0;
        for (GameObject* tag : screen.widgets.tags.Show(VillageLayout::kSlots)) {
            // The tag must carry its C_GamePlayerInfo once it is bound, as the pointer is used
            // straight away below.
            BindNameTag(*tag);
            auto* info = tag->GetComponent<game::C_GamePlayerInfo>();
            info->Init(slot);
            // The anchor is a world position, kTagHeight above the slot's house.
            info->worldAnchor = VillageLayout::HousePosition(slot) + Vector3{0, VillageLayout::kTagHeight, 0};
            tags.emplace_back(info);
            ++slot;
        }
    }
    if (auto* spawn = managers.GetComponent<game::CSpawn>()) {
        // Reads the tags, so it has to run before they are moved into the camera below. The list
        // is empty when the village screen did not load.
        BuildVillageSlots(world, *spawn, tags, screen.widgets.img_BlackScreen);
        // The houses and tombs take the map's material.
        for (auto& slot : spawn->playerSlots)
            if (auto* s = slot.Get()) {
                mm->itemMaterials.push_back(s->house);
                mm->itemMaterials.push_back(s->tomb);
            }
    }
    if (auto* ui = managers.GetComponent<game::CUIHandler>())
        BuildNightMarkers(world, *ui);
    // The camera comes last because it takes the tags away, and it needs the touch rectangle to
    // hold its dragger.
    if (screen.widgets.touchRect)
        BuildCamera(scene, *screen.widgets.touchRect, std::move(tags));
    else
        engine::Log::Error("MatchWorld: the village has no touch surface; the camera stays still");
}

} // namespace morvik::scenes
