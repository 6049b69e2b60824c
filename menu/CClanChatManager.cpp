#include "menu/CClanChatManager.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CClanChatManager::Awake() {
    ClaimSingleton(this, ClanChatManager, "CClanChatManager");
}

void CClanChatManager::OnDestroy() {
    ReleaseSingleton(this, ClanChatManager);
}

} // namespace morvik::menu
