// A source's pitch is its playback rate: twice the rate ends a clip in half the time, and a rate that
// makes no sense is held to the range.
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace morvik;
using namespace morvik::engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(AudioSourcePitch, TheRateScalesHowLongAClipPlaysAndBadValuesAreHeld) {
    test::Harness h{kFrame};
    AudioSource* source = nullptr;
    h.LoadScene(0, [&](Scene& s) {
        source = &s.CreateObject("speaker").AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    });
    auto clip = test::SineClip(440, 1.0, 44100, 1);
    source->SetClip(clip.get());
    const struct {
        float pitch;
        double plays;
    } cases[] = {{2.0f, 0.5}, {0.5f, 2.0}, {1.0f, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        source->SetPitch(c.pitch);
        source->Play();
        h.Advance(c.plays - 2 * kFrame);
        EXPECT_TRUE(source->isPlaying());
        h.Advance(3 * kFrame);
        EXPECT_FALSE(source->isPlaying());
    }
    const struct {
        float given;
        float held;
    } held[] = {{0.0f, AudioSource::kMinPitch},
                {-3.0f, AudioSource::kMinPitch},
                {100.0f, AudioSource::kMaxPitch},
                {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const auto& c : held) {
        source->SetPitch(c.given);
        EXPECT_FLOAT_EQ(source->pitch(), c.held) << c.given;
    }
}

} // namespace
