#pragma once
// PlayPartyHandler: the mode selection and the play screen: the mode cards built from the server's list
// (reused between lists, with their loaded pictures), the chosen mode with its role chips, the tabs, and
// the party room's status, its member rows, the host's and the guest's panels and the invite list.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "menu/C_GameModeRoleObject.h"
#include "menu/GameMode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvik::menu {

class C_GameModeObject;
class C_LobbyPlayer;
struct FriendItem;

struct PartyMember {
    std::string name;
    int32_t logo = 0;
    int32_t state = 0;
    int32_t vip = 0;
};

class PlayPartyHandler final : public engine::Component {
public:
    enum class LobbyStatus { Alone = 0, Host = 1, Guest = 2 };

    static inline PlayPartyHandler* instance = nullptr;

    // The play screen's pages, in the order of its manager's extras.
    enum class Page { Description = 0, Roles = 1, Party = 2, FriendList = 3 };
    static constexpr std::string_view kScreen = "play";

    // Set by the scene: the card template's pool, the play screen's title, description and logo, the
    // templates of the role chips, the member rows (`partyObject`) and the invite rows, the host's and
    // the guest's panels and the invite list's empty note.
    engine::ui::RowPool cardPool;
    engine::Handle<engine::ui::Text> txt_playTitle;
    engine::Handle<engine::ui::Text> txt_playDescription;
    engine::Handle<engine::ui::Image> img_playLogo;
    engine::ui::RowPool rolePool;
    engine::ui::RowPool partyObject;
    engine::ui::RowPool friendPool;
    engine::Handle<engine::GameObject> hostObject, guestObject, obj_noFriend;
    // The role catalogue's answer for a chip's label; a plain label without it.
    RoleLookup roleLookup;

    std::vector<GameMode> cachedGameModes;
    std::vector<engine::Handle<C_GameModeObject>> cachedGameModeObjects;
    std::optional<GameMode> curretnGameMode;
    LobbyStatus lobbyStatus = LobbyStatus::Alone;
    bool isHost = false;
    int32_t count = 0;
    std::vector<PartyMember> members;
    std::vector<engine::Handle<C_GameModeRoleObject>> gameModeRoleObjects;
    std::vector<engine::Handle<C_LobbyPlayer>> cachedLobbyPlayers;
    // Invitations sent from the party room.
    int32_t invcount = 0;

    // A new list: the cards are reused in order, extra ones made, surplus ones hidden; a mode without
    // pictures takes those of a cached mode with the same picture address. A bad list is logged.
    void RecieveGameModes(std::string json);
    // Chooses and shows a mode: the given one, or for a guest the room's mode by key.
    void SetupParty(const GameMode* mode, const std::string& roomID);
    void SetupParty(std::string partyMode, std::string room);
    // The room's members; the player's own record says whether it hosts.
    void PlayerJoined(int32_t memberCount, std::vector<PartyMember> list);
    // Host or guest, with that one's panel.
    void HostToggle(bool host);
    // Out of a party room: the host panel, nobody else.
    void SetAlone();
    // The play screen shows the chosen mode.
    void ShowCurrentMode();
    // A chip per label of the mode's roles, from the template, coloured by team.
    void SetupGameModeRoles(const GameMode& mode);

    // The play screen's buttons.
    void Tab_SenarioDescription();
    void Tab_Roles();
    // The party tab; one alone makes a room and announces the chosen mode.
    void Tab_CreateParty();
    void InviteFriend();
    void InviteFriendBack();
    void Play();
    // The invite list's rows, one per friend, named by the friend's name.
    void ShowInviteList(const std::vector<FriendItem>& friends);
    // An invite row's button: invites the name its child "Name" shows.
    void FriendInvite(engine::GameObject& row);
    std::string CurrentModeKey() const { return curretnGameMode ? curretnGameMode->textID : std::string(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KeepPictures(const GameMode& loaded);
    void ShowMembers();
    void ShowPanel();
    void ShowPage(Page page);

    size_t m_wiredFriendRows = 0;
};

} // namespace morvik::menu
