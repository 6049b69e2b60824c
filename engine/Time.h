#pragma once
// Game time for the frame loop. The clock is injectable so tests can step 5 s without waiting 5 s.
// Main thread only.

#include <chrono>
#include <cstdint>
#include <memory>

namespace morvik::engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed point; never goes backwards.
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    double Now() const override;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double Now() const override { return m_now; }
    void Advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0;
};

class Time {
public:
    // Scaled game time of the current frame, in seconds.
    static double time();
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    // Real seconds since the engine started, read from the clock at the moment of the call.
    static double realtimeSinceStartup();
    static uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

private:
    friend class Engine;
    struct State {
        double time = 0;
        double unscaledTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        uint64_t frameCount = 0;
        double lastClock = 0;
        double startClock = 0;
        const Clock* clock = nullptr;
    };
    static State& state();
    // Called by the frame loop at the start of a frame.
    static void BeginFrame();
    static void Reset(const Clock& clock);
};

} // namespace morvik::engine
