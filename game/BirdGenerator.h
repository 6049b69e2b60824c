#pragma once
// BirdGenerator: a flight of birds (or fish) of a map's day event, made from a template sprite under the
// generator's object and reused from flight to flight. Draws come from engine::Random.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/BirdMovement.h"

#include <optional>
#include <vector>

namespace morvik::game {

class BirdGenerator final : public engine::Component {
public:
    static constexpr int kMaxDraws = 5;

    // Lowest and highest count, both included.
    engine::Vector2 birdCountRange{3, 6};
    // The area birds start in, in the generator's space: x in [min.x, max.x), y in [min.y, max.y).
    engine::Vector2 minRange{-2, 0};
    engine::Vector2 maxRange{2, 2};
    float minDistance = 0.4f;
    float minSpeed = 1;
    float maxSpeed = 2;
    engine::Vector3 flyDirection{-1, 1, 0};
    // The template: the picture of one bird, its scale and sorting order.
    std::optional<engine::Sprite> bird;
    float birdScale = 1;
    int sortingOrder = 0;
    std::vector<engine::Handle<BirdMovement>> birds;

    void GenerateBirds();
};

} // namespace morvik::game
