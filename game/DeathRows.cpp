// The rows of the game link's table for deaths: one handler On<command> each.
#include "engine/Log.h"
#include "game/GameRowSupport.h"
#include "game/GameRows.h"

namespace morvik::game::rows::death {

void OnLynchedInfo(CSvLink&, const MessageLine& line) {
    LynchRecord r{line.Int(1), line.Item(2), line.Int(3), line.Item(4)};
    auto& ui = UI();
    ui.lynched = std::move(r);
    ui.HandleLynched(ui.lynched);
}

std::string NullToEmpty(const std::string& text) {
    return text == "null" ? std::string() : text;
}

void OnLastNightDeadInfo(CSvLink& link, const MessageLine& line) {
    const auto records = line.Records();
    auto& gm = GM();
    auto& ui = UI();
    DeathRecord d;
    for (size_t i = 0; i < records.size(); ++i) {
        // What the first twelve wrote stays written; the report itself is not made.
        if (i == kMaxPlayers)
            throw LineError("Game: more dead than seats");
        const auto& r = records[i];
        // A player without a seat has no row to write to; the others are still reported.
        int32_t c = -1;
        try {
            c = ClientOf(r.Int(0));
        } catch (const LineError& error) {
            engine::Log::Warning(std::string("LastNightDeadInfo: a dead player skipped: ") + error.what());
            continue;
        }
        const int32_t role = r.Int(1);
        auto will = NullToEmpty(r.Value(2));
        auto note = NullToEmpty(r.Value(3));
        const auto& killer = r.Value(4);
        gm.roles[Seat(c)] = role;
        ui.strDeadWill[Seat(c)] = will;
        ui.strDeadDN[Seat(c)] = note;
        d.name.push_back(gm.names[Seat(c)]);
        d.will.push_back(std::move(will));
        d.deathnote.push_back(std::move(note));
        d.killer.push_back(killer);
        d.role.push_back(role);
        d.id.push_back(c);
    }
    d.count = static_cast<int32_t>(d.id.size());
    ui.deathData = d;
    ui.DeathData(ui.deathData);
    if (!link.isStoredMsg) {
        ui.deathReport = std::move(d);
        ui.DeathReport(ui.deathReport);
    }
}

void OnDIED(CSvLink&, const MessageLine&) {
    auto& ui = UI();
    auto& gm = GM();
    auto& chat = Chat();
    ui.amIAlive = false;
    gm.amIAlive = false;
    chat.AddMessege("", "", "DIED");
    ui.OnOwnDeath();
    gm.Drunk2Fx = false;
}
void OnHasDeathnote(CSvLink&, const MessageLine&) {
    UI().obj_deathnote = true;
}

} // namespace morvik::game::rows::death
