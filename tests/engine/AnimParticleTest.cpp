/*
 * Steps particle systems through a harness at a tenth of a second per frame and compares counts,
 * positions and velocities with simple arithmetic. The tests start from the same Fountain
 * settings, and two of them change fields for their own case. At 10 particles a second a frame
 * emits one, which the expected counts rest on.
 */
#include "engine/ParticleSystem.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::engine;

namespace {

ParticleSystem::Emitter Fountain() {
    ParticleSystem::Emitter e;
    e.rate = 10;
    e.lifetime = 1;
    e.startSpeed = 2;
    e.startSize = 0.5f;
    e.startColor = {1, 0.5f, 0, 1};
    e.direction = {0, 1, 0};
    return e;
}

TEST(AnimParticles, EmitsAtItsRateMovesParticlesAndRetiresThemAfterTheirLifetime) {
    test::Harness h(0.1);
    auto& ps = h.scene().CreateObject("fx").AddComponent<ParticleSystem>(Fountain());
    h.Step(3);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0u) << "not playing: nothing emitted";

    ps.Play();
    h.Step(5);
    EXPECT_EQ(ps.particleCount(), 5u);
    const Particle& oldest = ps.particles().front();
    // The first frame's particle has moved in the four frames after it: 4 x 0.1 x 2 = 0.8.
    EXPECT_NEAR(oldest.position.y, 0.8f, 1e-4) << "four frames at 2 units a second";
    EXPECT_FLOAT_EQ(oldest.position.x, 0);
    EXPECT_FLOAT_EQ(oldest.size, 0.5f);
    EXPECT_EQ(oldest.color, (Color{1, 0.5f, 0, 1}));

    h.Step(20);
    EXPECT_EQ(ps.particleCount(), 10u) << "steady state: rate times lifetime";

    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive()) << "live particles play out";
    // 1.1 seconds, just past the lifetime of the youngest particle.
    h.Step(11);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FALSE(ps.IsAlive());
}

TEST(AnimParticles, NonLoopingStopsAfterItsDurationAndTheCapHolds) {
    test::Harness h(0.1);
    auto e = Fountain();
    e.looping = false;
    e.duration = 0.5f;
    // Longer than the 2 seconds stepped below, so none retire and the count shows emission alone:
    // 0.5 seconds at 10 a second gives 5.
    e.lifetime = 10;
    e.playOnAwake = true;
    auto& ps = h.scene().CreateObject("fx").AddComponent<ParticleSystem>(e);
    EXPECT_TRUE(ps.isPlaying());
    h.Step(20);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 5u);

    ps.emitter().maxParticles = 8;
    // Five are alive and the cap is 8, so only three of the ten are added. Emit works although the
    // system has stopped.
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 8u);
    // With true the live particles go at once instead of playing out.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0u);
}

TEST(AnimParticles, SpreadStaysWithinItsAngleAndGravityBendsThePath) {
    test::Harness h(0.1);
    auto e = Fountain();
    e.spreadDegrees = 90;
    e.gravity = {0, -10, 0};
    auto& ps = h.scene().CreateObject("fx").AddComponent<ParticleSystem>(e);
    ps.Emit(50);
    // Guards against a spread that does nothing: particles going straight up would also pass the
    // angle check.
    bool anyTurned = false;
    for (auto& p : ps.particles()) {
        // Within 45 degrees of straight up: |x| <= y.
        EXPECT_LE(std::abs(p.velocity.x), p.velocity.y + 1e-5f);
        anyTurned |= std::abs(p.velocity.x) > 0.1f;
    }
    EXPECT_TRUE(anyTurned);
    // A copy, since the step changes the particle itself. Gravity then takes 10 x 0.1 = 1 from y
    // and leaves x alone.
    Vector3 before = ps.particles().front().velocity;
    h.Step();
    EXPECT_NEAR(ps.particles().front().velocity.y, before.y - 1, 1e-4) << "gravity for a tenth of a second";
    EXPECT_FLOAT_EQ(ps.particles().front().velocity.x, before.x);
}

} // namespace
