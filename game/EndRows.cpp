// The rows of the game link's table for end of the match and sponsors: one handler On<command> each.
#include "game/GameRowSupport.h"
#include "game/GameRows.h"

namespace morvik::game::rows::end {

void OnGameFinished(CSvLink&, const MessageLine& line) {
    auto& ui = UI();
    ui.winner = line.Item(1);
    ui.winnerColor = line.Item(2);
    End().GameOver2(ui.winner, ui.winnerColor, true);
}
void OnBonus(CSvLink&, const MessageLine& line) {
    auto& ui = UI();
    ui.bonusTrophies = line.Item(1);
    ui.bonusCoin = line.Item(2);
    ui.bonusEnergy = line.Item(3);
    // The braces fill EndBonus by position, so the order must stay trophies, coins, energy.
    TheEnd().SetBonus({ui.bonusTrophies, ui.bonusCoin, ui.bonusEnergy});
}

// Lets a record with one unreadable number still be listed, with 0 in that place. Errors other
// than LineError pass through.
int32_t IntOrZero(const Record& r, size_t index) {
    try {
        return r.Int(index);
    } catch (const LineError&) {
        return 0;
    }
}

void OnLastInfo(CSvLink&, const MessageLine& line) {
    // Parallel lists: each record adds one entry to each of them, so one index means the same
    // player throughout.
    EndPlayers p;
    for (const auto& r : line.Records()) {
        // Index 7 is the highest one read below. The throw comes before the UI state is touched,
        // so a short record leaves the previous list in place.
        if (r.size() < 8)
            throw LineError("Game: a last-info record lacks values");
        p.names.push_back(r.Value(1));
        p.user.push_back(r.Value(2));
        p.roles.push_back(IntOrZero(r, 3));
        p.logos.push_back(IntOrZero(r, 4));
        p.id.push_back(IntOrZero(r, 5));
        p.vip.push_back(IntOrZero(r, 6));
        p.isWinner.push_back(IntOrZero(r, 7));
    }
    auto& ui = UI();
    // Copied before p is moved from on the next line; from there on the stored endPlayers is the
    // one to use.
    ui.usernames = p.user;
    ui.endPlayers = std::move(p);
    End().SetPlayerLog2(ui.endPlayers);
}
void OnEndData(CSvLink&, const MessageLine& line) {
    // Filled by position: level, xp, totalXp, roleScore.
    EndStats s{line.Item(1), line.Item(2), line.Item(3), line.Item(4)};
    TheEnd().SetStats(std::move(s));
}
void OnGameEndMaskImages(CSvLink&, const MessageLine& line) {
    auto& ui = UI();
    ui.gameEndMaskJson = line.Item(1);
    End().GetGameEndMask(ui.gameEndMaskJson);
}
void OnShowEndGameMask(CSvLink&, const MessageLine& line) {
    auto& ui = UI();
    // No fallback to 0 here, unlike IntOrZero: if Int throws, the stored id stays and no mask is
    // requested.
    ui.gameEndMask = line.Int(1);
    End().ShowGameEndMask(ui.gameEndMask);
}
void OnShowSponser(CSvLink&, const MessageLine& line) {
    const auto& name = line.Item(1);
    Sponsors().ShowAd(name, line.Item(2));
}
void OnLastAd(CSvLink&, const MessageLine& line) {
    const auto& name = line.Item(1);
    const auto& format = line.Item(2);
    Sponsors().ShowEndSponser(name, format, line.Item(3));
}
void OnStopSponser(CSvLink&, const MessageLine&) {
    Sponsors().StopAd();
}

} // namespace morvik::game::rows::end
