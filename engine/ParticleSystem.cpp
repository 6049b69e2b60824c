/*
 * Moves live particles and emits new ones in a callback registered for the animation phase. Play
 * and Stop only switch emission, while Simulate steps whatever is alive either way. Rate-driven
 * emission and Emit bursts share Spawn, which does not check the particle cap itself, so its
 * callers must.
 */
#include "engine/ParticleSystem.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvik::engine {

ParticleSystem::ParticleSystem() : ParticleSystem(Emitter{}) {}

// The seed is read only here; changing it later through emitter() does not restart the generator.
ParticleSystem::ParticleSystem(Emitter emitter) : m_emitter(emitter), m_random(emitter.seed) {}

void ParticleSystem::Awake() {
    if (m_emitter.playOnAwake)
        Play();
}

void ParticleSystem::OnEnable() {
    // The callback stays registered while the component is disabled and skips its step then, so
    // enabling again must not add a second one.
    if (!m_system.registered())
        m_system.Set(FramePhase::Animation, [this] {
            if (isActiveAndEnabled())
                Simulate(Time::deltaTime());
        });
}

void ParticleSystem::OnDestroy() {
    m_system.Reset();
}

void ParticleSystem::Play() {
    if (m_playing)
        return;
    m_playing = true;
    m_emitTime = 0;
    m_pending = 0;
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear)
        m_particles.clear();
}

void ParticleSystem::Emit(size_t count) {
    for (size_t i = 0; i < count && m_particles.size() < m_emitter.maxParticles; ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    const Emitter& e = m_emitter;
    float spread = e.spreadDegrees * std::numbers::pi_v<float> / 180;
    float angle = 0;
    // The spread is the whole cone: 30 degrees draws from -15 to 15. Without spread no number is
    // drawn.
    if (spread > 0)
        angle = std::uniform_real_distribution<float>(-spread / 2, spread / 2)(m_random);
    float c = std::cos(angle);
    float s = std::sin(angle);
    Vector3 d = e.direction;
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A zero direction stays zero, so such a particle starts at rest and moves only by gravity.
    if (length > 0)
        d = d * (1 / length);
    Vector3 turned{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
    m_particles.push_back(Particle{{}, turned * e.startSpeed, e.startSize, e.startColor, 0, e.lifetime});
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime < 0)
        deltaTime = 0;
    for (auto& p : m_particles) {
        p.age += deltaTime;
        // Velocity changes before position: from rest, gravity -10 and a step of 0.1 give speed -1
        // and a move of -0.1 in the same step.
        p.velocity = p.velocity + m_emitter.gravity * deltaTime;
        p.position = p.position + p.velocity * deltaTime;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!m_playing)
        return;
    double emitting = deltaTime;
    if (!m_emitter.looping) {
        // Only the part of the step inside the duration emits: at 4.95 of 5 seconds, a 0.1 step
        // counts as 0.05.
        emitting = std::min<double>(deltaTime, std::max(0.0, m_emitter.duration - m_emitTime));
        m_emitTime += deltaTime;
    }
    // Fractions carry over: at rate 10 and 60 frames a second each frame adds about 0.167, so a
    // particle appears every sixth frame.
    m_pending += m_emitter.rate * emitting;
    // The tolerance keeps frame times that add up to a whole particle from falling a rounding short of it.
    constexpr double kTolerance = 1e-5;
    while (m_pending >= 1 - kTolerance && m_particles.size() < m_emitter.maxParticles) {
        Spawn();
        m_pending -= 1;
    }
    // At the cap the excess is dropped rather than saved up for a burst later.
    m_pending = std::min(m_pending, 1.0);
    if (!m_emitter.looping && m_emitTime >= m_emitter.duration - kTolerance)
        m_playing = false;
}

} // namespace morvik::engine
