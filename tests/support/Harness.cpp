/*
 * Drives the engine for tests by moving a manual clock and running frames by hand, so engine time
 * depends only on what the test asks for. Each stepping method advances the clock first and then
 * runs the frame, which thus sees the new time.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace morvik::test {

// The engine keeps to the clock at this address, so m_clock must stay declared before m_engine, to
// be built first and destroyed last.
Harness::Harness(double frameSeconds) : m_engine(&m_clock), m_frameSeconds(frameSeconds) {}

Harness::~Harness() = default;

void Harness::LoadScene(int index, engine::SceneManager::Builder builder) {
    engine::SceneManager::Register(index, "Scene" + std::to_string(index), std::move(builder));
    engine::SceneManager::LoadScene(index);
    Step();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_clock.Advance(m_frameSeconds);
        m_engine.Frame();
    }
}

void Harness::StepBy(double seconds) {
    m_clock.Advance(seconds);
    m_engine.Frame();
}

void Harness::Advance(double seconds) {
    // The slack keeps rounding from adding a frame when the steps sum to just under the target. A
    // span between whole frames overshoots: 0.02 s at 1/60 runs two.
    double end = m_clock.Now() + seconds - 1e-9;
    while (m_clock.Now() < end)
        Step();
}

bool Harness::RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds realLimit,
                       int maxFrames) {
    auto deadline = std::chrono::steady_clock::now() + realLimit;
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Step();
        // Let socket and HTTP threads run; tests on real peers wait in real time.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return condition();
}

engine::GameObject* Harness::Find(std::string_view path) const {
    return engine::GameObject::FindGlobal(path);
}

engine::GameObject& Harness::Get(std::string_view path) const {
    auto* found = Find(path);
    if (!found)
        throw std::runtime_error("Harness: no object at '" + std::string(path) + "'");
    return *found;
}

} // namespace morvik::test
