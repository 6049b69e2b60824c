#pragma once
// MatchRowTarget: the match scene's end of the list rows' buttons: requests go out on the game link
// with the match screen's waiting indicator. The match passes no clicked row on to a screen.

#include "engine/Handle.h"
#include "ui/RowButtonTarget.h"

namespace morvik::net {
class CSvLink;
}

namespace morvik::game {
class CUIHandler;
}

namespace morvik::scenes {

class MatchRowTarget final : public ui::RowButtonTarget {
public:
    engine::Handle<net::CSvLink> link;
    engine::Handle<game::CUIHandler> screen;

    bool HasLink() const override;
    void ShowWaiting() override;
    void SendLine(const std::string& line) override;
    bool OnRow(ui::RowOperation operation, engine::GameObject& row) override;
};

} // namespace morvik::scenes
