#include "engine/FrameSystem.h"

namespace morvik::engine {

void FrameSystem::Set(FramePhase phase, std::function<void()> system) {
    Reset();
    m_id = Engine::Current().AddSystem(phase, std::move(system));
}

void FrameSystem::Reset() {
    // Owners die with their engine, so the engine that registered us is the current one if any.
    if (m_id != 0 && Engine::Exists())
        Engine::Current().RemoveSystem(m_id);
    m_id = 0;
}

} // namespace morvik::engine
