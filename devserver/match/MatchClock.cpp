/*
 * Runs two independent one-shot timers whose lengths are scaled by the real duration of an
 * announced second. Both go through Arm, which numbers each wait; a completion runs its action
 * only if its number is still the current one.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/match/MatchClock.h"

#include <algorithm>

namespace morvik::devserver {

MatchClock::MatchClock(boost::asio::any_io_executor executor, std::chrono::milliseconds secondLength)
    : m_second(std::max(secondLength, std::chrono::milliseconds(0))), m_phase(executor), m_bots(executor) {}

MatchClock::~MatchClock() {
    Cancel();
}

void MatchClock::AtPhaseEnd(int32_t seconds, std::function<void()> action) {
    Arm(m_phase, seconds, std::move(action));
}

void MatchClock::AtBotsTurn(int32_t seconds, std::function<void()> action) {
    Arm(m_bots, seconds, std::move(action));
}

void MatchClock::Cancel() {
    for (Wait* wait : {&m_phase, &m_bots}) {
        // Cancelling the timer cannot recall a completion that is already queued with a success
        // code, so the number is bumped as well.
        ++*wait->generation;
        wait->timer.cancel();
    }
}

int32_t MatchClock::SecondsToPhaseEnd() const {
    const auto left = m_phase.timer.expiry() - std::chrono::steady_clock::now();
    // A zero-length second would otherwise divide by zero below.
    if (left <= std::chrono::steady_clock::duration::zero() || m_second.count() == 0)
        return 0;
    const auto second = std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_second);
    // Adding one second less one tick rounds up: with 1000 ms seconds, 2500 ms left gives 3, while
    // exactly 2000 ms gives 2.
    return static_cast<int32_t>((left + second - std::chrono::steady_clock::duration(1)) / second);
}

void MatchClock::Arm(Wait& wait, int32_t seconds, std::function<void()> action) {
    const uint64_t generation = ++*wait.generation;
    wait.timer.expires_after(m_second * std::max(seconds, 0));
    // The handler holds its own share of the counter and no pointer to the clock, so it can
    // compare numbers after the clock is destroyed.
    wait.timer.async_wait([action = std::move(action), current = wait.generation,
                           generation](const boost::system::error_code& ec) {
        // A replaced or cancelled wait: the clock or its match may be gone; touch nothing else.
        if (!ec && *current == generation)
            action();
    });
}

} // namespace morvik::devserver
