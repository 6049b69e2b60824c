// The rows of the menu link's table for friends, notifications, messages, profiles and clan lists: one
// handler On<command> each.
#include "menu/MenuRowSupport.h"
#include "menu/MenuRows.h"

namespace morvik::menu::rows::social {

void OnFriends(CMenuSvLink&, const MessageLine& line) {
    std::vector<FriendItem> all;
    for (const auto& r : line.Records()) {
        const auto& avatar = r.Value(1);
        int32_t logo = avatar == "85" ? 85 : net::NumberAfterFirst(avatar);
        all.push_back({r.Value(0), r.Int(2), logo, r.Int(3), r.Int(4)});
    }
    const bool none = line.Item(1).empty();
    auto& menu = Menu();
    if (none)
        menu.AddFriendItem({});
    if (menu.addingfriend) {
        std::vector<FriendItem> taken;
        for (auto& f : all)
            if (f.status != 0 && f.status != 2) {
                menu.HasNoFriend(false, "LOBBY");
                taken.push_back(f);
            }
        if (none)
            menu.HasNoFriend(true, "LOBBY");
        menu.AddFriendItem2(std::move(taken));
    } else if (auto* clan = CClanHandler::ClanHandler; clan && clan->isInClan) {
        if (none) {
            menu.HasNoFriend(true, "CLAN");
            menu.HasNoFriend(true, "MAIN");
        }
        menu.HasNoFriend(false, "CLAN");
        menu.AddClanInviteFriendItem(std::move(all));
    } else {
        if (none) {
            menu.HasNoFriend(true, "CLAN");
            menu.HasNoFriend(true, "MAIN");
        }
        menu.AddFriendItem(std::move(all));
    }
}

void OnNotifications(CMenuSvLink&, const MessageLine& line) {
    std::vector<NotifiItem> items;
    for (const auto& r : line.Records())
        items.push_back({r.Value(2), r.Int(1), r.Int(0)});
    auto& menu = Menu();
    if (!items.empty())
        menu.obj_noNotif = false;
    if (line.Item(1).empty()) {
        menu.obj_noNotif = true;
        menu.obj_NewNotif = false;
    }
    menu.AddNotifiItem(static_cast<int32_t>(items.size()), std::move(items));
}

void OnMessageDialogs(CMenuSvLink&, const MessageLine& line) {
    std::vector<MessageDialog> dialogs;
    for (size_t i = 1; i < line.size(); ++i)
        if (nlohmann::json::accept(line.items()[i]))
            dialogs.push_back({line.items()[i]});
    Menu().AddNotifiSystemItem(std::move(dialogs));
}

void OnMessageDialog(CMenuSvLink&, const MessageLine& line) {
    Menu().OpenMessageDialog({line.Item(1)});
}

void OnGiftsInfo(CMenuSvLink&, const MessageLine& line) {
    Menu().SetupGiftInfo({line.Item(1), line.Item(2), line.Item(3), line.Item(4)});
}

void OnProfileInfo(CMenuSvLink&, const MessageLine& line) {
    Menu().SetUpProfile(net::ReadProfileInfo(line));
}

void OnProfileJson(CMenuSvLink&, const MessageLine& line) {
    Menu().SetupPorfile(line.Item(1));
}

void OnClansList(CMenuSvLink&, const MessageLine& line) {
    std::vector<ClanListEntry> clans;
    for (const auto& r : line.Records())
        clans.push_back({r.Int(0), r.Value(1), r.Value(2), r.Value(3)});
    Menu().SetupClanList(std::move(clans));
}

void OnClanBeenMade(CMenuSvLink&, const MessageLine&) {
    Menu().OnClanCreation();
}

void OnJoinedClan(CMenuSvLink&, const MessageLine&) {
    Menu().OnClanCreation();
}

void OnClanAvailable(CMenuSvLink&, const MessageLine& line) {
    Menu().hasClan = line.Item(1) != "0";
}

void OnInvitedFriendsData(CMenuSvLink&, const MessageLine& line) {
    Require(InvitedFriendsList::instance, "InvitedFriendsList").SetupList(line.Item(1));
}

void OnShowFriendInvitationPanel(CMenuSvLink&, const MessageLine&) {
    auto& menu = Menu();
    if (!menu.isChooseVirgin)
        menu.invitedFriendsPanelOpen = true;
}

void OnScheduledNotifications(CMenuSvLink&, const MessageLine& line) {
    Require(CNotificationsManager::instance, "CNotificationsManager").SetNotifications(line.Item(1));
}

} // namespace morvik::menu::rows::social
