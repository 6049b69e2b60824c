/*
 * Shows one PartyMember in a row of the party room. BindParts looks the parts up once; Setup can
 * then run again for another member, and skips any part the row lacks.
 */
#include "menu/C_LobbyPlayer.h"

#include "engine/GameObject.h"
#include "menu/ChildPart.h"
#include "menu/PlayPartyHandler.h"
#include "startup/CAssetsHandler.h"
#include "ui/ShowPicture.h"

#include <algorithm>

namespace morvik::menu {

// State 1 gives the host label, 0 the ready label, and 2 an empty view. The view points into the
// constant table, so it stays valid.
std::string_view MemberStateText(int32_t state) {
    const auto* found = std::find_if(kMemberStates.begin(), kMemberStates.end(),
                                     [state](const MemberStateLabel& row) { return row.state == state; });
    return found == kMemberStates.end() ? std::string_view() : found->text;
}

void C_LobbyPlayer::BindParts() {
    auto& row = gameObject();
    username = ChildPart<engine::ui::Text>(row, "txt_name");
    state = ChildPart<engine::ui::Text>(row, "txt_state");
    logo = ChildPart<engine::ui::Image>(row, "img_logo");
    if (auto* badge = row.Find("img_vip"))
        vip = engine::Handle<engine::GameObject>(*badge);
}

void C_LobbyPlayer::Setup(const PartyMember& member) {
    if (auto* t = username.Get()) {
        t->SetRichText(false);
        t->SetText(member.name);
    }
    if (auto* t = state.Get())
        t->SetText(std::string(MemberStateText(member.state)));
    // Without the assets handler the image keeps whatever it showed before.
    if (auto* image = logo.Get())
        if (const auto* assets = startup::CAssetsHandler::Assets)
            ui::ShowPicture(*image, assets->GetLogo(member.logo));
    if (auto* badge = vip.Get())
        badge->SetActive(member.vip == 1);
}

} // namespace morvik::menu
