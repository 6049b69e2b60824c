/*
 * Builds one object per house slot under the world object and leaves handles to them in the
 * spawner. Each slot sits at its house position, so everything below it, the figure's animation
 * keys included, is measured from the house. FigureGraph and CurtainGraph describe animators as
 * data: states with a start and an end key, and triggers that switch between them. The spawner's
 * durations are copied into those graphs during the call, so they must be set before it. House,
 * tomb and figure all start inactive.
 */
#include "scenes/VillageSlots.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "game/CSpawn.h"
#include "game/PlayerSlot.h"
#include "game/VillageLayout.h"
#include "scenes/BuiltInSprite.h"

#include <string>

namespace morvik::scenes {

using engine::AnimatorCondition;
using engine::AnimatorGraph;
using engine::AnimatorKeys;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::Vector2;
using engine::Vector3;
using engine::world::SpriteRenderer;
using engine::world::Transform;
using game::PlayerSlot;
using game::VillageLayout;

namespace {

constexpr Vector2 kLayerSize{0.5f, 1.0f};
constexpr Vector2 kTombSize{0.42f, 0.5f};
// Animation ids the figures' last-word and execution triggers are made for.
constexpr int kAnimationIds = 12;
constexpr float kLastWordSeconds = 0.5f;
constexpr float kExeSeconds = 1.2f;
// Nearer than the stand and the gallows, so a figure there is drawn over them.
constexpr float kInFront = -0.5f;

// Linear keys move the figure at an even pace from one point to the other. Equal points give a
// held pose, as in "Out" and "LastWord".
AnimatorState Walk(std::string name, Vector3 from, Vector3 to, float seconds) {
    AnimatorState state{std::move(name), seconds};
    state.position = AnimatorKeys<Vector3>{from, to, engine::Ease::Linear};
    return state;
}

// Without a source the transition applies from any state, so two-argument calls are the general
// case and a third argument narrows it to one state.
AnimatorTransition On(std::string trigger, std::string to,
                      std::string from = std::string(AnimatorGraph::kAnyState)) {
    return AnimatorTransition{
        std::move(from), std::move(to), {AnimatorCondition::Trigger(std::move(trigger))}};
}

// The figure's walks in the slot's own space: out of the door to its place, home again, to the stand and
// back, and the poses at the stand and the gallows.
AnimatorGraph FigureGraph(int slot, const game::CSpawn& spawn) {
    // Subtracting the house position turns village coordinates into slot coordinates: with a house
    // at x = 2 and the stand at x = 0.5, the stand's local x is -1.5. Without it the walk to the
    // stand would end at a different point for each house.
    const Vector3 house = VillageLayout::HousePosition(slot);
    const Vector3 place = VillageLayout::FigurePosition(slot) - house;
    // Shares the place's depth, so a walk between door and place never changes what the figure is
    // drawn over.
    const Vector3 door{0, -0.04f, place.z};
    const Vector3 stand{VillageLayout::kStand.x - house.x, VillageLayout::kStand.y + 0.3f - house.y,
                        kInFront};
    // x and y are taken relative to the house, but kInFront is used as it is, so the depth here is
    // an offset from the slot's own.
    const Vector3 rope{VillageLayout::kGallows.x + 0.5f - house.x, VillageLayout::kGallows.y - 0.2f - house.y,
                       kInFront};
    AnimatorGraph graph;
    graph.states = {
        Walk("Out", place, place, 0),
        Walk("GoingOut", door, place, spawn.an_goodMorning),
        Walk("GoingHome", place, door, spawn.an_goodMorning),
        Walk("ToStand", place, stand, spawn.an_comeToJudge),
        Walk("FromStand", stand, place, spawn.an_comeToJudge),
        Walk("LastWord", stand, stand, kLastWordSeconds),
        Walk("Exe", stand, rope, kExeSeconds),
    };
    graph.defaultState = "Out";
    // "judge" toggles: a figure walking to the stand or in its last word goes back, and one in
    // another state goes to the stand. The any-state entry fits those two states as well, which is
    // why the narrower ones must stay ahead of it in a first-match reading of the list.
    graph.transitions = {
        On("judge", "FromStand", "ToStand"),
        On("judge", "FromStand", "LastWord"),
        On("judge", "ToStand"),
        On("sob", "GoingOut"),
        On("lala", "GoingHome"),
    };
    // Ids 0 to 11 give the triggers "0_lw" to "11_lw" and "0_exe" to "11_exe". They differ in name
    // only: all lead to the same two states. A new animation id needs kAnimationIds raised, or its
    // triggers match nothing here.
    for (int id = 0; id < kAnimationIds; ++id) {
        graph.transitions.push_back(On(std::to_string(id) + "_lw", "LastWord"));
        graph.transitions.push_back(On(std::to_string(id) + "_exe", "Exe"));
    }
    return graph;
}

// The curtain: "blackin" darkens over the clip's length, "blackout" clears.
AnimatorGraph CurtainGraph(float seconds) {
    // Zero length with both alpha keys at 0: the curtain starts out invisible and stays so until a
    // trigger comes.
    AnimatorState clear{"Clear", 0};
    clear.alpha = AnimatorKeys<float>{0, 0};
    AnimatorState darken{"BlackIn", seconds};
    darken.alpha = AnimatorKeys<float>{0, 1};
    AnimatorState lighten{"BlackOut", seconds};
    lighten.alpha = AnimatorKeys<float>{1, 0};
    AnimatorGraph graph;
    graph.parameters = {{"speed", engine::AnimatorParameterType::Float, 1}};
    graph.states = {clear, darken, lighten};
    graph.defaultState = "Clear";
    graph.transitions = {On("blackin", "BlackIn"), On("blackout", "BlackOut")};
    return graph;
}

SpriteRenderer& Drawn(engine::GameObject& parent, std::string name, Vector3 at, Vector2 size) {
    engine::GameObject& object = parent.AddChild(std::move(name));
    object.AddComponent<Transform>().localPosition = at;
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.size = size;
    return renderer;
}

} // namespace

// playerSlots is written by index, so it must have room for VillageLayout::kSlots entries.
void BuildVillageSlots(engine::GameObject& world, game::CSpawn& spawn,
                       const std::vector<engine::Handle<game::C_GamePlayerInfo>>& tags,
                       engine::GameObject* curtain) {
    // Their feet on the figure's ground line, as the figures' own pictures stand.
    constexpr engine::Vector2 kFeet{0.5f, 0.02f};
    const std::array<std::optional<engine::Sprite>, 2> dead = {BuiltInSprite("Art/Village/dead_front", kFeet),
                                                               BuiltInSprite("Art/Village/dead_back", kFeet)};
    for (int id = 0; id < VillageLayout::kSlots; ++id) {
        engine::GameObject& object = world.AddChild("Slot" + std::to_string(id));
        const Vector3 at = VillageLayout::HousePosition(id);
        object.AddComponent<Transform>().localPosition = at;
        auto& slot = object.AddComponent<PlayerSlot>();
        slot.slotID = id;
        slot.spr_Dead = dead;
        // Fewer tags than slots is allowed: with 10 tags, slots from 10 on keep their default
        // playerInfo.
        if (static_cast<size_t>(id) < tags.size())
            slot.playerInfo = tags[static_cast<size_t>(id)];

        // Sizes the house and the tomb only; the figure has its own fixed scale.
        const float scale = VillageLayout::HouseScale(id);
        auto& house = Drawn(object, "House", {0, 0, 0.02f}, VillageLayout::kHouseSize * scale);
        house.gameObject().SetActive(false);
        slot.house = engine::Handle<SpriteRenderer>(house);
        const Vector3 place = VillageLayout::FigurePosition(id) - at;
        // Moved left by half the tomb's drawn width, 0.42 / 2 = 0.21 at scale 1, and 0.01 farther
        // back than the figure's place.
        auto& tomb = Drawn(object, "Tomb", {place.x - kTombSize.x * scale / 2, place.y, place.z + 0.01f},
                           kTombSize * scale);
        tomb.gameObject().SetActive(false);
        slot.tomb = engine::Handle<SpriteRenderer>(tomb);

        engine::GameObject& figure = object.AddChild("Figure");
        auto& t = figure.AddComponent<Transform>();
        t.localPosition = place;
        t.localScale = {PlayerSlot::kFigureScale, PlayerSlot::kFigureScale, 1};
        // The layers share one origin and one size, so their pictures line up when stacked.
        for (size_t layer = 0; layer < slot.character.size(); ++layer)
            slot.character[layer] = engine::Handle<SpriteRenderer>(
                Drawn(figure, "Layer" + std::to_string(layer), {}, kLayerSize));
        // The animator belongs to the figure, a child of the slot: its slot-space keys carry the
        // layers along and leave house and tomb where they are.
        slot.animator =
            engine::Handle<engine::Animator>(figure.AddComponent<engine::Animator>(FigureGraph(id, spawn)));
        slot.figure = engine::Handle<engine::GameObject>(figure);
        figure.SetActive(false);
        spawn.playerSlots[static_cast<size_t>(id)] = engine::Handle<PlayerSlot>(slot);
    }
    // Both animators get an empty graph: the spawner has valid handles, but there are no states to
    // play.
    spawn.anm_Day = engine::Handle<engine::Animator>(world.AddComponent<engine::Animator>(AnimatorGraph{}));
    spawn.an_spongeBob = engine::Handle<engine::Animator>(
        world.AddChild("an_spongeBob").AddComponent<engine::Animator>(AnimatorGraph{}));
    // By now the slots are complete, so a missing curtain costs only the BlackScreen handle, which
    // keeps its earlier value.
    if (curtain)
        spawn.BlackScreen = engine::Handle<engine::Animator>(
            curtain->AddComponent<engine::Animator>(CurtainGraph(spawn.an_blackin)));
    else
        engine::Log::Error("VillageSlots: no curtain; the transitions go without it");
}

} // namespace morvik::scenes
