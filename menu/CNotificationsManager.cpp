/*
 * Awake claims the static instance pointer and OnDestroy releases it, through the shared singleton
 * helpers.
 */
#include "menu/CNotificationsManager.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CNotificationsManager::Awake() {
    ClaimSingleton(this, instance, "CNotificationsManager");
}

void CNotificationsManager::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
