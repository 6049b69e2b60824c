#pragma once
// CUIHandler: the match screen's state as the game link fills it: this player's id and role, the target
// and vote lists, the dead players' wills, the profile and end-of-match records. Calls that only show or
// start something on the screen are counted, the last one kept. The panels the scene has built
// (lost connection, cloud, start with bots) are the scene's seams', not this stand-in's.

#include "engine/Component.h"
#include "game/MatchSeats.h"
#include "game/RoleItem.h"
#include "net/ProfileInfoLine.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace morvik::game {

struct LynchRecord {
    int32_t id = 0;
    std::string name;
    int32_t role = 0;
    std::string will;
};

struct DeathRecord {
    int32_t count = 0;
    std::vector<std::string> name;
    std::vector<std::string> will;
    std::vector<std::string> deathnote;
    std::vector<std::string> killer;
    std::vector<int32_t> role;
    std::vector<int32_t> id; // client indices
};

struct EndPlayers {
    std::vector<std::string> names;
    std::vector<std::string> user;
    std::vector<int32_t> roles;
    std::vector<int32_t> logos;
    std::vector<int32_t> id;
    std::vector<int32_t> vip;
    std::vector<int32_t> isWinner;
};

class CUIHandler final : public engine::Component {
public:
    static inline CUIHandler* UIHandler = nullptr;

    // ---- Shown objects ----
    bool obj_scrollUsed = false;
    bool obj_Starting = true;
    bool obj_deathnote = false;
    bool isWaiting = true;
    bool isAded = true;

    // ---- Texts ----
    std::string SCCT;
    std::string txt_setNameLog;
    std::string txt_innos;
    std::string txt_guilts;

    // ---- Player and role ----
    int32_t myID = 0;
    int32_t myRoleID = 0;
    RoleItem myRoleItem;
    bool amIAlive = true;
    int32_t playerCount = 0;
    int32_t GPhase = 0;
    int32_t neutRole = 0;
    float booster = 1;
    std::vector<int32_t> mafRoles, mafIds;
    std::vector<std::string> roleEntries;

    // ---- Targets and votes, by client index ----
    std::array<bool, kMaxPlayers> isPossibleTarget{};
    std::array<bool, kMaxPlayers> isPossibleTarget2{};
    std::vector<int32_t> checkIds, checkOn, jailCheckIds, jailCheckOn;
    std::vector<int32_t> voteCounts;

    // ---- Deaths ----
    std::array<std::string, kMaxPlayers> strDeadWill;
    std::array<std::string, kMaxPlayers> strDeadDN;
    LynchRecord lynched;
    DeathRecord deathData;
    DeathRecord deathReport;

    // ---- Profile and end of the match ----
    net::ProfileInfo profile;
    std::string profileJson;
    std::string winner, winnerColor;
    std::string bonusCoin, bonusTrophies, bonusEnergy;
    EndPlayers endPlayers;
    std::string gameEndMaskJson;
    int32_t gameEndMask = -1;

    // The last call that only shows or starts something, and how many there were.
    std::string lastCall;
    int32_t callCount = 0;

    void Call(std::string name) {
        lastCall = std::move(name);
        ++callCount;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::game
