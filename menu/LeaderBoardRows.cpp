// The rows of the menu link's table for leaderboards: one handler On<command> each.
#include "menu/MenuRowSupport.h"
#include "menu/MenuRows.h"

namespace morvik::menu::rows::leaderBoard {

// The board's text goes on as received; the role and clan handlers do the same with their own
// boards.
void OnCupLB(CMenuSvLink&, const MessageLine& line) {
    LeaderBoard().SetupWeeklyCupLeaderBoard(line.Item(1));
}

void OnRoleLB(CMenuSvLink&, const MessageLine& line) {
    LeaderBoard().SetupWeeklyRoleLeaderBoard(line.Item(1));
}

void OnClansLB(CMenuSvLink&, const MessageLine& line) {
    LeaderBoard().SetupWeeklyEkipCupLeaderBoard(line.Item(1));
}

void OnSelfWeeklyCups(CMenuSvLink&, const MessageLine& line) {
    LeaderBoard().SetupMyWeeklyCups(line.Item(1), line.Item(2));
}

void OnPlayersLeaderBoard(CMenuSvLink&, const MessageLine& line) {
    // Item 1 is the board's type, which picks the row layout and the receiver below. Items 3 and 2
    // are passed in that swapped order.
    TotalLeaderBoard board{line.Item(1), {}, line.Item(3), line.Item(2)};
    const auto& items = line.items();
    for (size_t i = 1; i < items.size(); ++i) {
        const auto& item = items[i];
        if (item.empty() || item == items[1] || item == items[2] || item == items[3])
            continue;
        Record r(net::Split(item, net::SPLL));
        bool elo = board.type == "elo";
        // The fifth value comes from field 5 on an elo board and from field 4 on others. The
        // closing flag, from field 8, is true only for the exact text "1".
        board.rows.push_back({r.Value(0), r.Value(1), r.Value(2), r.Value(3), r.Value(elo ? 5 : 4),
                              r.Value(9), r.Value(10), r.Value(11), r.Value(8) == "1"});
    }
    // The rows are complete by now, so the board is moved out. A type other than these two is
    // dropped without a display.
    if (board.type == "trophy")
        LeaderBoard().SetupTotalCupsLeaderBoard(std::move(board));
    else if (board.type == "elo")
        LeaderBoard().SetupTotalEloLeaderBoard(std::move(board));
}

} // namespace morvik::menu::rows::leaderBoard
