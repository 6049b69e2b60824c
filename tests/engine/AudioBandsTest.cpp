/*
 * Plays sine clips through the engine and reads back the 64-band spectrum of what is heard. The
 * harness advances playback, and the spectrum then reflects the most recent window of output,
 * including the master volume.
 */
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "platform/FrequencyBands.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace morvik;
using namespace morvik::engine;

namespace {

// Ties go to the lowest index, so an all-zero spectrum gives band 0.
int PeakBand(const float (&bands)[64]) {
    return static_cast<int>(std::max_element(bands, bands + 64) - bands);
}

TEST(AudioSpectrum, PeaksInTheBandOfWhatIsPlaying) {
    test::Harness h;
    h.scene().CreateObject("listener").AddComponent<AudioListener>();
    auto& source = h.scene().CreateObject("speaker").AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    // 64 bands split the range up to half of 44100 Hz evenly: 22050 / 64 = 344.53.
    EXPECT_NEAR(AudioListener::SpectrumBandWidth(), 344.53f, 0.01f);

    for (double hz : {1000.0, 3000.0, 10000.0}) {
        SCOPED_TRACE(std::to_string(hz) + " Hz");
        auto clip = test::SineClip(hz, 0.2, 44100, 2, 0.5);
        source.SetClip(clip.get());
        source.Play();
        // Halfway through the 0.2 s clip, so the window holds nothing but the tone.
        h.Advance(0.1);
        float bands[64];
        AudioListener::GetSpectrumData(bands);
        EXPECT_EQ(PeakBand(bands), platform::FrequencyBands::BandOf(hz, 44100));
        EXPECT_NEAR(bands[PeakBand(bands)], 0.5f, 0.1f);

        // Once the clip has ended and a window's worth of silence followed, nothing shows.
        h.Advance(0.2);
        EXPECT_FALSE(source.isPlaying());
        AudioListener::GetSpectrumData(bands);
        EXPECT_EQ(*std::max_element(bands, bands + 64), 0.0f);
    }
    // 1000 / 344.53 is 2.9, which rounds down to band 2.
    EXPECT_EQ(platform::FrequencyBands::BandOf(1000, 44100), 2) << "1 kHz lies in 689..1034 Hz";
}

TEST(AudioSpectrum, MasterVolumeScalesWhatIsHeard) {
    test::Harness h;
    auto& source = h.scene().CreateObject("speaker").AddComponent<AudioSource>();
    auto clip = test::SineClip(1000, 1.0);
    source.SetClip(clip.get());
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(AudioListener::volume(), 0.5f);
    // Play is never called: the source starts by itself, as play on awake was left on.
    h.Advance(0.1);
    float bands[64];
    AudioListener::GetSpectrumData(bands);
    EXPECT_EQ(PeakBand(bands), 2);
    EXPECT_NEAR(bands[2], 0.25f, 0.05f);
}

TEST(AudioSpectrum, ZerosWithoutAnyAudio) {
    test::Harness h;
    float bands[64];
    // Filled with ones first, so the zeros must have been written by the call.
    std::fill(bands, bands + 64, 1.0f);
    AudioListener::GetSpectrumData(bands);
    EXPECT_EQ(*std::max_element(bands, bands + 64), 0.0f);
}

} // namespace
