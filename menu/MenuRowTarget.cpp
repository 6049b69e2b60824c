/*
 * Shows the shell's waiting indicator for row requests and hands friend invites to the party
 * handler.
 */
#include "menu/MenuRowTarget.h"

#include "menu/CMenuUIHandle.h"
#include "menu/PlayPartyHandler.h"
#include "net/CMenuSvLink.h"

namespace morvik::menu {

void MenuRowTarget::ShowWaiting() {
    if (auto* s = shell.Get())
        s->Waiting(true);
}

// False for other operations, and for an invite while no party handler exists.
bool MenuRowTarget::OnRow(ui::RowOperation operation, engine::GameObject& row) {
    if (operation == ui::RowOperation::FriendInvite)
        if (auto* party = PlayPartyHandler::instance) {
            party->FriendInvite(row);
            return true;
        }
    return false;
}

} // namespace morvik::menu
