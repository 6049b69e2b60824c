/*
 * Holds the leaderboard data it is handed: the setters replace what was stored before, and neither
 * parse nor check it.
 */
#pragma once
// CLeaderBoardHandler: the leaderboards: weekly lists as JSON and the all-time lists.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

// The figures are kept as text, so comparing two scores directly would order them as strings: "9"
// comes after "10".
struct LeaderBoardRow {
    std::string id, name, clan, logo, score, level, xp, totalXp;
    bool isVIP = false;
};
struct TotalLeaderBoard {
    std::string type;
    std::vector<LeaderBoardRow> rows;
    std::string myRank, myLogo;
};

class CLeaderBoardHandler final : public engine::Component {
public:
    static inline CLeaderBoardHandler* instance = nullptr;

    std::string weeklyCupJson, weeklyRoleJson, weeklyEkipCupJson;
    std::string myWeeklyCups, myWeeklyAvatar;
    // Empty until a total board arrives. Cups and elo share this one place, so the later call
    // replaces the earlier board.
    std::optional<TotalLeaderBoard> lastTotal;

    // Taken by value and moved, so a caller passing a temporary causes no copy.
    void SetupWeeklyCupLeaderBoard(std::string json) { weeklyCupJson = std::move(json); }
    void SetupWeeklyRoleLeaderBoard(std::string json) { weeklyRoleJson = std::move(json); }
    void SetupWeeklyEkipCupLeaderBoard(std::string json) { weeklyEkipCupJson = std::move(json); }
    void SetupMyWeeklyCups(std::string cups, std::string avatarID) {
        myWeeklyCups = std::move(cups);
        myWeeklyAvatar = std::move(avatarID);
    }
    void SetupTotalCupsLeaderBoard(TotalLeaderBoard board) { lastTotal = std::move(board); }
    void SetupTotalEloLeaderBoard(TotalLeaderBoard board) { lastTotal = std::move(board); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
