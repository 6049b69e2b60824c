// The rows of the menu link's table for clan room and clan chat: one handler On<command> each.
#include "menu/MenuRowSupport.h"
#include "menu/MenuRows.h"

namespace morvik::menu::rows::clan {

void OnClanInfo(CMenuSvLink&, const MessageLine& line) {
    Clan().SetUpClanInfo({line.Item(1), line.Int(2), line.Int(3), line.Int(4)});
}

// Ignored unless the menu has a clan. Each record holds name data in a different order from
// ClanMember: field 0 is a flag that moves to fourth place, and any value but "1" becomes 0.
void OnClanPlayersList(CMenuSvLink&, const MessageLine& line) {
    if (!Menu().hasClan)
        return;
    std::vector<ClanMember> members;
    for (const auto& r : line.Records())
        members.push_back({r.Value(1), r.Int(2), r.Int(3), r.Value(0) == "1" ? 1 : 0, r.Int(4), r.Value(5)});
    // Replaces the whole list, so a line without records empties it.
    Clan().SetClanMembers(std::move(members));
}

void OnYoureClanHost(CMenuSvLink&, const MessageLine&) {
    Clan().ShitImClanHost();
}

void OnClanLobbyText(CMenuSvLink&, const MessageLine& line) {
    Clan().SetTheText(line.Item(1));
}

void OnClanLobbyButtText(CMenuSvLink&, const MessageLine& line) {
    Clan().SetTheButtText(line.Item(1));
}

void OnCloseClan(CMenuSvLink&, const MessageLine&) {
    Clan().CloseCLan();
}

void OnPlayersInLobbyCount(CMenuSvLink&, const MessageLine& line) {
    // "5" is stored as ")5(", while "0" gives an empty text rather than a zero in brackets.
    const auto& count = line.Item(1);
    // Stored mirrored: shown right to left as the count in brackets.
    Clan().txt_LobbyCount = count == "0" ? std::string() : ")" + count + "(";
}

// Each record is sender, logo, text, date. All are read before the first one is added to the chat,
// and they are added in the order they came.
void OnNewClanChat(CMenuSvLink&, const MessageLine& line) {
    if (line.Item(1).empty())
        return;
    struct Parsed {
        bool server;
        std::string msg, username, date;
        int32_t logo;
    };
    std::vector<Parsed> parsed;
    for (const auto& r : line.Records()) {
        // Sender "-2" marks a server message: its logo field is not read, and only its text
        // reaches the chat.
        bool server = r.Value(0) == "-2";
        const auto& date = r.Value(3);
        parsed.push_back({server, r.Value(2), r.Value(0), date, server ? 0 : r.Int(1)});
    }
    auto& chat = ClanChat();
    for (auto& p : parsed)
        if (p.server)
            chat.AddServerMsg(p.msg);
        else
            chat.AddChatMsg(p.msg, p.username, p.logo, p.date, "");
}

} // namespace morvik::menu::rows::clan
