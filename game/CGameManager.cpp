/*
 * Turns phase announcements into music, blackouts, overlays and checks for the local player.
 * HandlePhase starts PhaseRun, which finds the phase in FindPhaseRow's table and awaits its
 * changing or begun step. The steps read the seats, role, life and accused id held here, so those
 * must be set before the announcement. They reach the chat, spawn and UI singletons through null
 * checks and do without the ones that are absent. Music and effects have one source each, made in
 * Awake, and the camera effects are flags that LateUpdate copies to objects.
 */
#include "game/CGameManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "game/CChatManager.h"
#include "game/CSpawn.h"
#include "game/CSponserHandler.h"
#include "game/CUIHandler.h"
#include "game/MatchSingleton.h"
#include "net/IpPort.h"

namespace morvik::game {

using engine::Routine;
using engine::WaitSeconds;

namespace {

constexpr int32_t kInterrogatorRole = 5;
constexpr int32_t kPhaseRoleReveal = 2;
constexpr int32_t kPhaseNight = 4;
constexpr int32_t kPhaseJudgement = 7;
constexpr int32_t kPhaseDeparted = 12;

CSpawn* Spawner() {
    return CSpawn::CSPAWN;
}

void BlackOut(std::string_view mode) {
    if (auto* spawn = Spawner())
        spawn->BlackOut(std::string(mode));
}

void ChatDown() {
    if (auto* chat = CChatManager::ChatManager)
        chat->ChatDown();
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

void SetShown(const engine::Handle<engine::ui::Text>& text, bool shown) {
    if (auto* t = text.Get())
        t->gameObject().SetActive(shown);
}

void Trigger(const engine::Handle<engine::Animator>& animator, std::string_view name) {
    if (auto* a = animator.Get())
        a->SetTrigger(name);
}

// The first-run flags the match reads: an integer setting of 0 means seen.
struct VirginFlag {
    std::string_view key;
    bool CGameManager::*flag;
};
constexpr std::array<VirginFlag, 5> kVirginFlags = {{
    {"game_vir", &CGameManager::isGameVirgin},
    {"jailor_vir", &CGameManager::isJailorVirgin},
    {"night_vir", &CGameManager::isNightVirgin},
    {"killer_vir", &CGameManager::isKillerVirgin},
    {"maf_vir", &CGameManager::isMafVirgin},
}};

// The talk phase's first-time tips, in the order they are tried; a later one replaces an earlier one.
struct TipRow {
    int32_t firstRole;
    int32_t lastRole;
    bool CGameManager::*flag;
    std::string_view key;
    int32_t tip;
};
constexpr int32_t kAnyRoleAbove = 1 << 30;
constexpr std::array<TipRow, 3> kTalkTips = {{
    {kInterrogatorRole, kInterrogatorRole, &CGameManager::isJailorVirgin, "jailor_vir", 5},
    {11, kAnyRoleAbove, &CGameManager::isKillerVirgin, "killer_vir", 7},
    {11, 17, &CGameManager::isMafVirgin, "maf_vir", 8},
}};

// The effect cues: the clip on the effect source, and what else each does.
struct FxRow {
    std::string_view name;
    MatchClip clip;
    bool stopsMusic;
    std::string_view cameraTrigger;
    bool closesBars;
};
constexpr std::array<FxRow, 5> kFx = {{
    {"heal", MatchClip::Heal, false, "", false},
    {"kill", MatchClip::Kill, false, "", false},
    {"jail", MatchClip::Jail, false, "", true},
    {"jester", MatchClip::Jester, true, "", false},
    {"ghost", MatchClip::Ghost, true, "curse", false},
}};

// The advert network of a match, by the start-up record's number.
struct AdRow {
    int32_t service;
    int32_t network;
    bool needsTapsell;
};
constexpr std::array<AdRow, 3> kAdNetworks = {{{1, 0, false}, {3, 3, false}, {4, 4, true}}};

constexpr std::string_view kVoting = "در حال رای گیری ...";
constexpr std::string_view kCondemned = "محکوم به مرگ شد.";
constexpr std::string_view kAcquitted = "تبرئه شد.";

} // namespace

// What a phase does when it is changing and when it has begun; null does nothing. Each step is given
// the phase that was current when its announcement came.
struct CGameManager::PhaseRow {
    int32_t phase;
    Routine (CGameManager::*changing)(int32_t previous);
    Routine (CGameManager::*begun)(int32_t previous);
};

const CGameManager::PhaseRow* CGameManager::FindPhaseRow(int32_t phase) {
    // The array size must follow the rows: too many fail to compile, while too few leave
    // zero-filled rows that match phase 0 with null steps.
    static const std::array<PhaseRow, 12> kRows = {{
        {1, &CGameManager::NameChanging, &CGameManager::NameBegun},
        {2, nullptr, &CGameManager::RoleBegun},
        {3, &CGameManager::TalkChanging, &CGameManager::TalkBegun},
        {4, &CGameManager::NightChanging, &CGameManager::NightBegun},
        {5, nullptr, &CGameManager::VotingBegun},
        {6, &CGameManager::DefenceChanging, &CGameManager::DefenceBegun},
        {7, nullptr, &CGameManager::JudgementBegun},
        {8, &CGameManager::LastWordChanging, nullptr},
        {9, &CGameManager::EndChangingOrBegun, &CGameManager::EndChangingOrBegun},
        {12, &CGameManager::DepartedChanging, &CGameManager::DepartedBegun},
        {13, nullptr, &CGameManager::ExecutionBegun},
        {kPhaseJudgementResult, &CGameManager::JudgementResult, nullptr},
    }};
    for (const auto& row : kRows)
        if (row.phase == phase)
            return &row;
    return nullptr;
}

// A manager that loses the claim stops here, without clips or sources; Start makes the same test
// before it uses them.
void CGameManager::Awake() {
    if (!ClaimMatchSingleton(this, GameManager, "CGameManager"))
        return;
    Musics = MakeMatchMusic();
    auto& music = gameObject().AddChild("MusicPlayer").AddComponent<engine::AudioSource>();
    music.SetPlayOnAwake(false);
    MusicPlayer = engine::Handle<engine::AudioSource>(music);
    auto& fx = gameObject().AddChild("FxPlayer").AddComponent<engine::AudioSource>();
    fx.SetPlayOnAwake(false);
    FxPlayer = engine::Handle<engine::AudioSource>(fx);
}

void CGameManager::Start() {
    if (GameManager != this)
        return;
    if (auto* night = Clip(MatchClip::Night))
        nightMusicLength = night->length();
    // A missing key leaves the flag at its starting value. Only a stored 0 clears it, and
    // ShowFirstTimeTips writes that 0 after showing a tip.
    for (const auto& row : kVirginFlags)
        if (engine::Prefs::HasKey(row.key) && engine::Prefs::GetInt(row.key, 1) == 0)
            this->*row.flag = false;
    auto* ui = CUIHandler::UIHandler;
    if (ui)
        ui->isGameVirgin = isGameVirgin;
    PlayMusic(MatchClip::Lobby, true);
    if (ui && engine::Prefs::GetString("st_music") != "on")
        ui->ToggleMusic();
    // The chat mutes the music while a voice message plays.
    if (auto* chat = CChatManager::ChatManager)
        chat->musicPlayer = MusicPlayer;
}

void CGameManager::OnDestroy() {
    ReleaseMatchSingleton(this, GameManager);
}

// Runs each frame, so code that wants an effect on or off sets the flag; switching the object
// directly would be undone at the next pass.
void CGameManager::LateUpdate() {
    SetShown(obj_glitch, Glitch);
    SetShown(obj_glitch2, Glitch2Fx);
    SetShown(obj_drunk, Drunk2Fx);
    SetShown(obj_blood, fx_blood);
}

// Scans the taken seats from 0, so the lowest seat wins if an id is repeated, and the second bound
// keeps a larger seated count inside the array. With ids 40, 52 and 61 seated, 52 gives 1 and 99
// gives -1.
int32_t CGameManager::GetClientID(int32_t playerId) const {
    for (int32_t i = 0; i < seated && i < static_cast<int32_t>(kMaxPlayers); ++i)
        if (id[static_cast<size_t>(i)] == playerId)
            return i;
    return -1;
}

int32_t CGameManager::GetServerID(int32_t index) const {
    if (index < 0 || index >= seated || index >= static_cast<int32_t>(kMaxPlayers))
        return -1;
    return id[static_cast<size_t>(index)];
}

std::string CGameManager::AccusedName() const {
    const int32_t c = GetClientID(susID);
    return c < 0 ? std::string() : names[static_cast<size_t>(c)];
}

// The enum value is the index into Musics, so that list must keep the order of MatchClip. An index
// past its end gives null, which Start tests before reading a length.
engine::AudioClip* CGameManager::Clip(MatchClip clip) const {
    const auto i = static_cast<size_t>(clip);
    return i < Musics.size() ? Musics[i].get() : nullptr;
}

// There is one music source, so a new clip replaces the one playing. A disabled source keeps its
// clip and loop setting.
void CGameManager::PlayMusic(MatchClip clip, bool loop) {
    auto* music = MusicPlayer.Get();
    if (!music || !music->isActiveAndEnabled())
        return;
    music->SetClip(Clip(clip));
    music->SetLoop(loop);
    music->Play();
}

void CGameManager::StopMusic() {
    if (auto* music = MusicPlayer.Get())
        music->Stop();
}

void CGameManager::StartMusicWithDelay(MatchClip clip, float delay) {
    m_delayedMusic = StartRoutine(DelayedMusic(clip, delay));
}

// A zero or negative delay skips the wait, which happens when the night is at least 5 seconds
// shorter than its clip.
Routine CGameManager::DelayedMusic(MatchClip clip, float delay) {
    if (delay > 0)
        co_await WaitSeconds{delay};
    m_delayedMusic = {};
    PlayMusic(clip);
}

// Takes both announcements of a phase: mode is false while it is changing and true once it has
// begun.
void CGameManager::HandlePhase(int32_t phase, bool mode) {
    // A night clip still waiting belongs to the night that has ended.
    if (m_delayedMusic) {
        StopRoutine(m_delayedMusic);
        m_delayedMusic = {};
    }
    StartRoutine(PhaseRun(phase, mode));
}

// Only a begun announcement moves currentPhase, so both steps of a phase can see the same previous
// one. Going from night to talk, HandlePhase(3, false) runs TalkChanging(4) with currentPhase
// still 4; HandlePhase(3, true) then sets 3 and runs TalkBegun(4).
Routine CGameManager::PhaseRun(int32_t phase, bool mode) {
    const int32_t previous = currentPhase;
    previousPhase = previous;
    if (mode) {
        if (auto* chat = CChatManager::ChatManager)
            chat->NewPhase();
        currentPhase = phase;
    }
    if (const auto* row = FindPhaseRow(phase)) {
        if (auto step = mode ? row->begun : row->changing)
            co_await (this->*step)(previous);
    }
    if (mode) {
        currentPhase = phase;
        co_await WaitSeconds{0};
    }
}

void CGameManager::ResetNightMarker() {
    if (auto* ui = CUIHandler::UIHandler)
        ui->ResetNightTarget();
}

// The flag is cleared along with the bars because the steps test isJailed first; left set, it
// would make a later step open them again.
void CGameManager::OpenBars() {
    isJailed = false;
    Jail(0);
}

Routine CGameManager::NameChanging(int32_t) {
    InitialzieAdService();
    co_return;
}

Routine CGameManager::NameBegun(int32_t) {
    if (engine::Prefs::GetString("st_music") == "on")
        if (auto* music = MusicPlayer.Get())
            music->SetMute(false);
    if (auto* sponsors = CSponserHandler::Sponser)
        sponsors->StopAd();
    if (auto* ui = CUIHandler::UIHandler) {
        ui->obj_Starting = false;
        ui->SomeAnimationShit("SETNAME_COME");
    }
    co_return;
}

Routine CGameManager::RoleBegun(int32_t) {
    if (auto* ui = CUIHandler::UIHandler)
        ui->SomeAnimationShit("SETNAME_GO");
    co_await WaitSeconds{0.5};
    // The UI is fetched anew because it may have gone during the wait.
    if (auto* ui = CUIHandler::UIHandler)
        ui->SomeAnimationShit("ROLLLE_COME");
}

// Clears what the last phase left on screen, then branches on it. After the role reveal the names
// are set up and the reveal panels sent away. After the departed phase the bars and the blackout
// are skipped, as DepartedChanging has opened the bars. Other phases get the DAY blackout, and
// night also takes the chat down.
Routine CGameManager::TalkChanging(int32_t previous) {
    if (auto* music = MusicPlayer.Get())
        music->SetLoop(false);
    auto* ui = CUIHandler::UIHandler;
    if (ui)
        ui->CloseEm();
    ResetNightMarker();
    StopMusic();
    if (ui) {
        ui->target = -1;
        ui->jtarget = -1;
        ui->DeactivateAllChecks();
        if (ui->isTwoTargetNight && previous != kPhaseDeparted)
            ui->EndOfTwoTargetNight();
    }
    if (previous == kPhaseRoleReveal) {
        // isStarted limits this to the first talk phase; startSomeShit sets it too, after setting
        // up the names itself.
        if (ui && !isStarted) {
            ui->ShowStartOverlays(false);
            isStarted = true;
            ui->setupNames(id, names);
        }
        if (ui)
            ui->SomeAnimationShit("ROLLLE_GO");
        co_await WaitSeconds{0.5};
        if (auto* later = CUIHandler::UIHandler)
            later->SomeAnimationShit("CLOUD_GO");
    }
    if (previous != kPhaseDeparted) {
        if (isJailed)
            OpenBars();
        if (previous != kPhaseRoleReveal) {
            BlackOut("DAY");
            if (previous == kPhaseNight)
                ChatDown();
        }
    }
}

Routine CGameManager::TalkBegun(int32_t previous) {
    if (auto* music = MusicPlayer.Get())
        music->SetLoop(false);
    auto* ui = CUIHandler::UIHandler;
    if (ui && myRole == kInterrogatorRole && amIAlive)
        ui->ResetJailChecks();
    if (previous != kPhaseRoleReveal) {
        PlayMusic(MatchClip::Day);
        if (ui && previous == kPhaseDeparted)
            ui->HideDeadOverlay();
    }
    ShowFirstTimeTips();
    co_return;
}

// Shows nothing while isGameVirgin is set. A role that matches several rows uses up each of them:
// role 12 with both flags set opens tip 7, then tip 8, and neither comes again.
void CGameManager::ShowFirstTimeTips() {
    auto* ui = CUIHandler::UIHandler;
    if (!ui || isGameVirgin)
        return;
    for (const auto& row : kTalkTips) {
        if (myRole < row.firstRole || myRole > row.lastRole || !(this->*row.flag))
            continue;
        ui->OpenTutorial(row.tip);
        this->*row.flag = false;
        engine::Prefs::SetInt(row.key, 0);
    }
}

Routine CGameManager::NightChanging(int32_t) {
    ResetNightMarker();
    ChatDown();
    auto* ui = CUIHandler::UIHandler;
    if (ui) {
        ui->ResetNightTarget2();
        if (myRole == kInterrogatorRole)
            ui->HideJailChecks();
        ui->isLynchShown = false;
        ui->DeactivateAllChecks();
        ui->DeactivateAllVotes();
    }
    // The effect source is stopped only if this effect is on, so that another cue can play to its
    // end.
    if (Glitch2Fx) {
        if (auto* fx = FxPlayer.Get())
            fx->Stop();
        Glitch2Fx = false;
    }
    Glitch = false;
    co_await WaitSeconds{0.8};
    BlackOut("NIGHT");
}

Routine CGameManager::NightBegun(int32_t previous) {
    // Times the clip to run 5 seconds past the phase: a 30 second night with a 20 second clip
    // waits 30 - 20 + 5 = 15 seconds, and the clip would end at 35. currentPhaseDuration must
    // already hold the length of the night.
    StartMusicWithDelay(MatchClip::Night, static_cast<float>(currentPhaseDuration) - nightMusicLength + 5);
    if (auto* ui = CUIHandler::UIHandler) {
        ui->target = -1;
        ui->HandleChecks("PHASE_NIGHT");
    }
    // JudgementResult sits in a changing slot, which leaves currentPhase alone, so a night that
    // follows it directly still arrives with 7.
    if (amIAlive && previous == kPhaseJudgement)
        Trigger(billboard, "billdown");
    co_return;
}

Routine CGameManager::VotingBegun(int32_t) {
    PlayMusic(MatchClip::Voting);
    if (auto* ui = CUIHandler::UIHandler; ui && amIAlive) {
        ui->HandleChecks("ALL_ON");
        ui->isLynchShown = true;
    }
    co_return;
}

Routine CGameManager::DefenceChanging(int32_t) {
    ResetNightMarker();
    co_return;
}

Routine CGameManager::DefenceBegun(int32_t) {
    ResetNightMarker();
    PlayMusic(MatchClip::Defence);
    ChatDown();
    if (auto* ui = CUIHandler::UIHandler) {
        ui->DeactivateAllChecks();
        ui->DeactivateAllVotes();
        ui->isLynchShown = false;
    }
    co_return;
}

Routine CGameManager::JudgementBegun(int32_t) {
    PlayMusic(MatchClip::Judgement);
    if (auto* ui = CUIHandler::UIHandler)
        ui->HandleBillboard("JUDGE");
    // The accused and the dead get the waiting text in place of the judgement objects, so susID
    // must be current by now.
    if (myID == susID || !amIAlive) {
        if (auto* text = judgeRes.Get())
            text->SetText(std::string(kVoting));
        SetShown(judgeRes, true);
        SetShown(judgeObjects, false);
    }
    co_return;
}

Routine CGameManager::LastWordChanging(int32_t) {
    ChatDown();
    SetShown(judgeRes, false);
    co_await WaitSeconds{1};
    BlackOut("LASTWORD");
}

Routine CGameManager::EndChangingOrBegun(int32_t) {
    StopMusic();
    PlayMusic(MatchClip::End);
    co_return;
}

Routine CGameManager::DepartedChanging(int32_t) {
    ResetNightMarker();
    auto* ui = CUIHandler::UIHandler;
    if (ui)
        ui->DeactivateAllChecks();
    // The bars are opened here because TalkChanging leaves them alone when it follows this phase.
    if (isJailed)
        OpenBars();
    if (ui)
        ui->CloseEm();
    co_return;
}

Routine CGameManager::DepartedBegun(int32_t) {
    auto* ui = CUIHandler::UIHandler;
    if (ui)
        ui->ShowTheFuckingNames(1);
    PlayMusic(MatchClip::End);
    ChatDown();
    if (ui)
        ui->canIDeadUp = true;
    co_return;
}

Routine CGameManager::ExecutionBegun(int32_t) {
    BlackOut("EXE");
    co_return;
}

// Shows the counts for 2 seconds and the verdict for 2 more, then sends the billboard down and
// hides the verdict 0.75 seconds later. Condemning needs a strict lead: 4 guilty to 3 condemns,
// while 3 to 3 reads as acquitted but without the blackout and clip, which need innocent ahead.
Routine CGameManager::JudgementResult(int32_t) {
    auto* ui = CUIHandler::UIHandler;
    // The counts as the game server sent them, not as a label shows them.
    const int32_t innocent = ui ? ui->innocentCount : 0;
    // Copied before the waits, so a later change of the counts cannot alter the verdict text. With
    // no UI both are 0, which is a tie.
    const int32_t guilty = ui ? ui->guiltyCount : 0;
    if (guilty < innocent) {
        BlackOut("UNJUDGE");
        PlayMusic(MatchClip::Acquittal);
    }
    if (ui)
        ui->Judge(-1);
    SetShown(judgeObjects, false);
    SetShown(judgeRes, false);
    SetShown(judgeStats, true);
    co_await WaitSeconds{2};
    SetShown(judgeStats, false);
    // The name is looked up after the first wait, so susID must still hold the accused 2 seconds
    // into this step.
    if (auto* text = judgeRes.Get())
        text->SetText(AccusedName() + "\n" + std::string(innocent < guilty ? kCondemned : kAcquitted));
    SetShown(judgeRes, true);
    co_await WaitSeconds{2};
    Trigger(billboard, "billdown");
    co_await WaitSeconds{0.75};
    SetShown(judgeRes, false);
}

// Puts the match in its started state without the role reveal; setting isStarted keeps
// TalkChanging from setting up the names again.
void CGameManager::startSomeShit(int32_t phase) {
    if (auto* ui = CUIHandler::UIHandler) {
        if (phase != kPhaseDeparted)
            ui->HideDeadOverlay();
        ui->HideLog();
        isStarted = true;
        ui->setupNames(id, names);
    } else {
        isStarted = true;
    }
}

// Chooses the network once. While the UI has isAded false the latch stays open, so a later call
// can still choose; with no UI the choice goes ahead. An unlisted service closes the latch and
// leaves adNetwork as it was.
void CGameManager::InitialzieAdService() {
    ++adServiceRequests;
    if (adInitializedOnce)
        return;
    auto* ui = CUIHandler::UIHandler;
    if (ui && !ui->isAded)
        return;
    adInitializedOnce = true;
    for (const auto& row : kAdNetworks) {
        if (row.service != net::IpPort::adService)
            continue;
        if (row.needsTapsell)
            isTapsellInitialised = true;
        adNetwork = row.network;
        engine::Log::Info("Match: adverts go to network " + std::to_string(row.network));
    }
}

// An unknown name does nothing. The camera trigger, music stop and bars do not depend on the
// effect source: with it disabled, "ghost" still triggers "curse" and stops the music.
void CGameManager::PlayFx(std::string_view name) {
    for (const auto& row : kFx) {
        if (row.name != name)
            continue;
        if (!row.cameraTrigger.empty())
            Trigger(an_camera, row.cameraTrigger);
        if (auto* fx = FxPlayer.Get(); fx && fx->isActiveAndEnabled()) {
            fx->SetClip(Clip(row.clip));
            fx->SetLoop(false);
            fx->Play();
        }
        if (row.stopsMusic)
            StopMusic();
        if (row.closesBars)
            Jail(1);
    }
}

// Channels count from 1, so channel 1 fills bloodIntensity[0]. One outside the range still shows
// the blood but leaves the intensities alone.
void CGameManager::ShowBlood(int32_t channel) {
    fx_blood = true;
    if (channel >= 1 && channel <= static_cast<int32_t>(bloodIntensity.size()))
        bloodIntensity[static_cast<size_t>(channel - 1)] = engine::Random::Range(5, 128);
}

// 1 closes and shows the bars, and another value opens and hides them. isJailed is not touched, so
// OpenBars clears it itself.
void CGameManager::Jail(int32_t i) {
    Trigger(an_jails, i == 1 ? "close" : "open");
    SetShown(obj_jails, i == 1);
}

} // namespace morvik::game
