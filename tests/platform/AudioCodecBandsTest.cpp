#include "platform/Fft.h"
#include "platform/FrequencyBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

using namespace morvik::platform;

namespace {

std::vector<float> Tone(double hz, double amplitude, int rate, size_t count) {
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate));
    return samples;
}

TEST(AudioCodecFft, MatchesTheDirectTransform) {
    constexpr size_t kSize = 64;
    std::vector<std::complex<float>> data(kSize);
    for (size_t n = 0; n < kSize; ++n)
        data[n] = {std::sin(0.3f * n) + 0.1f * n, std::cos(1.7f * n)};
    auto input = data;
    Fft(kSize).Forward(data);
    for (size_t k = 0; k < kSize; ++k) {
        std::complex<double> expected;
        for (size_t n = 0; n < kSize; ++n)
            expected +=
                std::complex<double>(input[n]) * std::polar(1.0, -2 * std::numbers::pi * k * n / kSize);
        EXPECT_NEAR(data[k].real(), expected.real(), 1e-3) << "bin " << k;
        EXPECT_NEAR(data[k].imag(), expected.imag(), 1e-3) << "bin " << k;
    }
}

TEST(AudioCodecSpectrum, ToneTopsTheBandThatHoldsItsFrequency) {
    EXPECT_NEAR(FrequencyBands::BandWidth(44100), 344.53, 0.01);
    EXPECT_EQ(FrequencyBands::BandOf(1000, 44100), 2);
    EXPECT_EQ(FrequencyBands::BandOf(22050, 44100), 63);

    struct Case {
        double hz;
        int rate;
    };
    for (Case c : {Case{1000, 44100}, Case{100, 44100}, Case{5000, 44100}, Case{15000, 44100},
                   Case{1000, 48000}, Case{3000, 16000}}) {
        SCOPED_TRACE(std::to_string(c.hz) + " Hz at " + std::to_string(c.rate));
        auto bands = FrequencyBands::Compute(Tone(c.hz, 0.5, c.rate, 4096));
        int peak = static_cast<int>(std::max_element(bands.begin(), bands.end()) - bands.begin());
        EXPECT_EQ(peak, FrequencyBands::BandOf(c.hz, c.rate));
        EXPECT_NEAR(bands[peak], 0.5, 0.1);
    }
}

TEST(AudioCodecSpectrum, SilenceAndShortInputs) {
    auto silent = FrequencyBands::Compute(std::vector<float>(2048, 0.0f));
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.0f; }));
    auto empty = FrequencyBands::Compute({});
    EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](float v) { return v == 0.0f; }));
    // Fewer samples than the window: still a finite spectrum with the tone's band on top.
    auto shortTone = FrequencyBands::Compute(Tone(1000, 0.5, 44100, 300));
    EXPECT_EQ(std::max_element(shortTone.begin(), shortTone.end()) - shortTone.begin(), 2);
}

} // namespace
