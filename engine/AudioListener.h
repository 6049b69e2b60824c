#pragma once
// AudioListener: marks where the scene is heard from, and gives what is heard as a whole: the master
// volume, and a 64-band spectrum of the last 1024 samples of output (see platform/FrequencyBands.h: bands
// are linear over 0..Nyquist, sampleRate / 128 Hz each, 344.5 Hz at 44,100 Hz). With no audio
// playing, or no audio system yet, the spectrum is all zeros. Main thread only.

#include "engine/Component.h"

#include <span>

namespace morvik::engine {

class AudioListener final : public Component {
public:
    static constexpr int kSpectrumBands = 64;

    static void GetSpectrumData(std::span<float, kSpectrumBands> samples);
    // The band width in Hz at the current output rate.
    static float SpectrumBandWidth();

    // Master volume, 0..1, applied after the mixer groups.
    static float volume();
    static void SetVolume(float volume);
};

} // namespace morvik::engine
