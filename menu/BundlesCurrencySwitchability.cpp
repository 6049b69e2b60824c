#include "menu/BundlesCurrencySwitchability.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void BundlesCurrencySwitchability::Awake() {
    ClaimSingleton(this, instance, "BundlesCurrencySwitchability");
}

void BundlesCurrencySwitchability::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
