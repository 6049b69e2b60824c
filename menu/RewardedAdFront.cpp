#include "menu/RewardedAdFront.h"

#include "engine/Log.h"
#include "menu/CMenuUIHandle.h"

#include <string>

namespace morvik::menu {

bool RewardedAdFront::Show(int32_t kind, CMenuUIHandle& shell) {
    if (kind == kCoins && shell.RewardedAdRemainingSec > 0) {
        shell.SetBoard00(std::string(kWaitPrefix) + shell.GetAdCoolDown());
        return false;
    }
    engine::Log::Info("RewardedAdFront: no advert network; advert of kind " + std::to_string(kind) +
                      " refused");
    shell.SetBoard00(std::string(kNoAdvert));
    return false;
}

} // namespace morvik::menu
