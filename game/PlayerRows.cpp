// The rows of the game link's table for players, roles and names: one handler On<command> each.
#include "game/GameRowSupport.h"
#include "game/GameRows.h"

namespace morvik::game::rows::player {

// Seats are filled in order from 0, and a record that cannot be read takes none. With three
// records of which the second fails, the third lands in seat 1 and the count is 2.
void OnInfoList(CSvLink&, const MessageLine& line) {
    auto& gm = GM();
    auto& spawn = Spawn();
    auto& map = Map();
    auto& ui = UI();
    size_t seat = 0;
    size_t beyond = 0;
    for (const auto& r : line.Records()) {
        // The village has twelve seats; the rest are counted and reported.
        if (seat == kMaxPlayers) {
            ++beyond;
            continue;
        }
        try {
            gm.id[seat] = r.Int(0);
            gm.names[seat] = r.Value(1);
            gm.isAlive[seat] = true;
            spawn.house_id[seat] = r.Int(3);
            spawn.char_id[seat] = r.Int(2);
            spawn.animID[seat] = r.Int(4);
            spawn.tomb_id[seat] = r.Int(5);
        } catch (const LineError&) {
            // The seat stays free; the next record is written to it.
            continue;
        }
        ++seat;
    }
    if (beyond > 0)
        engine::Log::Warning("InfoList: " + std::to_string(beyond) +
                             " records beyond the twelve seats left out");
    // The count covers only records read in full. Spawn3 is called last, when the seat arrays are
    // filled and both counts are set.
    const auto count = static_cast<int32_t>(seat);
    gm.seated = count;
    map.MakeSureOfTheMap7Anims();
    spawn.CorrectAnimationIDs();
    ui.playerCount = count;
    spawn.Spawn3(count);
}

// The id is parsed once, ahead of both writes, so an unreadable one changes neither copy.
void OnYourID(CSvLink&, const MessageLine& line) {
    int32_t id = line.Int(1);
    GM().myID = id;
    UI().myID = id;
}

// For a role the catalogue lacks, the screen gets a copy of RoleNotFound carrying the received id:
// for role 99 without an entry, myRoleID and myRoleItem.id are both 99.
void SetRole(int32_t role) {
    auto& catalogue = Roles();
    auto& gm = GM();
    auto& ui = UI();
    gm.myRole = role;
    ui.myRoleID = role;
    if (const auto* item = catalogue.GetRoleItemByID(role)) {
        ui.myRoleItem = *item;
    } else {
        ui.myRoleItem = catalogue.RoleNotFound;
        ui.myRoleItem.id = role;
        engine::Log::Warning("ROLE NOT FOUND!");
    }
}

void OnRole(CSvLink&, const MessageLine& line) {
    SetRole(line.Int(1));
}
void OnChangeRole(CSvLink&, const MessageLine& line) {
    int32_t role = line.Int(1);
    // Called before SetRole, so the screen still holds the previous role's id and item when
    // ChangeRole starts.
    UI().ChangeRole(role);
    SetRole(role);
}
void OnMafList(CSvLink&, const MessageLine& line) {
    std::vector<int32_t> roles, ids;
    for (const auto& r : line.Records()) {
        // The screen's mafia list has a row per seat at most.
        if (ids.size() == kMaxPlayers)
            break;
        // Nothing is caught here, unlike in OnInfoList: an unreadable record ends the handler
        // before SetUpMafList is reached.
        ids.push_back(r.Int(0));
        roles.push_back(r.Int(1));
    }
    UI().SetUpMafList(roles, ids);
}
void OnRolewMojud(CSvLink&, const MessageLine& line) {
    // Item 0 is the command, so the entries start at item 1.
    std::vector<std::string> entries(line.items().begin() + 1, line.items().end());
    auto& guide = RoleGuide();
    UI().roleEntries = entries;
    UI().AddRole(entries);
    guide.rolewMojuds = std::move(entries);
}
void OnPromote2Mafioso(CSvLink&, const MessageLine&) {
    UI().Promote2Mafioso();
}
void OnMayorRevealed(CSvLink&, const MessageLine&) {
    UI().Revealed();
}
void OnLastNuetralRole(CSvLink&, const MessageLine& line) {
    UI().neutRole = line.Int(1);
}
void OnSetNameLog(CSvLink&, const MessageLine& line) {
    const auto& text = line.Item(1);
    if (auto* log = UI().txt_setNameLog.Get())
        log->SetText(text);
}

} // namespace morvik::game::rows::player
