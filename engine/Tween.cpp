/*
 * Turns each public call into an entry for the shared TweenRunner, which steps it later; nothing
 * is moved or called back at the time of the call. Property tweens carry only an end value, while
 * value tweens carry both ends and a callback. Killing and counting go straight to the runner,
 * which matches objects by id.
 */
#include "engine/Tween.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/TweenRunner.h"

namespace morvik::engine {

namespace {

// Leaves fromKnown alone, so the runner reads the start value from the target when the tween
// begins. The four slots of `to` must be laid out as the property's row in the runner's table
// reads them.
TweenHandle Start(GameObject* target, TweenProperty property, TweenRunner::Values to, float seconds) {
    TweenRunner::Entry entry;
    entry.property = property;
    if (target) {
        // A handle instead of a pointer lets the runner notice on a later frame that the object is
        // gone.
        entry.target = Handle<GameObject>(*target);
        entry.hasTarget = true;
    }
    entry.to = to;
    // Negative and NaN durations become 0, which the runner treats as a jump to the end.
    entry.duration = seconds > 0 ? seconds : 0;
    return TweenRunner::Instance().Add(std::move(entry));
}

TweenHandle StartValue(GameObject* owner, float from, float to, float seconds,
                       std::function<void(float)> onUpdate) {
    TweenRunner::Entry entry;
    entry.property = TweenProperty::Value;
    if (owner) {
        entry.target = Handle<GameObject>(*owner);
        entry.hasTarget = true;
    }
    entry.from = {from, 0, 0, 0};
    entry.to = {to, 0, 0, 0};
    // There is no property to read a start value from, so the given one must stand.
    entry.fromKnown = true;
    entry.duration = seconds > 0 ? seconds : 0;
    entry.onUpdate = std::move(onUpdate);
    return TweenRunner::Instance().Add(std::move(entry));
}

} // namespace

TweenHandle Tween::Move(GameObject& target, Vector3 to, float seconds) {
    return Start(&target, TweenProperty::Position, {to.x, to.y, to.z, 0}, seconds);
}

TweenHandle Tween::Move(GameObject& target, Vector2 to, float seconds) {
    // The last two slots are padding: the Position2D row writes x and y and takes z from the
    // object.
    return Start(&target, TweenProperty::Position2D, {to.x, to.y, 0, 0}, seconds);
}

TweenHandle Tween::Scale(GameObject& target, Vector3 to, float seconds) {
    return Start(&target, TweenProperty::Scale, {to.x, to.y, to.z, 0}, seconds);
}

TweenHandle Tween::Scale(GameObject& target, float uniform, float seconds) {
    return Start(&target, TweenProperty::Scale, {uniform, uniform, uniform, 0}, seconds);
}

TweenHandle Tween::Rotate(GameObject& target, float degrees, float seconds) {
    return Start(&target, TweenProperty::RotationZ, {degrees, 0, 0, 0}, seconds);
}

TweenHandle Tween::Fade(GameObject& target, float alpha, float seconds) {
    return Start(&target, TweenProperty::Alpha, {alpha, 0, 0, 0}, seconds);
}

TweenHandle Tween::Color(GameObject& target, engine::Color to, float seconds) {
    return Start(&target, TweenProperty::Color, {to.r, to.g, to.b, to.a}, seconds);
}

TweenHandle Tween::Value(float from, float to, float seconds, std::function<void(float)> onUpdate) {
    // Without an owner hasTarget stays false, so Kill(GameObject&) can't match this tween; it
    // takes its id or KillAll.
    return StartValue(nullptr, from, to, seconds, std::move(onUpdate));
}

TweenHandle Tween::Value(GameObject& owner, float from, float to, float seconds,
                         std::function<void(float)> onUpdate) {
    return StartValue(&owner, from, to, seconds, std::move(onUpdate));
}

size_t Tween::Kill(GameObject& target) {
    return TweenRunner::Instance().KillTarget(target.id());
}

bool Tween::Kill(TweenId id) {
    return TweenRunner::Instance().Kill(id);
}

void Tween::KillAll() {
    TweenRunner::Instance().KillAll();
}

bool Tween::IsTweening(const GameObject& target) {
    // Tweens still waiting out their delay count too.
    return TweenRunner::Instance().CountFor(target.id()) > 0;
}

size_t Tween::ActiveCount() {
    return TweenRunner::Instance().ActiveCount();
}

} // namespace morvik::engine
