/*
 * Claims and releases the shared instance pointer; the server's JSON is kept unparsed.
 */
#include "menu/InvitedFriendsList.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void InvitedFriendsList::Awake() {
    ClaimSingleton(this, instance, "InvitedFriendsList");
}

void InvitedFriendsList::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
