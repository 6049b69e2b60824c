/*
 * Turns the end of a sample stream into bar heights: Compute windows the samples, runs the FFT and
 * folds the bins into bands. The FFT tables and the window are built on first use and then shared
 * read-only by later calls.
 */
#include "platform/FrequencyBands.h"

#include "platform/Fft.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace morvik::platform {

namespace {

struct Analyser {
    Fft fft{FrequencyBands::kWindow};
    std::array<float, FrequencyBands::kWindow> window{};
    float windowSum = 0;

    Analyser() {
        for (int n = 0; n < FrequencyBands::kWindow; ++n) {
            window[n] = static_cast<float>(
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / FrequencyBands::kWindow));
            // The sum comes to about 512, half of kWindow; Compute divides by it to undo the
            // window's attenuation.
            windowSum += window[n];
        }
    }
};

const Analyser& SharedAnalyser() {
    static const Analyser analyser;
    return analyser;
}

// The Hann window's equivalent noise bandwidth in bins: a pure tone spreads its power over 1.5 bins.
constexpr float kHannNoiseBandwidth = 1.5f;

} // namespace

std::array<float, FrequencyBands::kBands> FrequencyBands::Compute(std::span<const float> samples) {
    const Analyser& analyser = SharedAnalyser();
    std::vector<std::complex<float>> data(kWindow);
    size_t take = std::min(samples.size(), static_cast<size_t>(kWindow));
    // Short input sits behind zeros: 1000 samples give pad 24, so the first one meets window[24].
    size_t pad = kWindow - take;
    auto tail = samples.last(take);
    for (size_t i = 0; i < take; ++i)
        data[pad + i] = tail[i] * analyser.window[pad + i];
    analyser.fft.Forward(data);

    // Bin magnitudes scaled so a tone of amplitude A centred on a bin reads A there.
    const float scale = 2.0f / analyser.windowSum;
    std::array<float, kBands> bands{};
    for (int b = 0; b < kBands; ++b) {
        float power = 0;
        for (int k = b * kBinsPerBand; k < (b + 1) * kBinsPerBand; ++k)
            power += std::norm(data[k] * scale);
        bands[b] = std::sqrt(power / kHannNoiseBandwidth);
    }
    return bands;
}

int FrequencyBands::BandOf(double hz, int sampleRate) {
    // Rounds to the nearest bin: 440 Hz at 44,100 Hz gives 10.2, so bin 10 and band 1. Frequencies
    // outside the range land in the first or last band.
    int bin = static_cast<int>(std::floor(hz * kWindow / sampleRate + 0.5));
    return std::clamp(bin / kBinsPerBand, 0, kBands - 1);
}

} // namespace morvik::platform
