/*
 * Advances scaled and unscaled time from one clock. BeginFrame measures the real gap since the
 * previous reading and stores it both as it is and multiplied by the time scale; apart from
 * realtimeSinceStartup, the getters return what is stored. Reset must come before the first
 * BeginFrame because it supplies the clock, which is held by pointer and must outlive its use
 * here.
 */
#include "engine/Time.h"

namespace morvik::engine {

double SteadyClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

Time::State& Time::state() {
    static State s;
    return s;
}

double Time::time() {
    return state().time;
}
float Time::deltaTime() {
    return state().deltaTime;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
uint64_t Time::frameCount() {
    return state().frameCount;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Takes effect at the next BeginFrame; the current deltaTime stays. Zero halts scaled time
    // while unscaled time runs on.
    state().timeScale = scale < 0 ? 0 : scale;
}

double Time::realtimeSinceStartup() {
    auto& s = state();
    return s.clock ? s.clock->Now() - s.startClock : 0;
}

void Time::Reset(const Clock& clock) {
    auto& s = state();
    s = State{};
    s.clock = &clock;
    // One reading serves both marks, so the first frame's delta is counted from Reset.
    s.startClock = s.lastClock = clock.Now();
}

void Time::BeginFrame() {
    auto& s = state();
    double now = s.clock->Now();
    double real = now - s.lastClock;
    s.lastClock = now;
    s.unscaledDeltaTime = static_cast<float>(real);
    s.unscaledTime += real;
    s.deltaTime = static_cast<float>(real * s.timeScale);
    // A real step of 0.02 s at scale 0.5 adds 0.01 here and 0.02 to unscaledTime.
    s.time += real * s.timeScale;
    ++s.frameCount;
}

} // namespace morvik::engine
