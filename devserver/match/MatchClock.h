#pragma once
// A match's two waits on its executor: the phase's end and, within it, the moment the bots act. Each new
// wait replaces the one of its kind. A replaced or cancelled wait never runs its action. The executor's
// one thread runs the actions; the clock must be destroyed on that thread or after it stopped.

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace morvik::devserver {

class MatchClock {
public:
    MatchClock(boost::asio::any_io_executor executor, std::chrono::milliseconds secondLength);
    ~MatchClock();
    MatchClock(const MatchClock&) = delete;
    MatchClock& operator=(const MatchClock&) = delete;

    void AtPhaseEnd(int32_t seconds, std::function<void()> action);
    void AtBotsTurn(int32_t seconds, std::function<void()> action);
    void Cancel();
    // Real time until the phase's end, in announced seconds, rounded up.
    int32_t SecondsToPhaseEnd() const;

private:
    struct Wait {
        explicit Wait(const boost::asio::any_io_executor& executor) : timer(executor) {}
        boost::asio::steady_timer timer;
        // Bumped by every new wait and by Cancel: a wait that had already fired when it was replaced
        // finds a newer number and does nothing.
        std::shared_ptr<uint64_t> generation = std::make_shared<uint64_t>(0);
    };
    void Arm(Wait& wait, int32_t seconds, std::function<void()> action);

    const std::chrono::milliseconds m_second;
    Wait m_phase;
    Wait m_bots;
};

} // namespace morvik::devserver
