#pragma once
// FrameSystem: one per-frame system registered with the engine (Engine::AddSystem) for as long as its owner
// lives. A component that steps at the animation phase (Animator, ParticleSystem) holds one, so its
// registration ends with it and no system can call into a freed component.
//
// Reset (and so destruction) must not happen from inside the system's own run: that would free the function
// while it executes. Components are freed only at the end of the frame, after the systems have run.
// Main thread only.

#include "engine/Engine.h"

#include <functional>

namespace morvik::engine {

class FrameSystem {
public:
    FrameSystem() = default;
    FrameSystem(const FrameSystem&) = delete;
    FrameSystem& operator=(const FrameSystem&) = delete;
    ~FrameSystem() { Reset(); }

    // Registers on the current engine, replacing an earlier registration.
    void Set(FramePhase phase, std::function<void()> system);
    void Reset();
    bool registered() const { return m_id != 0; }

private:
    Engine::SystemId m_id = 0;
};

} // namespace morvik::engine
