#pragma once
// PcmAudio: decoded sound as interleaved float samples, nominally in -1..1. What every codec reads into
// and writes from; plain data, any thread.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvik::platform {

using Bytes = std::vector<uint8_t>;

struct PcmAudio {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved: frame 0 channel 0, frame 0 channel 1, ...

    // Samples per channel.
    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

} // namespace morvik::platform
