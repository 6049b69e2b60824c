/*
 * Claims the class's static instance pointer on waking and releases it on destruction.
 */
#include "menu/DailyRewardHandler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void DailyRewardHandler::Awake() {
    ClaimSingleton(this, instance, "DailyRewardHandler");
}

void DailyRewardHandler::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
