#pragma once
// The headless host for tests: an engine on a manual clock, frames stepped by hand, objects found by
// path, widgets acted on as a player would (once the widget layer exists).

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace morvik::test {

class Harness {
public:
    // Frames advance the manual clock by this much unless told otherwise.
    explicit Harness(double frameSeconds = 1.0 / 60.0);
    ~Harness();

    engine::Engine& engine() { return m_engine; }
    engine::ManualClock& clock() { return m_clock; }
    engine::Scene& scene() { return m_engine.activeScene(); }

    // Registers the builder under the index and loads it now (at the end of one frame).
    void LoadScene(int index, engine::SceneManager::Builder builder);

    // One frame, advancing the clock by frameSeconds (or by `seconds`).
    void Step(int frames = 1);
    void StepBy(double seconds);
    // Frames until `seconds` of clock time have passed, at the usual frame length.
    void Advance(double seconds);
    // Frames until the condition holds; gives up after `maxFrames` frames or `realLimit` of wall time,
    // whichever comes first (real sockets answer in real time). Returns whether it held.
    bool RunUntil(const std::function<bool()>& condition,
                  std::chrono::milliseconds realLimit = std::chrono::seconds(10), int maxFrames = 1'000'000);

    engine::GameObject* Find(std::string_view path) const;
    engine::GameObject& Get(std::string_view path) const;

private:
    engine::ManualClock m_clock;
    engine::Engine m_engine;
    double m_frameSeconds;
};

} // namespace morvik::test
