#pragma once
// CGameManager: the match's own state: the seats, this player's id, role and life, the accused, the
// current and previous phase. Each phase announcement runs HandlePhase, which plays the phase's music,
// opens and closes the screen's panels, starts the village's transitions and resets the marks. It also
// plays the effect cues (blood, heal, jail, curse, jester, glitch and poison filters, drawn as overlays),
// gives the first-time tips and chooses the match's advert network.

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "game/MatchMusic.h"
#include "game/MatchSeats.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::game {

inline constexpr int32_t kPhaseJudgementResult = 71;

class CGameManager final : public engine::Component {
public:
    static inline CGameManager* GameManager = nullptr;

    // ---- Seats, by client index ----
    std::array<int32_t, kMaxPlayers> id{};
    std::array<std::string, kMaxPlayers> names;
    std::array<bool, kMaxPlayers> isAlive{};
    std::array<bool, kMaxPlayers> isDeathReporting{};
    std::array<int32_t, kMaxPlayers> roles{};
    int32_t seated = 0;

    int32_t myID = 0;
    int32_t myRole = 0;
    bool amIAlive = true;
    int32_t susID = -1;

    // ---- Phases ----
    int32_t currentPhase = 0;
    int32_t previousPhase = 0;
    int32_t currentPhaseDuration = 0;
    int32_t changingTime = 0;
    int32_t newPhase = 0;
    bool isStarted = false;
    bool isJailed = false;

    // ---- First-time tips: true until the settings say seen ----
    bool isGameVirgin = true;
    bool isJailorVirgin = true;
    bool isNightVirgin = true;
    bool isKillerVirgin = true;
    bool isMafVirgin = true;

    // ---- Camera filters, drawn as overlays while on ----
    bool Drunk2Fx = false;
    bool Glitch = false;
    bool Glitch2Fx = false;
    bool fx_blood = false;
    // The blood filter's four intensities, largest break to smallest; 0 unset.
    std::array<int32_t, 4> bloodIntensity{};

    // ---- Music ----
    float nightMusicLength = 0;
    engine::Handle<engine::AudioSource> MusicPlayer;
    engine::Handle<engine::AudioSource> FxPlayer;
    std::vector<std::unique_ptr<engine::AudioClip>> Musics;

    // ---- Adverts: the network this match's adverts go to (a stand-in front records it) ----
    bool adInitializedOnce = false;
    std::optional<int32_t> adNetwork;
    bool isTapsellInitialised = false;
    // How often the choice was asked for, kept by the stand-in front.
    int32_t adServiceRequests = 0;

    // ---- Screen objects ----
    engine::Handle<engine::Animator> billboard;
    engine::Handle<engine::Animator> an_jails;
    engine::Handle<engine::Animator> an_camera;
    engine::Handle<engine::GameObject> obj_jails;
    engine::Handle<engine::GameObject> judgeObjects;
    engine::Handle<engine::GameObject> judgeStats;
    engine::Handle<engine::ui::Text> Innos;
    engine::Handle<engine::ui::Text> Guilts;
    engine::Handle<engine::ui::Text> judgeRes;
    engine::Handle<engine::GameObject> obj_glitch;
    engine::Handle<engine::GameObject> obj_glitch2;
    engine::Handle<engine::GameObject> obj_blood;
    engine::Handle<engine::GameObject> obj_drunk;

    // The client index of a player id; -1 when no seat holds it.
    int32_t GetClientID(int32_t playerId) const;
    // The player id at a client index; -1 outside the seats.
    int32_t GetServerID(int32_t index) const;
    // The accused's name; empty when no seat holds the accused.
    std::string AccusedName() const;

    // mode false: the phase is changing; true: it has begun.
    void HandlePhase(int32_t phase, bool mode);
    void startSomeShit(int32_t phase);
    void InitialzieAdService();

    void PlayFx(std::string_view name);
    void ShowBlood(int32_t channel);
    void Jail(int32_t i);
    void Glitch2(int32_t on) { Glitch = on != 0; }
    void Poison(int32_t on) { Drunk2Fx = on != 0; }

    void PlayMusic(MatchClip clip, bool loop = false);
    void StopMusic();
    // Waits `delay` seconds of game time, then plays the clip; a newer phase cancels it.
    void StartMusicWithDelay(MatchClip clip, float delay);
    bool IsMusicStartPending() const { return bool(m_delayedMusic); }
    engine::AudioClip* Clip(MatchClip clip) const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct PhaseRow;
    static const PhaseRow* FindPhaseRow(int32_t phase);

    engine::Routine PhaseRun(int32_t phase, bool mode);
    engine::Routine DelayedMusic(MatchClip clip, float delay);

    engine::Routine NameChanging(int32_t previous);
    engine::Routine NameBegun(int32_t previous);
    engine::Routine RoleBegun(int32_t previous);
    engine::Routine TalkChanging(int32_t previous);
    engine::Routine TalkBegun(int32_t previous);
    engine::Routine NightChanging(int32_t previous);
    engine::Routine NightBegun(int32_t previous);
    engine::Routine VotingBegun(int32_t previous);
    engine::Routine DefenceChanging(int32_t previous);
    engine::Routine DefenceBegun(int32_t previous);
    engine::Routine JudgementBegun(int32_t previous);
    engine::Routine LastWordChanging(int32_t previous);
    engine::Routine EndChangingOrBegun(int32_t previous);
    engine::Routine DepartedChanging(int32_t previous);
    engine::Routine DepartedBegun(int32_t previous);
    engine::Routine ExecutionBegun(int32_t previous);
    engine::Routine JudgementResult(int32_t previous);

    void ResetNightMarker();
    void OpenBars();
    void ShowFirstTimeTips();

    engine::RoutineHandle m_delayedMusic{};
};

} // namespace morvik::game
