#include "menu/CAddPhoneNumberPanel.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CAddPhoneNumberPanel::Awake() {
    ClaimSingleton(this, instance, "CAddPhoneNumberPanel");
}

void CAddPhoneNumberPanel::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
