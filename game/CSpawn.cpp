/*
 * Seats the players in the village's house slots and plays the timed scene changes of the match.
 * Spawn3 fills `players` and ties them to slots; BlackOut then finds a transition by its mode word
 * and starts it as a routine. Transitions time camera, phase and day or night changes against clip
 * lengths, several of them behind a black curtain. Spawn3 can rebuild `players` while a routine
 * waits, so routines that need the accused after a wait keep the index and look the player up
 * again. Judge picks the accused afresh; Unjudge, LastWord and Exe reuse that choice when there is
 * one.
 */
#include "game/CSpawn.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CMapManager.h"
#include "game/C_GamePlayerInfo.h"
#include "game/GameCameraAnimator.h"
#include "game/MatchSingleton.h"
#include "startup/CAssetsHandler.h"
#include "ui/MathUtilities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace morvik::game {

using PlayerPhase = Player::PlayerPhase;

namespace {

constexpr float kDaySpeed = 0.5f;
constexpr float kJudgeSpeed = 1;
constexpr int32_t kPerSecondOfCoolDown = 5;
constexpr float kNightSettle = 1;
constexpr float kDayAfterCurtain = 1;

// A wait worked out from clip lengths, never negative.
engine::WaitSeconds Wait(float seconds) {
    // Callers subtract one clip from another: a blackin of 1 s at speed 0.5 less a 3 s clip gives
    // 2 - 3 = -1, which becomes no wait.
    return engine::WaitSeconds{std::max(0.0f, seconds)};
}

// Character, map, and the animation id that character takes on that map.
struct AnimationFix {
    int32_t character;
    int32_t map;
    int32_t animation;
};

// For example, character 119 on map 5 takes animation 7; on other maps it keeps the id it had.
constexpr std::array<AnimationFix, 3> kAnimationFixes = {{{119, 5, 7}, {117, 6, 8}, {115, 8, 6}}};

using Transition = engine::Routine (CSpawn::*)();

struct TransitionRow {
    std::string_view mode;
    Transition run;
};

constexpr std::array<TransitionRow, 6> kTransitions = {{
    {"DAY", &CSpawn::Day},
    {"NIGHT", &CSpawn::Night},
    {"JUDGE", &CSpawn::Judge},
    {"UNJUDGE", &CSpawn::Unjudge},
    {"LASTWORD", &CSpawn::LastWord},
    {"EXE", &CSpawn::Exe},
}};

void Camera(bool normal) {
    if (auto* camera = GameCameraAnimator::instance)
        camera->ChangeCameraState(normal ? camera->normalState : camera->lynchState);
}

} // namespace

void CSpawn::Awake() {
    ClaimMatchSingleton(this, CSPAWN, "CSpawn");
}

void CSpawn::Start() {
    sprites = VillageSprites::From(startup::CAssetsHandler::Assets);
}

void CSpawn::OnDestroy() {
    ReleaseMatchSingleton(this, CSPAWN);
}

void CSpawn::Spawn3(int32_t count) {
    // Keeps the loop's index within the per-player arrays, which hold kMaxPlayers entries.
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(kMaxPlayers));
    auto placement = ui::MathUtilities::SkippedThenRandomPlacement(count, static_cast<int>(kSlots));
    if (!placement) {
        engine::Log::Error("CSpawn: no seats for " + std::to_string(count) +
                           " players: " + placement.error());
        // Nothing has been cleared yet, so a failed placement leaves the earlier seating as it
        // was.
        return;
    }
    const std::vector<int> seats = ui::MathUtilities::Rearrange(std::move(placement).value());
    // Slots and susPlayer point into `players`, so they are cleared before the vector is rebuilt.
    for (auto& slot : playerSlots)
        if (auto* s = slot.Get())
            s->player = nullptr;
    activeSlots.clear();
    susPlayer = nullptr;
    // Sized once here and not grown in the loop, so the references given to slots stay valid.
    players.assign(static_cast<size_t>(count), Player{});
    auto* gm = CGameManager::GameManager;
    size_t missing = 0;
    for (size_t i = 0; i < players.size() && i < seats.size(); ++i) {
        auto* slot = playerSlots[static_cast<size_t>(seats[i])].Get();
        if (!slot) {
            // The player keeps its index, so names and ids of later players do not shift, but it
            // is not set up and Seated gives nullptr for it.
            ++missing;
            continue;
        }
        const std::string name = gm ? gm->names[i] : std::string();
        // Without a game manager a player gets an empty name, id 0 and counts as alive.
        players[i].SetupPlayer(*slot, char_id[i], house_id[i], animID[i], tomb_id[i], name,
                               gm ? gm->id[i] : 0, gm ? gm->isAlive[i] : true);
        slot->SetupPlayer(players[i], char_id[i], house_id[i], animID[i], tomb_id[i], sprites);
        if (auto* tag = slot->playerInfo.Get())
            tag->Setup(name, std::to_string(i + 1));
        activeSlots.emplace_back(slot);
    }
    if (missing > 0)
        engine::Log::Error("CSpawn: " + std::to_string(missing) +
                           " players have no house slot in the village");
}

// Searches by the server's id, which is not the index into `players` that Seated takes.
Player* CSpawn::GetPlayerByID(int32_t serverID) {
    for (auto& player : players)
        if (player.serverID == serverID)
            return &player;
    return nullptr;
}

// The id is held in three places: the array is read by the next Spawn3, while the players and
// slots already seated need theirs changed directly.
void CSpawn::SetEveryAnimationID(int32_t id) {
    animID.fill(id);
    for (auto& player : players) {
        player.animID = id;
        if (auto* slot = player.slot.Get())
            slot->anim = id;
    }
}

// Changes only the animID array, so it must run after the map is chosen and before Spawn3 to reach
// the players. With no map manager the map counts as 0, which no row names.
void CSpawn::CorrectAnimationIDs() {
    const int32_t map = CMapManager::MapManager ? CMapManager::MapManager->activeMapID : 0;
    for (size_t i = 0; i < kMaxPlayers; ++i)
        for (const AnimationFix& fix : kAnimationFixes)
            if (char_id[i] == fix.character && map == fix.map)
                animID[i] = fix.animation;
}

// The word must match a row exactly, capitals included; an unknown one changes nothing. A
// transition already running is not stopped here.
void CSpawn::BlackOut(std::string mode) {
    for (const TransitionRow& row : kTransitions)
        if (row.mode == mode) {
            m_lastTransition = std::move(mode);
            ++m_transitionsStarted;
            StartRoutine((this->*row.run)());
            return;
        }
}

// Matches by index: entry i of the manager's arrays is players[i].
void CSpawn::CopyFlags() {
    auto* gm = CGameManager::GameManager;
    if (!gm)
        return;
    for (size_t i = 0; i < players.size(); ++i) {
        players[i].isAlive = gm->isAlive[i];
        players[i].isOnDeathReport = gm->isDeathReporting[i];
    }
}

float CSpawn::CurtainSpeed() const {
    auto* curtain = BlackScreen.Get();
    const float speed = curtain ? curtain->GetFloat("speed") : 1;
    // Callers divide by this, so a missing curtain or a speed of zero or less counts as 1.
    return speed > 0 ? speed : 1;
}

void CSpawn::Curtain(std::string_view trigger, float speed) {
    if (auto* curtain = BlackScreen.Get()) {
        curtain->SetFloat("speed", speed);
        curtain->SetTrigger(trigger);
    }
}

void CSpawn::ToggleSlots(bool day) {
    if (auto* map = CMapManager::MapManager)
        map->ToggleNightAndDay(day);
    for (auto& slot : activeSlots)
        if (auto* s = slot.Get())
            s->ToggleDay(day);
}

void CSpawn::DayToNight() {
    ToggleSlots(false);
}

void CSpawn::NightToDay() {
    ToggleSlots(true);
}

// Keeps an accused already chosen; otherwise turns the manager's server id into an index and takes
// the player seated there. On failure susPlayer is cleared, so the next call asks the manager
// again.
Player* CSpawn::Accused(std::string_view mode) {
    auto* gm = CGameManager::GameManager;
    if (!susPlayer && gm) {
        susID = gm->GetClientID(gm->susID);
        susPlayer = Seated(susID);
    }
    if (!susPlayer || !susPlayer->slot.Get()) {
        susPlayer = nullptr;
        engine::Log::Warning("CSpawn: " + std::string(mode) + " without a seated accused; nothing shown");
        return nullptr;
    }
    return susPlayer;
}

engine::Routine CSpawn::Day() {
    CopyFlags();
    if (auto* chat = CChatManager::ChatManager) {
        const auto living =
            std::count_if(players.begin(), players.end(), [](const Player& p) { return p.isAlive; });
        // Whole-number division: 14 living players give 2 seconds, and fewer than 5 give 0.
        chat->chatCoolDownTime = static_cast<float>(living / kPerSecondOfCoolDown);
    }
    Curtain("blackin", kDaySpeed);
    // At half speed the clip lasts twice its length: a 2 s blackin waits 4 + 1 = 5 s, so the
    // village changes to day once the curtain is closed.
    co_await Wait(an_blackin / kDaySpeed + kDayAfterCurtain);
    NightToDay();
    if (auto* day = anm_Day.Get())
        day->SetTrigger("def");
    Curtain("blackout", kDaySpeed);
    // The dead take part only while their death is being reported.
    for (auto& player : players)
        if (auto* slot = player.slot.Get(); slot && (player.isAlive || player.isOnDeathReport)) {
            slot->FaceOutside();
            player.ChangePlayerPhase(PlayerPhase::Day);
        }
}

engine::Routine CSpawn::Night() {
    CopyFlags();
    Curtain("blackin", kDaySpeed);
    // This wait and the one for an_goodMorning add up to the blackin. With a 2 s blackin and a 1 s
    // goodMorning, players turn home after 3 s and the curtain is closed at 4 s.
    co_await Wait(an_blackin / kDaySpeed - an_goodMorning);
    Camera(true);
    for (auto& player : players)
        if (auto* slot = player.slot.Get(); slot && player.isAlive) {
            slot->FaceHome();
            player.ChangePlayerPhase(PlayerPhase::Night);
        }
    co_await Wait(an_goodMorning);
    if (auto* day = anm_Day.Get())
        day->SetTrigger("def");
    // Leaves a frame between the two triggers, so "def" can be taken up before "defnight" is set.
    co_await engine::NextFrame{};
    if (auto* day = anm_Day.Get())
        day->SetTrigger("defnight");
    DayToNight();
    co_await Wait(kNightSettle);
    Curtain("blackout", kDaySpeed);
}

engine::Routine CSpawn::Judge() {
    // Resolved afresh: a judgement names its own accused.
    susPlayer = nullptr;
    if (!Accused("JUDGE"))
        co_return;
    Camera(false);
    // The index outlives the waits below; susPlayer may not, as Spawn3 clears it.
    const int32_t accused = susID;
    const bool ownEntrance = std::find(kOwnEntranceCharacters.begin(), kOwnEntranceCharacters.end(),
                                       susPlayer->charID) != kOwnEntranceCharacters.end();
    if (ownEntrance) {
        if (auto* entrance = an_spongeBob.Get())
            entrance->SetTrigger(engine::Random::Range(1, 3) == 1 ? "1" : "2");
        co_await Wait(kOwnEntranceSeconds);
        if (auto* entrance = an_spongeBob.Get())
            entrance->SetTrigger("0");
    } else {
        Curtain("blackin", kJudgeSpeed);
        co_await Wait(an_blackin / kJudgeSpeed);
        Curtain("blackout", kJudgeSpeed);
    }
    if (Player* p = Seated(accused))
        p->ChangePlayerPhase(PlayerPhase::Defence);
    co_await Wait(an_comeToJudge);
    if (PlayerSlot* slot = SlotOf(accused))
        slot->FaceTheCamera();
}

engine::Routine CSpawn::Unjudge() {
    if (!Accused("UNJUDGE"))
        co_return;
    const int32_t accused = susID;
    // Accused has just found this slot and nothing has waited since; after the waits below the
    // lookup is repeated and tested.
    SlotOf(accused)->FaceHome();
    Camera(true);
    // Takes over the speed the curtain already has, so the timing follows the transition that last
    // set it.
    Curtain("blackin", CurtainSpeed());
    co_await Wait(an_blackin / CurtainSpeed() - an_comeToJudge);
    if (Player* p = Seated(accused))
        p->ChangePlayerPhase(PlayerPhase::Defence);
    co_await Wait(an_comeToJudge);
    if (PlayerSlot* slot = SlotOf(accused))
        slot->FaceOutside();
    Curtain("blackout", CurtainSpeed());
}

engine::Routine CSpawn::LastWord() {
    if (!Accused("LASTWORD"))
        co_return;
    const int32_t accused = susID;
    Curtain("blackin", kJudgeSpeed);
    // Not divided by the speed, which works because kJudgeSpeed is 1; another value would need the
    // division Judge has.
    co_await Wait(an_blackin);
    Player* p = Seated(accused);
    if (!p)
        co_return;
    p->ChangePlayerPhase(PlayerPhase::Lastwords);
    // Trigger names start with the animation id: 7 gives "7_lw", and "7_exe" in Exe.
    if (auto* day = anm_Day.Get())
        day->SetTrigger(std::to_string(p->animID) + "_lw");
    Curtain("blackout", kJudgeSpeed);
}

engine::Routine CSpawn::Exe() {
    // There is no wait in this routine, so the pointer can be used throughout.
    Player* p = Accused("EXE");
    if (!p)
        co_return;
    if (p->animID == kTurnedBackAnimation)
        p->slot.Get()->PoshtTheCamera();
    p->ChangePlayerPhase(PlayerPhase::Exe);
    if (auto* day = anm_Day.Get())
        day->SetTrigger(std::to_string(p->animID) + "_exe");
}

// Takes an index into `players`. A negative or too large one, or a player without a live slot,
// gives nullptr, so callers need one test for all three.
Player* CSpawn::Seated(int32_t client) {
    if (client < 0 || static_cast<size_t>(client) >= players.size())
        return nullptr;
    Player& p = players[static_cast<size_t>(client)];
    return p.slot.Get() ? &p : nullptr;
}

PlayerSlot* CSpawn::SlotOf(int32_t client) {
    Player* p = Seated(client);
    return p ? p->slot.Get() : nullptr;
}

} // namespace morvik::game
