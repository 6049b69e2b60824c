/*
 * Counts a label down once a second through a routine. Begin sets the time and starts Run if the
 * component is enabled; otherwise OnEnable starts it later. isActive says a count is pending,
 * while m_run says a routine is running it, so hiding the card pauses the count and showing it
 * resumes from remainingTime.
 */
#include "menu/CountDown.h"

#include <array>

namespace morvik::menu {

namespace {

struct Unit {
    int64_t below; // spans shorter than this use the unit
    int64_t size;
    int64_t of; // the count within the next unit, as a time of day
    std::string_view name;
};
constexpr std::array kUnits = {
    Unit{60, 1, 60, " ثانیه "},
    Unit{3600, 60, 60, " دقیقه "},
    Unit{86400, 3600, 24, " ساعت "},
    Unit{INT64_MAX, 86400, INT64_MAX, " روز "},
};

} // namespace

std::string CountDown::HMS(int64_t secs, int32_t state) {
    secs = std::max<int64_t>(secs, 0);
    std::string text;
    // Takes the first unit whose limit exceeds the span, so the order of kUnits matters. 59 gives
    // 59 seconds, 90 gives 90 / 60 = 1 minute, and 200000 gives 2 days; the remainder is dropped.
    for (const Unit& unit : kUnits)
        if (secs < unit.below) {
            text = std::to_string(secs / unit.size % unit.of) + std::string(unit.name);
            break;
        }
    if (state == 1)
        text += kToEnd;
    else if (state == 2)
        text += kToStart;
    return text;
}

void CountDown::Begin(engine::ui::Text& label, int64_t seconds, int32_t modeState) {
    // A routine left running would lower remainingTime too, making the count go twice as fast.
    Stop();
    text = engine::Handle<engine::ui::Text>(label);
    remainingTime = seconds;
    state = modeState;
    isFinished = false;
    isActive = true;
    label.gameObject().SetActive(true);
    label.SetText(HMS(remainingTime, state));
    if (isActiveAndEnabled())
        m_run = StartRoutine(Run());
}

void CountDown::OnEnable() {
    // A card made or shown while its screen was closed counts from when it shows.
    if (isActive && !m_run)
        m_run = StartRoutine(Run());
}

void CountDown::OnDisable() {
    // isActive stays true, which is what lets OnEnable resume.
    m_run = {};
}

void CountDown::Stop() {
    StopRoutine(std::exchange(m_run, {}));
    isActive = false;
}

engine::Routine CountDown::Run() {
    if (auto* label = text.Get())
        label->gameObject().SetActive(true);
    // Waits before lowering, so 3 shows 3, 2 and 1 for a second each.
    while (remainingTime > 0) {
        if (auto* label = text.Get())
            label->SetText(HMS(remainingTime, state));
        co_await engine::WaitSeconds{1};
        --remainingTime;
    }
    if (auto* label = text.Get()) {
        label->SetText("");
        label->gameObject().SetActive(false);
    }
    isFinished = true;
    isActive = false;
    m_run = {};
}

} // namespace morvik::menu
