#pragma once
// CTheEndHandler: the end-of-match statistics and the booster that multiplied them.

#include "engine/Component.h"

#include <string>

namespace morvik::game {

struct EndStats {
    std::string level;
    std::string xp;
    std::string totalXp;
    std::string roleScore;
};

class CTheEndHandler final : public engine::Component {
public:
    static inline CTheEndHandler* instance = nullptr;

    float currentBooster = 1;
    EndStats stats;
    bool hasStats = false;

    void SetStats(EndStats s) {
        stats = std::move(s);
        hasStats = true;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::game
