#pragma once
// Helpers shared by the audio suites: generated tones, a device that keeps what it was asked to play,
// and a temporary folder for fixture files.

#include "engine/AudioClip.h"
#include "engine/NullAudioDevice.h"
#include "platform/PcmAudio.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace morvik::test {

inline platform::PcmAudio SinePcm(double hz, double seconds, int rate = 44100, int channels = 1,
                                  double amplitude = 0.5) {
    platform::PcmAudio pcm{rate, channels, {}};
    auto frames = static_cast<size_t>(std::llround(seconds * rate));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(static_cast<float>(
                amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate)));
    return pcm;
}

inline std::unique_ptr<engine::AudioClip> SineClip(double hz, double seconds, int rate = 44100,
                                                   int channels = 1, double amplitude = 0.5) {
    return engine::AudioClip::Create("sine", SinePcm(hz, seconds, rate, channels, amplitude));
}

// The null device's pacing, keeping every frame it pulled so tests can look at the mix.
class CapturingDevice final : public engine::AudioDevice {
public:
    explicit CapturingDevice(int channels = 2) : m_inner(44100, channels) {}

    Result<void> Start(Pull pull) override {
        return m_inner.Start([this, pull = std::move(pull)](std::span<float> out) {
            pull(out);
            output.insert(output.end(), out.begin(), out.end());
        });
    }
    void Stop() override { m_inner.Stop(); }
    int sampleRate() const override { return m_inner.sampleRate(); }
    int channels() const override { return m_inner.channels(); }
    void Advance(double seconds) override { m_inner.Advance(seconds); }

    float Peak() const {
        float peak = 0;
        for (float s : output)
            peak = std::max(peak, std::abs(s));
        return peak;
    }

    std::vector<float> output;

private:
    engine::NullAudioDevice m_inner;
};

} // namespace morvik::test
