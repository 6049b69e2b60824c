/*
 * Collects a match's end figures through separate setters and shows them with animated counters.
 * SetBonus and SetStats store their halves in m_results and call Draw, which returns early until
 * the record is ready. The first draw also starts LevelAnimation, which waits on the tap count
 * that Tap raises. SetBooster can force a later draw, which rewrites the figures and restarts the
 * trophy counter but leaves the level counter alone.
 */
#include "game/CTheEndHandler.h"

#include "engine/Time.h"
#include "game/MatchSingleton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace morvik::game {

using engine::NextFrame;
using engine::Time;
using engine::WaitSeconds;
using engine::WaitUntil;

namespace {

constexpr const char* kShowTrigger = "1";
// The trigger of the first and of the second tap; later taps only count.
constexpr std::array<const char*, 2> kTapTriggers = {"2", "3"};
constexpr const char* kBoostedFlag = "isBoosted";
constexpr float kLevelSeconds = 0.8f;
constexpr float kEarnedSeconds = 0.5f;
constexpr int kCupsPauseFrames = 20;
constexpr int kCupsFrames = 110;

void Write(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (auto* l = label.Get())
        l->SetText(text);
}

void Fill(const engine::Handle<engine::ui::Image>& image, float amount) {
    if (auto* i = image.Get())
        i->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

// The counter's pace is in frames; a frame of no length counts as one at 60 a second.
float FrameTime() {
    // Without the fallback a zero delta would give CupsAnimation a duration of zero and skip its
    // count; with it, 110 frames last about 1.83 s.
    const float dt = Time::deltaTime();
    return dt > 0 ? dt : 1.0f / 60;
}

} // namespace

void CTheEndHandler::Awake() {
    ClaimMatchSingleton(this, instance, "CTheEndHandler");
}

void CTheEndHandler::OnDestroy() {
    ReleaseMatchSingleton(this, instance);
}

void CTheEndHandler::SetWinner(const WinnerLook& look) {
    if (auto* label = winner.Get()) {
        label->SetRichText(false); // a server's text, never markup
        label->SetText(look.panelText);
        label->SetColor(look.colour);
    }
}

void CTheEndHandler::SetBonus(EndBonus bonus) {
    m_results.bonus = std::move(bonus);
    m_results.hasBonus = true;
    Draw();
}

void CTheEndHandler::SetStats(EndStats stats) {
    m_results.stats = std::move(stats);
    m_results.hasStats = true;
    Draw();
}

void CTheEndHandler::SetBooster(float multiplier) {
    // A NaN or infinite multiplier is replaced by 1 before it reaches the stored results.
    currentBooster = std::isfinite(multiplier) ? multiplier : 1;
    m_results.booster = currentBooster;
    if (m_shown) {
        // The figures already drawn were of the old multiplier.
        m_shown = false;
        Draw();
    }
}

void CTheEndHandler::Tap() {
    // The count is tested before it is raised, so tap 0 sends "2", tap 1 sends "3", and a third
    // tap sends nothing.
    if (tap < static_cast<int32_t>(kTapTriggers.size()))
        if (auto* a = animator.Get())
            a->SetTrigger(kTapTriggers[static_cast<size_t>(tap)]);
    ++tap;
}

void CTheEndHandler::Draw() {
    if (!m_results.Ready() || m_shown)
        return;
    // Taken from m_levelStarted because SetBooster clears m_shown; otherwise a redraw would replay
    // the opening trigger and start a second level counter.
    const bool first = !m_levelStarted;
    m_shown = true;
    const EndFigures figures = FiguresOf(m_results);
    if (auto* p = panel.Get())
        p->SetActive(true);
    if (first)
        if (auto* a = animator.Get())
            a->SetTrigger(kShowTrigger);
    Write(cupsEarned, figures.cupsEarned);
    Write(coinsEarned, figures.coinsEarned);
    Write(energyEarned, figures.energyEarned);
    Write(roleScore, figures.roleScore);
    if (onFigures)
        onFigures(figures);
    if (first) {
        m_levelStarted = true;
        const int64_t earned = FigureOf(m_results.bonus.trophies);
        StartRoutine(LevelAnimation(FigureOf(m_results.stats.xp), FigureOf(m_results.stats.totalXp),
                                    FigureOf(m_results.stats.level), earned));
    }
    // A counter still running from an earlier draw would keep overwriting cupsEarned, so it is
    // stopped even when the new figures are not boosted.
    StopRoutine(m_cups);
    if (auto* b = boostAnimation.Get())
        b->SetBool(kBoostedFlag, figures.boosted);
    if (figures.boosted) {
        Write(boosterText, figures.boosterText);
        m_cups = StartRoutine(
            CupsAnimation(figures, FigureOf(m_results.bonus.trophies), FigureOf(figures.eTrophy)));
    }
}

engine::Routine CTheEndHandler::LevelAnimation(int64_t experience, int64_t levelTotal, int64_t levelNumber,
                                               int64_t earned) {
    co_await WaitUntil{[this] { return tap >= 1; }};
    const LevelFill fill = LevelFillOf(experience, levelTotal, earned);
    for (float t = 0; t < kLevelSeconds; t += Time::deltaTime()) {
        const float s = SmoothStep(t / kLevelSeconds);
        Fill(xpBar, s * fill.before);
        // The number climbs from zero: for level 12, an s of 0.5 shows 6.
        Write(level, std::to_string(static_cast<int64_t>(std::floor(static_cast<double>(levelNumber) * s))));
        co_await NextFrame{};
    }
    // The loop ends once t reaches the full length, so its last pass may fall short; the exact
    // level and bar value are written here.
    Write(level, std::to_string(levelNumber));
    Fill(xpBar, fill.beforeEnd);
    for (float t = 0; t < kEarnedSeconds; t += Time::deltaTime()) {
        Fill(xpBarEarned,
             fill.earnedFrom + (fill.earnedTo - fill.earnedFrom) * SmoothStep(t / kEarnedSeconds));
        co_await NextFrame{};
    }
    Fill(xpBarEarned, fill.earnedTo);
}

engine::Routine CTheEndHandler::CupsAnimation(EndFigures figures, int64_t from, int64_t to) {
    Write(cupsEarned, figures.cupsEarned);
    co_await WaitSeconds{kCupsPauseFrames * FrameTime()};
    // The length is fixed from the current frame time, so a later change of frame rate does not
    // alter it.
    const float duration = kCupsFrames * FrameTime();
    for (float t = 0; t < duration; t += Time::deltaTime()) {
        const double value = static_cast<double>(from) +
                             (static_cast<double>(to) - static_cast<double>(from)) * SmoothStep(t / duration);
        // The cast drops the fraction: going from 20 to 40, a step of 0.52 gives 30.4 and shows
        // 30.
        Write(cupsEarned, SignedFigure(static_cast<int64_t>(value)));
        co_await NextFrame{};
    }
    Write(cupsEarned, figures.cupsFinal);
}

} // namespace morvik::game
