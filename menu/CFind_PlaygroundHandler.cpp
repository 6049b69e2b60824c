/*
 * Moves avatar handles between two lists, availablePlayers (the pool) and existingPlayers (those
 * shown), while the player's own avatar stays outside both. SetupPlayers fills the pool once and
 * starts RosterUpdate, which compares a new list with the avatars shown and sets up, walks or
 * returns each one. MoveClientTo walks the others between rosters, and taps go through
 * OnPointerClick to WalkTo. Points from the server and from taps pass through Clamp before an
 * avatar uses them.
 */
#include "menu/CFind_PlaygroundHandler.h"

#include "engine/Log.h"
#include "engine/ui/PointerEventData.h"
#include "menu/CMenuUIHandle.h"
#include "menu/FindingScreen.h"
#include "menu/MenuSingleton.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"

#include <algorithm>
#include <cmath>

namespace morvik::menu {

using engine::Vector2;

void CFind_PlaygroundHandler::Awake() {
    ClaimSingleton(this, instance, "CFind_PlaygroundHandler");
}

void CFind_PlaygroundHandler::OnDestroy() {
    ReleaseSingleton(this, instance);
}

void CFind_PlaygroundHandler::Setup() {
    // A second run would put avatars already in use back into the pool.
    if (hasSetup)
        return;
    hasSetup = true;
    availablePlayers = players;
    auto depth = [this](float y) { return GetZByY(y); };
    for (auto& player : players)
        if (auto* p = player.Get())
            p->depthOf = depth;
    if (auto* mine = me.Get())
        mine->depthOf = depth;
}

float CFind_PlaygroundHandler::GetZByY(float y) const {
    const auto [y0, y1] = minMaxY;
    const auto [z0, z1] = minMaxZ;
    // Equal bounds leave no range to map: everything sits at the first depth.
    if (std::abs(y1 - y0) < 1e-6f)
        return z0;
    // Linear mapping: with y from 0 to 400 and z from 0 to 10, y = 100 gives 2.5. A y outside the
    // range is not cut off: 600 gives 15.
    return z0 + (y - y0) / (y1 - y0) * (z1 - z0);
}

Vector2 CFind_PlaygroundHandler::Clamp(Vector2 point) const {
    const auto* area = rect.Get();
    if (!area)
        return point;
    const auto size = area->rect();
    // std::clamp needs its upper bound at or above the lower one, hence the max with 0. In an area
    // of 500 by 300 the point (620, -20) becomes (500, 0).
    return {std::clamp(point.x, 0.0f, std::max(size.width, 0.0f)),
            std::clamp(point.y, 0.0f, std::max(size.height, 0.0f))};
}

void CFind_PlaygroundHandler::SetupPlayers(std::vector<PlaygroundPlayer> list) {
    Setup();
    // A newer roster replaces one that is still waiting, so an outdated list is not applied after
    // it.
    StopRoutine(std::exchange(m_roster, {}));
    m_roster = StartRoutine(RosterUpdate(std::move(list)));
}

CFind_Player* CFind_PlaygroundHandler::Existing(int32_t id) const {
    for (const auto& player : existingPlayers)
        if (auto* p = player.Get(); p && p->userId == id)
            return p;
    return nullptr;
}

// The list is taken by value so that it lives in the routine through the wait.
engine::Routine CFind_PlaygroundHandler::RosterUpdate(std::vector<PlaygroundPlayer> list) {
    // The roster is held back while the finding animation plays; without a finding screen there is
    // nothing to wait for.
    co_await engine::WaitUntil{[] {
        auto* finding = FindingScreen::instance;
        return !finding || !finding->isFindingAnimationPlaying;
    }};
    // 0 stands for an id not yet known.
    if (myID == 0)
        myID = net::IpPort::id;
    // Those who left give their avatars back.
    std::erase_if(existingPlayers, [&](const engine::Handle<CFind_Player>& player) {
        auto* p = player.Get();
        if (!p)
            return true;
        // Leavers are handled before newcomers, so with the pool empty one player leaving frees
        // the avatar for one arriving in the same list.
        const bool stays =
            std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.id == p->userId; });
        if (stays)
            return false;
        p->Vanish();
        availablePlayers.push_back(player);
        return true;
    });
    for (const auto& record : list) {
        const Vector2 pos = Clamp({float(record.pos.first), float(record.pos.second)});
        if (record.id == myID) {
            if (auto* mine = me.Get())
                mine->Setup(record.username, record.id, record.charID, pos, record.medalsJson);
        } else if (auto* shown = Existing(record.id)) {
            // A player already shown walks to the new position instead of jumping there.
            shown->MoveTo(pos);
        } else if (!availablePlayers.empty()) {
            // The avatar returned last is taken first. Once the pool is empty, further newcomers
            // are not shown.
            auto avatar = availablePlayers.back();
            availablePlayers.pop_back();
            if (auto* p = avatar.Get()) {
                p->Setup(record.username, record.id, record.charID, pos, record.medalsJson);
                existingPlayers.push_back(avatar);
            }
        }
    }
    m_roster = {};
}

void CFind_PlaygroundHandler::MoveClientTo(int32_t id, std::pair<float, float> dest) {
    // WalkTo has already started the player's own walk, so word of it from the server is ignored.
    if (id == myID)
        return;
    // NaN fails both comparisons inside std::clamp and would come out unchanged, so it is stopped
    // here.
    if (!std::isfinite(dest.first) || !std::isfinite(dest.second))
        return;
    if (auto* shown = Existing(id))
        shown->MoveTo(Clamp({dest.first, dest.second}));
}

void CFind_PlaygroundHandler::VanishAll() {
    for (auto& player : existingPlayers) {
        if (auto* p = player.Get())
            p->Vanish();
        availablePlayers.push_back(player);
    }
    existingPlayers.clear();
    if (auto* mine = me.Get())
        mine->Vanish();
}

void CFind_PlaygroundHandler::OnPointerClick(engine::ui::PointerEventData& event) {
    const auto* area = rect.Get();
    if (!area)
        return;
    // The event's point is in world space; the playground's points start at its bottom-left corner.
    const Vector2 local = area->WorldToLocal(event.position);
    const auto bounds = area->rect();
    // Subtracting the corner shifts the origin: in an area whose left edge is at -250, a local x
    // of -100 becomes 150.
    WalkTo({local.x - bounds.x, local.y - bounds.y});
}

void CFind_PlaygroundHandler::WalkTo(Vector2 point) {
    auto* mine = me.Get();
    auto* mark = target.Get();
    // During a walk a tap only pulses the mark at its old place; neither the destination nor the
    // server is told of it.
    if (mine && mine->isWalking) {
        if (mark)
            mark->Pulse();
        return;
    }
    // Clamped once and then shared, so that the mark, the avatar and the server all get the same
    // point.
    _dest = Clamp(point);
    if (mark) {
        mark->MoveTo(_dest);
        mark->Pulse();
    }
    if (mine)
        mine->MoveTo(_dest);
    auto* shell = CMenuUIHandle::MenuUIHandle;
    if (auto* link = shell ? shell->link.Get() : nullptr)
        link->LobbyWalk(_dest.x, _dest.y);
}

} // namespace morvik::menu
