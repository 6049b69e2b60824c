#pragma once
// MatchRowTarget: the match scene's end of the list rows' buttons: requests go out on the game link
// with the match screen's waiting indicator. The match passes no clicked row on to a screen.

#include "engine/Handle.h"
#include "net/CSvLink.h"
#include "ui/LinkRowTarget.h"

namespace morvik::game {
class CUIHandler;
}

namespace morvik::scenes {

class MatchRowTarget final : public ui::LinkRowTarget<net::CSvLink> {
public:
    engine::Handle<game::CUIHandler> screen;

    void ShowWaiting() override;
    bool OnRow(ui::RowOperation operation, engine::GameObject& row) override;
};

} // namespace morvik::scenes
