#pragma once
// MenuRowTarget: the menu scene's end of the list rows' buttons: requests go out on the menu link
// with the shell's waiting indicator. No menu screen handles a clicked row yet.

#include "engine/Handle.h"
#include "ui/RowButtonTarget.h"

namespace morvik::net {
class CMenuSvLink;
}

namespace morvik::menu {

class CMenuUIHandle;

class MenuRowTarget final : public ui::RowButtonTarget {
public:
    engine::Handle<net::CMenuSvLink> link;
    engine::Handle<CMenuUIHandle> shell;

    bool HasLink() const override;
    void ShowWaiting() override;
    void SendLine(const std::string& line) override;
    bool OnRow(ui::RowOperation operation, engine::GameObject& row) override;
};

} // namespace morvik::menu
