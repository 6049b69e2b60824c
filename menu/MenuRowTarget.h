#pragma once
// MenuRowTarget: the menu scene's end of the list rows' buttons: requests go out on the menu link
// with the shell's waiting indicator; the party room's invite rows go to the play screen.

#include "engine/Handle.h"
#include "net/CMenuSvLink.h"
#include "ui/LinkRowTarget.h"

namespace morvik::menu {

class CMenuUIHandle;

class MenuRowTarget final : public ui::LinkRowTarget<net::CMenuSvLink> {
public:
    engine::Handle<CMenuUIHandle> shell;

    void ShowWaiting() override;
    bool OnRow(ui::RowOperation operation, engine::GameObject& row) override;
};

} // namespace morvik::menu
