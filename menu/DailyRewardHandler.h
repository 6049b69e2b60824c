#pragma once
// DailyRewardHandler: the daily reward: its rewards JSON, its pop-up and the claim.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

class DailyRewardHandler final : public engine::Component {
public:
    static inline DailyRewardHandler* instance = nullptr;

    std::string rewardsJson;
    int32_t opened = 0;
    int32_t claimAnimations = 0;

    void SetupRewards(std::string json) { rewardsJson = std::move(json); }
    void Open() { ++opened; }
    void ClaimAnimation() { ++claimAnimations; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
