#pragma once
// CSpawn: seats the match's players in the village's sixteen house slots, builds each one's figure,
// house and tomb from the item catalogue's sprite tables, and plays the village's transitions ("DAY",
// "NIGHT", "JUDGE", "UNJUDGE", "LASTWORD", "EXE") that the phase machine and the game link start,
// timed by the curtain's and the figures' clip lengths. Draws come from engine::Random. Main thread only.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/MatchSeats.h"
#include "game/Player.h"
#include "game/PlayerSlot.h"
#include "game/VillageSprites.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::game {

class CSpawn final : public engine::Component {
public:
    static inline CSpawn* CSPAWN = nullptr;
    static constexpr size_t kSlots = 16;
    // Characters that come to the stand by their own entrance, without the curtain.
    static constexpr std::array<int32_t, 2> kOwnEntranceCharacters = {48, 50};
    static constexpr int32_t kTurnedBackAnimation = 5;
    static constexpr float kOwnEntranceSeconds = 2.5f;

    std::array<engine::Handle<PlayerSlot>, kSlots> playerSlots;
    std::vector<Player> players;
    std::vector<engine::Handle<PlayerSlot>> activeSlots;

    std::array<int32_t, kMaxPlayers> char_id{};
    std::array<int32_t, kMaxPlayers> house_id{};
    std::array<int32_t, kMaxPlayers> animID{};
    std::array<int32_t, kMaxPlayers> tomb_id{};

    engine::Handle<engine::Animator> BlackScreen;
    engine::Handle<engine::Animator> anm_Day;
    engine::Handle<engine::Animator> an_spongeBob;
    // Lengths in seconds of the clips that time the transitions.
    float an_blackin = 0.6f;
    float an_comeToJudge = 1.5f;
    float an_goodMorning = 1.0f;

    int32_t susID = -1;
    Player* susPlayer = nullptr;
    VillageSprites sprites;

    void Spawn3(int32_t count);
    // Starts the transition's routine; an unknown mode does nothing.
    void BlackOut(std::string mode);
    // The mode of the last transition started, and how many have started in this scene.
    const std::string& LastTransition() const { return m_lastTransition; }
    int32_t TransitionsStarted() const { return m_transitionsStarted; }
    void DayToNight();
    void NightToDay();
    void CorrectAnimationIDs();
    // The seated player with that server id; nullptr when none sits.
    Player* GetPlayerByID(int32_t serverID);
    // Every seat's and every seated player's animation id (map 7 holds every figure still).
    void SetEveryAnimationID(int32_t id);

    // The transitions, each a routine the phase machine may also await.
    engine::Routine Day();
    engine::Routine Night();
    engine::Routine Judge();
    engine::Routine Unjudge();
    engine::Routine LastWord();
    engine::Routine Exe();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CopyFlags();
    void Curtain(std::string_view trigger, float speed);
    float CurtainSpeed() const;
    // The accused, from the last judgement or the game manager's suspect; nullptr (logged) when none sits.
    Player* Accused(std::string_view mode);
    void ToggleSlots(bool day);
    // The player at a client index while seated; nullptr otherwise.
    Player* Seated(int32_t client);
    PlayerSlot* SlotOf(int32_t client);

    std::string m_lastTransition;
    int32_t m_transitionsStarted = 0;
};

} // namespace morvik::game
