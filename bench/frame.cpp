// One frame of the loop with 10,000 components and 1,000 routines waiting: target under 1 ms on one core.
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

#include <benchmark/benchmark.h>

using namespace morvik::engine;

namespace {

// The smallest possible Update, so the measured time is mostly the loop's own work.
struct Ticker : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// At 1/60 s a frame this would take 60 billion frames to end, so the routines stay waiting
// throughout.
Routine WaitLong() {
    co_await WaitSeconds{1e9};
}

void BM_FrameWith10kComponents(benchmark::State& state) {
    ManualClock clock;
    Engine engine(&clock);
    SceneManager::Register(0, "bench", [](Scene& scene) {
        for (int parent = 0; parent < 100; ++parent) {
            auto& group = scene.CreateObject("group");
            for (int i = 0; i < 100; ++i) {
                auto& ticker = group.AddChild("t").AddComponent<Ticker>();
                // Picks every tenth ticker, 10 in each of the 100 groups, which makes 1,000
                // routines for 10,000 tickers.
                if ((parent * 100 + i) % 10 == 0)
                    (void)ticker.StartRoutine(WaitLong());
            }
        }
    });
    SceneManager::LoadScene(0);
    // Two untimed frames keep work done only in the first frames after loading out of the result.
    engine.Frame();
    engine.Frame();
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        engine.Frame();
    }
    state.counters["components"] = static_cast<double>(engine.componentCount());
    state.SetLabel("time per frame");
}

} // namespace

BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);
