/*
 * Places a random number of birds at spaced random points and sets each flying. Slot i of the
 * birds list serves the flight's i-th bird: a live one is reused, and an empty or missing slot
 * gets a new child object.
 */
#include "game/BirdGenerator.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"

#include <cmath>
#include <string>

namespace morvik::game {

using engine::Random;
using engine::Vector2;
using engine::world::SpriteRenderer;
using engine::world::Transform;

namespace {

float DrawBetween(float low, float high) {
    // [low, high): the upper end drawn exactly counts as the lower one.
    float value = Random::Range(low, high);
    return value >= high ? low : value;
}

bool TooClose(Vector2 point, const std::vector<Vector2>& placed, float minDistance) {
    for (Vector2 other : placed)
        if (std::hypot(point.x - other.x, point.y - other.y) < minDistance)
            return true;
    return false;
}

} // namespace

void BirdGenerator::GenerateBirds() {
    // The float bounds are cut to whole numbers, and 1 is added because the integer draw leaves
    // out its upper end: 3 and 6 become Range(3, 7), giving 3 to 6.
    const int lowest = static_cast<int>(birdCountRange.x), highest = static_cast<int>(birdCountRange.y);
    const int count = Random::Range(lowest, highest + 1);
    std::vector<Vector2> placed;
    for (int i = 0; i < count; ++i) {
        Vector2 at;
        // A spot too near an earlier one is drawn again, but the last permitted draw is kept
        // regardless, so a crowded area cannot loop for ever.
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            at = {DrawBetween(minRange.x, maxRange.x), DrawBetween(minRange.y, maxRange.y)};
            if (!TooClose(at, placed, minDistance))
                break;
        }
        placed.push_back(at);

        BirdMovement* movement = static_cast<size_t>(i) < birds.size() ? birds[i].Get() : nullptr;
        if (!movement) {
            auto& object = gameObject().AddChild("bird" + std::to_string(i));
            object.AddComponent<Transform>();
            auto& renderer = object.AddComponent<SpriteRenderer>();
            renderer.sprite = bird;
            renderer.sortingOrder = sortingOrder;
            movement = &object.AddComponent<BirdMovement>();
            if (static_cast<size_t>(i) < birds.size())
                birds[i] = engine::Handle<BirdMovement>(movement);
            else
                birds.emplace_back(movement);
        }
        auto* transform = movement->GetComponent<Transform>();
        // Position and scale go in before StartMovement, which takes the destination from the
        // position and the facing from the sign of the scale; the reset also undoes an earlier
        // flight's mirroring.
        transform->localPosition = {at.x, at.y, -1};
        transform->localScale = {birdScale, birdScale, 1};
        movement->gameObject().SetActive(true);
        movement->StartMovement(DrawBetween(minSpeed, maxSpeed), flyDirection);
    }
}

} // namespace morvik::game
