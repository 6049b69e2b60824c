#pragma once
// FrequencyBands: the 64-band magnitude spectrum a game shows as bars, from the last kWindow samples of a
// mono signal. A Hann-windowed 1024-point FFT gives 512 bins of sampleRate / 1024 Hz; band b sums the
// power of bins 8b .. 8b+7, so the bands are linear over 0 .. Nyquist and each is sampleRate / 128 Hz
// wide (344.5 Hz at 44,100 Hz). A sine of amplitude A well inside one band reads about A there; the
// window's spread leaks a little into the neighbours. Not for measurement. Any thread (no shared state).

#include <array>
#include <span>

namespace morvik::platform {

class FrequencyBands {
public:
    static constexpr int kBands = 64;
    static constexpr int kWindow = 1024;
    static constexpr int kBinsPerBand = kWindow / 2 / kBands;

    // Uses the last kWindow samples; a shorter input counts as preceded by silence.
    static std::array<float, kBands> Compute(std::span<const float> samples);

    static double BandWidth(int sampleRate) { return sampleRate / 2.0 / kBands; }
    // The band whose bins hold the frequency (bins are centred on k * sampleRate / kWindow).
    static int BandOf(double hz, int sampleRate);
};

} // namespace morvik::platform
