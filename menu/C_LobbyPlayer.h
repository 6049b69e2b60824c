#pragma once
// C_LobbyPlayer: one member row of the party room: the name (plain text), the avatar, the state label
// and the VIP badge.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace morvik::menu {

struct PartyMember;

// The state label by the record's state; other states show none.
struct MemberStateLabel {
    int32_t state;
    std::string_view text;
};
inline constexpr std::array<MemberStateLabel, 2> kMemberStates = {{{1, "میزبان"}, {0, "آماده"}}};
std::string_view MemberStateText(int32_t state);

class C_LobbyPlayer final : public engine::Component {
public:
    engine::Handle<engine::ui::Text> username, state;
    engine::Handle<engine::ui::Image> logo;
    engine::Handle<engine::GameObject> vip;

    void BindParts();
    void Setup(const PartyMember& member);
};

} // namespace morvik::menu
