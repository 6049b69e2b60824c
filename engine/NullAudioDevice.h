#pragma once
// NullAudioDevice: the headless output. It plays nothing, but consumes frames as game time passes
// (Advance), exactly round(elapsed seconds x rate) of them in all, so sources reach their end on time
// and the spectrum shows what would have been heard. Main thread only.

#include "engine/AudioDevice.h"

#include <cstdint>
#include <vector>

namespace morvik::engine {

class NullAudioDevice final : public AudioDevice {
public:
    static constexpr int kDefaultRate = 44100;

    explicit NullAudioDevice(int sampleRate = kDefaultRate, int channels = 2);

    Result<void> Start(Pull pull) override;
    void Stop() override;
    int sampleRate() const override { return m_sampleRate; }
    int channels() const override { return m_channels; }
    void Advance(double seconds) override;

    int64_t framesConsumed() const { return m_consumed; }

private:
    static constexpr int64_t kBlockFrames = 1024;

    int m_sampleRate;
    int m_channels;
    Pull m_pull;
    double m_elapsed = 0;
    int64_t m_consumed = 0;
    std::vector<float> m_block;
};

} // namespace morvik::engine
