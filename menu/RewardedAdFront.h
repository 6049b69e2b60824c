#pragma once
// RewardedAdFront: where the menu asks for a rewarded advert. No advert network runs on the desktop yet,
// so every request is refused with a notice on the menu's board and nothing is rewarded; kind 1 names the
// cool-down while one runs.

#include <cstdint>
#include <string_view>

namespace morvik::menu {

class CMenuUIHandle;

class RewardedAdFront {
public:
    static constexpr int32_t kCoins = 1;
    static constexpr int32_t kEnergy = 2;
    static constexpr std::string_view kNoAdvert = "فعلا ویدیویی برای نمایش نیست";
    static constexpr std::string_view kWaitPrefix = "ویدیوی بعدی تا ";

    // False: nothing was shown.
    static bool Show(int32_t kind, CMenuUIHandle& shell);
};

} // namespace morvik::menu
