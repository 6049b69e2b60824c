#include "game/CUIHandler.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "game/CGameManager.h"
#include "game/MatchSingleton.h"

namespace morvik::game {

using engine::Routine;
using engine::WaitSeconds;

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    auto* o = object.Get();
    return o && o->activeSelf();
}

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (auto* t = text.Get())
        t->SetText(std::move(value));
}

// The panels' openings and closings: the trigger on the panel's animator and whether the panel shows.
enum class Show { Leave, On, Off };
struct PanelCue {
    std::string_view name;
    engine::Handle<engine::Animator> CUIHandler::*animator;
    std::string_view trigger;
    engine::Handle<engine::GameObject> CUIHandler::*object;
    Show show;
};
constexpr std::array<PanelCue, 5> kPanelCues = {{
    {"SETNAME_COME", &CUIHandler::an_SetName, "setnamein", &CUIHandler::obj_SetName, Show::On},
    {"SETNAME_GO", &CUIHandler::an_SetName, "setnameout", &CUIHandler::obj_SetName, Show::Off},
    {"ROLLLE_COME", &CUIHandler::an_RoleReveal, "yorolein", &CUIHandler::obj_RoleReveal, Show::On},
    {"ROLLLE_GO", &CUIHandler::an_RoleReveal, "yoroleout", &CUIHandler::obj_RoleReveal, Show::Leave},
    {"CLOUD_GO", &CUIHandler::an_Cloud, "cloudgo", &CUIHandler::obj_RoleReveal, Show::Off},
}};

// The tip panel's texts by tip number.
constexpr std::array<std::string_view, 9> kTips = {
    "به بازی خوش آمدید! در روز با بقیه گفت و گو کنید و مافیا را پیدا کنید.",
    "در شب، اگر نقش شما توانایی دارد، روی یک بازیکن بزنید.",
    "در رای گیری، به کسی که مشکوک هستید رای دهید.",
    "متهم در دفاع از خودش حرف می زند؛ سپس قضاوت می کنید.",
    "در قضاوت، بیگناه یا گناهکار را انتخاب کنید.",
    "شما بازجو هستید: در روز یک بازیکن را برای شب زندانی کنید.",
    "وصیت نامه خود را بنویسید تا پس از مرگ خوانده شود.",
    "شما می توانید در شب یک بازیکن را بکشید؛ هدف خود را با دقت انتخاب کنید.",
    "شما عضو مافیا هستید: با هم تیمی های خود هماهنگ شوید.",
};

} // namespace

std::string_view CUIHandler::PhaseTitle(int32_t phase) {
    if (phase < 0 || phase >= static_cast<int32_t>(phaseTitles.size()))
        return {};
    return phaseTitles[static_cast<size_t>(phase)];
}

void CUIHandler::Awake() {
    ClaimMatchSingleton(this, UIHandler, "CUIHandler");
}

void CUIHandler::OnDestroy() {
    ReleaseMatchSingleton(this, UIHandler);
}

void CUIHandler::LateUpdate() {
    SetShown(obj_StartingView, obj_Starting);
}

void CUIHandler::ShowTime(int32_t seconds) {
    SetText(theTime, std::to_string(seconds));
    SetText(theTime_chat, std::to_string(seconds));
}

void CUIHandler::HandleCountDown(int32_t phase, int32_t duration) {
    const std::string title(PhaseTitle(phase));
    SetText(thePhase, title);
    SetText(thePhase_chat, title);
    ShowTime(duration);
    StartRoutine(CountDown(phase, duration, ++m_countDownGeneration));
}

Routine CUIHandler::CountDown(int32_t phase, int32_t duration, uint64_t generation) {
    const auto current = [&] { return GPhase == phase && generation == m_countDownGeneration; };
    for (int32_t left = duration; left > 0 && current();) {
        co_await WaitSeconds{1};
        // A newer phase or count-down owns the labels now.
        if (!current())
            break;
        ShowTime(--left);
    }
}

void CUIHandler::SNCT(int32_t duration) {
    SetText(txt_SNCT, std::to_string(duration));
    StartRoutine(NameCountDown(duration, ++m_nameCountDownGeneration));
}

Routine CUIHandler::NameCountDown(int32_t duration, uint64_t generation) {
    for (int32_t left = duration; left > 0 && generation == m_nameCountDownGeneration;) {
        co_await WaitSeconds{1};
        if (generation != m_nameCountDownGeneration)
            break;
        SetText(txt_SNCT, std::to_string(--left));
    }
}

std::string CUIHandler::ShownTitle() const {
    auto* t = thePhase.Get();
    return t ? t->text() : std::string();
}

std::string CUIHandler::ShownTime() const {
    auto* t = theTime.Get();
    return t ? t->text() : std::string();
}

void CUIHandler::SomeAnimationShit(std::string_view name) {
    for (const auto& cue : kPanelCues) {
        if (cue.name != name)
            continue;
        if (name == "SETNAME_COME" && engine::Prefs::HasKey("lastSurname"))
            if (auto* input = inp_name.Get())
                input->SetText(engine::Prefs::GetString("lastSurname"));
        if (!cue.trigger.empty())
            if (auto* animator = (this->*cue.animator).Get())
                animator->SetTrigger(cue.trigger);
        if (cue.show != Show::Leave)
            SetShown(this->*cue.object, cue.show == Show::On);
    }
}

void CUIHandler::OpenTutorial(int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(kTips.size()))
        return;
    shownTip = n;
    SetText(txt_tuts, std::string(kTips[static_cast<size_t>(n)]));
    // One of the two presenters, as the tip panel picks it.
    tipPresenter = engine::Random::Range(0, 2);
    SetShown(obj_tuts, true);
    if (auto* animator = anm_tuts.Get())
        animator->SetTrigger("tutcome");
    ++num_tuts;
}

void CUIHandler::CloseTutorial() {
    if (auto* animator = anm_tuts.Get())
        animator->SetTrigger("tutgo");
    SetShown(obj_tuts, false);
}

void CUIHandler::ToggleMusic() {
    isMusicOn = !isMusicOn;
    if (auto* gm = CGameManager::GameManager)
        if (auto* music = gm->MusicPlayer.Get())
            music->SetMute(!isMusicOn);
}

void CUIHandler::ResetNightTarget() {
    if (auto* animator = an_nightTarget.Get())
        animator->SetTrigger("0");
}

void CUIHandler::ResetNightTarget2() {
    if (auto* animator = an_nightTarget2.Get())
        animator->SetTrigger("0");
}

void CUIHandler::DeactivateAllChecks() {
    for (auto& on : checkOn)
        on = 0;
    isPossibleTarget.fill(false);
}

void CUIHandler::DeactivateAllVotes() {
    voteCounts.clear();
}

void CUIHandler::HandleChecks(std::string_view mode) {
    Call("HandleChecks(" + std::string(mode) + ")");
}

void CUIHandler::HandleBillboard(std::string_view mode) {
    if (mode == "JUDGE") {
        SetShown(obj_Billboard, true);
        SetShown(judgeObjects, true);
    }
    Call("HandleBillboard(" + std::string(mode) + ")");
}

void CUIHandler::ResetJailChecks() {
    isJailCheckShown = true;
    Call("ResetJailChecks");
}

void CUIHandler::HideJailChecks() {
    isJailCheckShown = false;
    for (auto& on : jailCheckOn)
        on = 0;
}

void CUIHandler::EndOfTwoTargetNight() {
    isTwoTargetNight = false;
    isPossibleTarget2.fill(false);
}

void CUIHandler::setupNames(const std::array<int32_t, kMaxPlayers>& ids,
                            const std::array<std::string, kMaxPlayers>& names) {
    rowIds = ids;
    rowNames = names;
    areNamesShown = true;
}

void CUIHandler::ShowTheFuckingNames(int32_t close) {
    areNamesShown = close != 1;
}

void CUIHandler::CloseEm() {
    CloseTutorial();
    Call("CloseEm");
}

void CUIHandler::Judge(int32_t vote) {
    Call("Judge(" + std::to_string(vote) + ")");
}

void CUIHandler::ShowStartOverlays(bool shown) {
    SetShown(CTT_showDead, shown);
    SetShown(ctt_log, shown);
}

void CUIHandler::HideDeadOverlay() {
    if (IsShown(CTT_showDead))
        SetShown(CTT_showDead, false);
}

void CUIHandler::HideLog() {
    SetShown(ctt_log, false);
}

} // namespace morvik::game
