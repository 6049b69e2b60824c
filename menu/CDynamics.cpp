/*
 * Runs the bird flight as a routine over the object's own anchored position. FlyingBords checks
 * that the object is at rest, hangs the copies under it, sets the first step and starts Flight.
 * Flight moves the object frame by frame and ends in Land, which puts it back to rest so that
 * another flight may start. BordHandler is the loop that asks for flights by day.
 */
#include "menu/CDynamics.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/RectTransform.h"

namespace morvik::menu {

using engine::GameObject;
using engine::Random;
using engine::ui::LayoutTree;
using engine::ui::RectTransform;

namespace {

constexpr float kDayWait = 15;
constexpr float kNightWait = 4;
constexpr float kBirdSpread = 1.2f;
constexpr float kBirdSpreadStep = 0.1f;

void SetPosition(GameObject& object, float px, float py) {
    if (auto* rect = object.GetComponent<RectTransform>())
        rect->SetAnchoredPosition({px, py});
}

// The layout tree that built an object, found on it or above it.
LayoutTree* TreeOf(GameObject& object) {
    for (GameObject* at = &object; at; at = at->parent())
        if (auto* tree = at->GetComponent<LayoutTree>())
            return tree;
    return nullptr;
}

} // namespace

void CDynamics::Awake() {
    // The newest stays: an older one goes.
    if (Dynamics && Dynamics != this && !Dynamics->destroyed())
        GameObject::Destroy(&Dynamics->gameObject());
    Dynamics = this;
}

void CDynamics::OnDestroy() {
    // An older instance can be destroyed after a newer one took the pointer; the test keeps the
    // newer one's entry.
    if (Dynamics == this)
        Dynamics = nullptr;
}

float CDynamics::PositionX() const {
    auto* rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->anchoredPosition().x : kRestX;
}

void CDynamics::Place(float px, float py) {
    SetPosition(gameObject(), px, py);
}

// The copy becomes a child of this object, so it travels with the flight without being moved
// itself.
GameObject& CDynamics::CopyBord(GameObject& original) {
    if (auto* tree = TreeOf(original))
        if (const auto* node = tree->NodeOf(original))
            return tree->Instantiate(*node, gameObject());
    engine::Log::Warning("CDynamics: " + original.Path() + " was not built from a layout file; a plain copy");
    return gameObject().AddChild(original.name());
}

void CDynamics::FlyingBords(int birds) {
    if (PositionX() != kRestX)
        return;
    count = birds;
    if (auto* original = obj_bord.Get())
        for (int i = 0; i < count; ++i) {
            // The range widens with each copy: 1.2 either way for the first, 1.4 for the third.
            const float spread = kBirdSpread + kBirdSpreadStep * static_cast<float>(i);
            GameObject& copy = CopyBord(*original);
            copy.SetActive(true);
            SetPosition(copy, Random::Range(-spread, spread), Random::Range(-spread, spread));
            bords.emplace_back(copy);
        }
    const float h = Random::Range(kLowestY, kHighestY);
    Place(kRestX, h);
    const float dt = engine::Time::deltaTime();
    y1 = h + dt * kClimb;
    x1 = kRestX - dt;
    // An earlier flight left x at or beyond kEndX; without this reset the loop in Flight would end
    // before its first step.
    x = kRestX;
    StartRoutine(Flight());
}

engine::Routine CDynamics::Flight() {
    while (x > kEndX) {
        co_await engine::NextFrame{};
        const float dt = engine::Time::deltaTime();
        Place(x1, y1);
        // kSpeedX is negative, so dividing by it moves left: a frame of 0.07 s takes 0.1 off x1.
        // The 12 units from 5.8 to -6.2 take about 8.4 s.
        x1 += dt / kSpeedX;
        y1 += dt * kClimb / kClimbTime;
        x = PositionX();
    }
    Land();
}

void CDynamics::Land() {
    Place(kRestX, Random::Range(kLowestY, kHighestY));
    for (auto& bord : bords)
        if (auto* object = bord.Get())
            GameObject::Destroy(object);
    bords.clear();
}

engine::Routine CDynamics::BordHandler() {
    for (;;) {
        if (isNight) {
            co_await engine::WaitSeconds{kNightWait};
            continue;
        }
        if (Random::Range(0, 2) == 0)
            FlyingBords(0);
        co_await engine::WaitSeconds{kDayWait};
    }
}

} // namespace morvik::menu
