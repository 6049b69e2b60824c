/*
 * Claims the class's static pointer when the component wakes and releases it on destruction.
 */
#include "menu/CWheelHandler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CWheelHandler::Awake() {
    ClaimSingleton(this, WheelHandler, "CWheelHandler");
}

void CWheelHandler::OnDestroy() {
    ReleaseSingleton(this, WheelHandler);
}

} // namespace morvik::menu
