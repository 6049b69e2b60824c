#pragma once
// ParticleSystem: a simple emitter that steps its particles once a frame (animation phase, scaled time) and
// leaves drawing to the host, which reads particles(): position relative to the emitter's object, size and
// colour. Particles leave along `direction`, turned by a random angle within `spreadDegrees` about the z
// axis, at startSpeed, fall with `gravity` and die after `lifetime` seconds.
//
// Not a general effects system: no curves over lifetime, no collisions, no sub-emitters. A disabled system
// freezes. Random draws come from its own generator seeded with emitter.seed, so runs repeat exactly.
// Main thread only.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/FrameSystem.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <random>
#include <vector>

namespace morvik::engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size = 1;
    Color color;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem final : public Component {
public:
    struct Emitter {
        // Particles a second while emitting.
        float rate = 10;
        float lifetime = 1;
        float startSpeed = 1;
        float startSize = 1;
        Color startColor;
        Vector3 direction{0, 1, 0};
        float spreadDegrees = 0;
        Vector3 gravity;
        // Emission stops after duration seconds unless looping.
        float duration = 5;
        bool looping = true;
        bool playOnAwake = false;
        size_t maxParticles = 1000;
        uint32_t seed = 1;
    };

    ParticleSystem();
    explicit ParticleSystem(Emitter emitter);

    Emitter& emitter() { return m_emitter; }
    const Emitter& emitter() const { return m_emitter; }

    // Starts emitting from the beginning of its duration; does nothing while already playing.
    void Play();
    // Stops emitting; live particles play out unless clear is set.
    void Stop(bool clear = false);
    // Emits count particles now, playing or not (bursts).
    void Emit(size_t count);
    void Clear() { m_particles.clear(); }

    bool isPlaying() const { return m_playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    const std::vector<Particle>& particles() const { return m_particles; }
    size_t particleCount() const { return m_particles.size(); }

    // One step of the simulation; the frame loop calls it with the scaled frame time.
    void Simulate(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Spawn();

    Emitter m_emitter;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    bool m_playing = false;
    double m_emitTime = 0;
    // Particles owed by the rate, carried between frames.
    double m_pending = 0;
    FrameSystem m_system;
};

} // namespace morvik::engine
