/*
 * Claims the shared lottery pointer on waking and releases it on destruction.
 */
#include "menu/CLotteryHandler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CLotteryHandler::Awake() {
    ClaimSingleton(this, lottery, "CLotteryHandler");
}

void CLotteryHandler::OnDestroy() {
    ReleaseSingleton(this, lottery);
}

} // namespace morvik::menu
