/*
 * Drives one avatar through three independent routines: a fade, a walk and a frame animation.
 * Setup fills in the player and fades the avatar in, MoveTo starts the walk and its animation
 * together, and Vanish fades out and makes the avatar ready for another Setup. The walk and the
 * animation are tied by isWalking: UIMove clears it on arrival and Animate ends when it sees that.
 * Each routine's handle is kept so that a newer call can stop the older routine before starting
 * its own.
 */
#include "menu/CFind_Player.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/RectTransform.h"
#include "menu/CMenuUIHandle.h"
#include "menu/TimedBlend.h"
#include "net/CMenuSvLink.h"
#include "startup/CAssetsHandler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvik::menu {

using engine::Vector2;
using startup::ItemView;

namespace {

constexpr std::array kFrontViews = {ItemView::CF_0, ItemView::CF_1, ItemView::CF_2};
constexpr std::array kBackViews = {ItemView::CB_0, ItemView::CB_1, ItemView::CB_2};

std::array<const engine::Sprite*, 3> SkinFrames(const std::array<ItemView, 3>& views, int32_t skin) {
    // Frames stay null when there is no asset handler.
    std::array<const engine::Sprite*, 3> frames{};
    if (const auto* assets = startup::CAssetsHandler::Assets)
        for (size_t i = 0; i < views.size(); ++i)
            frames[i] = assets->Get(views[i], skin);
    return frames;
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

void CFind_Player::Setup(std::string_view name, int32_t user, int32_t skin, Vector2 pos,
                         std::string_view medalsJson) {
    if (firstSetup)
        return;
    if (auto* label = username.Get()) {
        // With rich text off, markup typed into a player's name is shown as plain characters.
        label->SetRichText(false);
        label->SetText(std::string(name));
    }
    userId = user;
    JumpTo(pos);
    // The sprites and showsBack must be set before ShowFrame, which picks its picture from them.
    spr_front = SkinFrames(kFrontViews, skin);
    spr_back = SkinFrames(kBackViews, skin);
    showsBack = engine::Random::Range(0, 2) == 1;
    ShowFrame(0);
    ChangeAlpha(1);
    if (auto* group = cg.Get())
        group->SetBlocksRaycasts(true);
    HandleMedals(medalsJson);
    firstSetup = true;
}

void CFind_Player::HandleMedals(std::string_view medalsJson) {
    currentMedals.clear();
    if (medalsJson.empty())
        return;
    // With exceptions turned off, broken JSON yields a discarded value, which is not an array and
    // so ends in the warning below.
    const auto medals = nlohmann::json::parse(medalsJson, nullptr, false);
    if (!medals.is_array()) {
        engine::Log::Warning("CFind_Player: a medal list that is not a JSON array; no medals shown");
        return;
    }
    for (const auto& medal : medals) {
        // Of seven medals the first five are kept, in the order of the list.
        if (currentMedals.size() == kMaxMedals)
            break;
        currentMedals.push_back(medal.dump());
    }
}

void CFind_Player::Vanish() {
    ChangeAlpha(0);
    // An avatar that is fading out no longer takes taps.
    if (auto* group = cg.Get())
        group->SetBlocksRaycasts(false);
    // Setup returns at once while this is true, so clearing it lets the avatar be given to another
    // player.
    firstSetup = false;
}

void CFind_Player::RequestProfile() {
    auto* shell = CMenuUIHandle::MenuUIHandle;
    // userId keeps its old value after Vanish, so firstSetup decides whether it still stands for a
    // shown player.
    if (auto* link = shell ? shell->link.Get() : nullptr; link && firstSetup)
        link->GetProfileInfoWithID(std::to_string(userId));
}

void CFind_Player::OnPointerClick(engine::ui::PointerEventData&) {
    RequestProfile();
}

float CFind_Player::alpha() const {
    auto* picture = image.Get();
    return picture ? picture->color().a : 0;
}

void CFind_Player::ChangeAlpha(float target) {
    // The old fade is stopped first, or two routines would write the alpha in turn. The new one
    // starts from the alpha shown now: a fade broken off at 0.4 goes on from 0.4.
    StopRoutine(std::exchange(m_fade, {}));
    m_fade = StartRoutine(Fade(target));
}

engine::Routine CFind_Player::Fade(float target) {
    const float start = alpha();
    // fadeSpeed is a duration in seconds, not a rate. At the end the target itself is used, so no
    // rounding error remains.
    co_await TimedBlend(fadeSpeed, [this, start, target](float t) {
        const float a = t >= 1 ? target : start + (target - start) * t;
        if (auto* picture = image.Get())
            picture->SetColor({1, 1, 1, a});
        if (auto* group = cg.Get())
            group->SetAlpha(a);
    });
    m_fade = {};
}

void CFind_Player::JumpTo(Vector2 pos) {
    // Both routines go before the position is set; a walk still running would overwrite it on its
    // next step.
    StopRoutine(std::exchange(m_move, {}));
    StopRoutine(std::exchange(m_anim, {}));
    isWalking = false;
    currentDest = pos;
    m_uiPos = pos;
    depth = depthOf ? depthOf(pos.y) : 0;
    if (auto* rect = GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(pos);
}

void CFind_Player::MoveTo(Vector2 dest) {
    const float dx = dest.x - currentDest.x, dy = dest.y - currentDest.y;
    // A repeated order for the current destination lets the walk go on instead of restarting it.
    // The bound is on the squared distance, so 1e-10 means 1e-5 units, the same as kArrived.
    if (isWalking && dx * dx + dy * dy < 1e-10f)
        return;
    // A zero-length walk would divide by a zero duration.
    if (Distance(m_uiPos, dest) < kArrived) {
        JumpTo(dest);
        ShowFrame(0);
        return;
    }
    currentDest = dest;
    StopRoutine(std::exchange(m_move, {}));
    StopRoutine(std::exchange(m_anim, {}));
    // Set before the routines start, because Animate loops only while it is true.
    isWalking = true;
    m_move = StartRoutine(UIMove(dest));
    m_anim = StartRoutine(Animate());
}

engine::Routine CFind_Player::UIMove(Vector2 dest) {
    const Vector2 start = m_uiPos;
    // A walk straight up or down has equal x and faces left; only a walk upwards shows the back.
    isRight = dest.x > start.x;
    showsBack = dest.y > start.y;
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (rect) {
        const Vector2 scale = rect->localScale();
        // The absolute value keeps the avatar's size and drops the earlier facing, so two walks to
        // the left do not flip it twice.
        rect->SetLocalScale({std::abs(scale.x) * (isRight ? 1.0f : -1.0f), scale.y});
        // The name and medals turn with the avatar; mirrored once more, they stay readable.
        if (auto* group = cg.Get())
            if (auto* labels = group->GetComponent<engine::ui::RectTransform>()) {
                const Vector2 own = labels->localScale();
                labels->SetLocalScale({std::abs(own.x) * (isRight ? 1.0f : -1.0f), own.y});
            }
    }
    // The duration follows from the distance: 160 units at 80 a second take 2 s.
    co_await TimedBlend(Distance(start, dest) / uiSpeed, [this, start, dest, rect](float t) {
        m_uiPos = t >= 1 ? dest : start + (dest - start) * t;
        depth = depthOf ? depthOf(m_uiPos.y) : 0;
        if (rect)
            rect->SetAnchoredPosition(m_uiPos);
    });
    isWalking = false;
    m_move = {};
}

engine::Routine CFind_Player::Animate() {
    co_await engine::NextFrame{};
    for (size_t step = 0; isWalking; ++step) {
        // The remainder runs 0, 1, 2, 3 and starts over; at 8 frames a second one cycle of four
        // takes half a second.
        ShowFrame(kWalkFrames[step % kWalkFrames.size()]);
        co_await engine::WaitSeconds{1.0 / fps};
    }
    ShowFrame(0);
    m_anim = {};
}

void CFind_Player::ShowFrame(int index) {
    // The index must be 0, 1 or 2; it is used on the three-element arrays unchecked.
    frame = index;
    if (auto* picture = image.Get())
        picture->sprite = (showsBack ? spr_back : spr_front)[static_cast<size_t>(index)];
}

} // namespace morvik::menu
