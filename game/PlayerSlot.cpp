/*
 * Dresses one house slot for its player and keeps the figure, house and tomb in step with day,
 * facing and death. SetupPlayer must come first: it picks the pictures into items, and ToggleDay
 * and the facing methods afterwards only choose among those. Layer changes go through SetLayer,
 * which records the picture and hands it to the renderer, while LateUpdate decides which of the
 * three layers is enabled.
 */
#include "game/PlayerSlot.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/world/Transform.h"
#include "game/Player.h"

#include <cmath>

namespace morvik::game {

using engine::world::SpriteRenderer;
using engine::world::Transform;

namespace {

void Put(const engine::Handle<SpriteRenderer>& renderer, const PlayerItems::Picture& picture) {
    if (auto* r = renderer.Get())
        r->sprite = picture;
}

void Show(const engine::Handle<SpriteRenderer>& renderer, bool shown) {
    if (auto* r = renderer.Get())
        r->gameObject().SetActive(shown);
}

} // namespace

void PlayerSlot::SetupPlayer(Player& seated, int32_t charID, int32_t houseID, int32_t animID, int32_t tombID,
                             const VillageSprites& s) {
    player = &seated;
    for (size_t i = 0; i < 3; ++i) {
        items.character_front[i] = VillageSprites::Pick(s.CF[i], charID, s.skinError);
        items.character_back[i] = VillageSprites::Pick(s.CB[i], charID, s.skinError);
    }
    items.house_day_front = VillageSprites::Pick(s.HF, houseID, s.houseError);
    items.house_day_back = VillageSprites::Pick(s.HB, houseID, s.houseError);
    items.house_night_front = VillageSprites::Pick(s.nHF, houseID, s.houseError);
    items.house_night_back = VillageSprites::Pick(s.nHB, houseID, s.houseError);
    items.tomb_day_front = VillageSprites::Pick(s.TF, tombID, s.tombError);
    items.tomb_day_back = VillageSprites::Pick(s.TB, tombID, s.tombError);
    items.tomb_night_front = VillageSprites::Pick(s.nTF, tombID, s.tombError);
    items.tomb_night_back = VillageSprites::Pick(s.nTB, tombID, s.tombError);

    SetLayers(isFront() ? items.character_front : items.character_back);
    Put(house, isFront() ? items.house_day_front : items.house_day_back);
    Put(tomb, isFront() ? items.tomb_day_front : items.tomb_day_back);
    anim = animID;
    Show(house, true);
    Show(tomb, false);
    ShowFigure(true);
}

void PlayerSlot::ShowFigure(bool shown) {
    if (auto* f = figure.Get())
        f->SetActive(shown);
}

// Unless on death report, a living player's figure shows by day only and a dead player's tomb
// shows day and night. On death report the figure shows in both and the tomb is hidden. A free
// slot shows neither.
void PlayerSlot::ToggleDay(bool on) {
    const bool alive = player && player->isAlive;
    const bool reported = player && player->isOnDeathReport;
    ShowFigure((alive && on) || reported);
    if (isFront()) {
        Put(house, on ? items.house_day_front : items.house_night_front);
        Put(tomb, on ? items.tomb_day_front : items.tomb_night_front);
    } else {
        Put(house, on ? items.house_day_back : items.house_night_back);
        Put(tomb, on ? items.tomb_day_back : items.tomb_night_back);
    }
    Show(tomb, player && !alive && !reported);
}

void PlayerSlot::SetLayer(size_t layer, const PlayerItems::Picture& picture) {
    m_layers[layer] = picture;
    Put(character[layer], picture);
}

void PlayerSlot::SetLayers(const std::array<PlayerItems::Picture, 3>& pictures) {
    for (size_t i = 0; i < pictures.size(); ++i)
        SetLayer(i, pictures[i]);
}

void PlayerSlot::Face(const std::array<Facing, kSides>& table) {
    // Four slots share a side: slot 9 gives 9 / 4 = 2, the right half of the back row, so
    // FaceOutside uses the back layers with a mirrored x scale of -0.65. The remainder keeps ids
    // of 16 and above inside the table.
    const Facing& facing = table[static_cast<size_t>(slotID / 4) % kSides];
    switch (facing.layers) {
    case Layers::Keep:
        break;
    case Layers::Front:
        SetLayers(items.character_front);
        break;
    case Layers::Back:
        SetLayers(items.character_back);
        break;
    case Layers::FirstFront:
        SetLayer(0, items.character_front[0]);
        break;
    }
    // No x scale means the current one stays, mirrored or not.
    if (!facing.scaleX)
        return;
    if (auto* f = figure.Get())
        if (auto* t = f->GetComponent<Transform>())
            t->localScale = {*facing.scaleX, kFigureScale, 1};
}

void PlayerSlot::FaceOutside() {
    Face(kFaceOutside);
}

void PlayerSlot::FaceHome() {
    Face(kFaceHome);
}

void PlayerSlot::FaceTheCamera() {
    Face(kFaceTheCamera);
}

// Only layer 0 changes, the one LateUpdate shows while the figure stands still; layers 1 and 2
// keep their pictures.
void PlayerSlot::PoshtTheCamera() {
    SetLayer(0, items.character_back[0]);
}

// Within this class the larger scale stays until a Face call that sets one, since ShowFigure and
// ToggleDay leave it alone.
void PlayerSlot::OnDeathReport() {
    SetLayer(0, spr_Dead[isFront() ? 0 : 1]);
    if (auto* f = figure.Get())
        if (auto* t = f->GetComponent<Transform>())
            t->localScale = {kDeathReportScale, kDeathReportScale, kDeathReportScale};
}

void PlayerSlot::Pose(std::string_view trigger) {
    if (auto* a = animator.Get())
        a->SetTrigger(trigger);
}

const engine::Sprite* PlayerSlot::LayerSprite(size_t layer) const {
    return layer < m_layers.size() && m_layers[layer] ? &*m_layers[layer] : nullptr;
}

void PlayerSlot::LateUpdate() {
    auto* f = figure.Get();
    auto* t = f ? f->GetComponent<Transform>() : nullptr;
    if (!t)
        return;
    // Movement is measured in x and y since the last frame; z does not count.
    const engine::Vector3 at = t->localPosition;
    const bool moving =
        std::abs(at.x - m_lastFigurePosition.x) + std::abs(at.y - m_lastFigurePosition.y) > 1e-5f;
    m_lastFigurePosition = at;
    // Standing still resets the clock, so each walk starts from the first step. After 0.4 s of
    // walking, 0.4 / 0.12 gives step 3 and kWalkCycle[3] picks layer 2; at 0.5 s step 4 wraps to
    // 0.
    m_walked = moving ? m_walked + engine::Time::deltaTime() : 0;
    // Standing, the first layer alone; walking, the layers in turn.
    const size_t step = static_cast<size_t>(m_walked / kStepSeconds) % kWalkCycle.size();
    const int shown = moving ? kWalkCycle[step] : 0;
    for (size_t i = 0; i < character.size(); ++i)
        if (auto* r = character[i].Get())
            r->SetEnabled(static_cast<int>(i) == shown);
}

} // namespace morvik::game
