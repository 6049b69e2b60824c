/*
 * Stands in for a sound card by pulling blocks of samples into a scratch buffer that nobody plays,
 * at a pace set by Advance.
 */
#include "engine/NullAudioDevice.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace morvik::engine {

NullAudioDevice::NullAudioDevice(int sampleRate, int channels)
    : m_sampleRate(sampleRate), m_channels(channels),
      m_block(static_cast<size_t>(kBlockFrames) * static_cast<size_t>(channels)) {
    assert(sampleRate > 0 && channels > 0);
}

Result<void> NullAudioDevice::Start(Pull pull) {
    m_pull = std::move(pull);
    m_elapsed = 0;
    m_consumed = 0;
    return {};
}

void NullAudioDevice::Stop() {
    m_pull = nullptr;
}

void NullAudioDevice::Advance(double seconds) {
    if (!m_pull || !(seconds > 0))
        return;
    // Counting from the total keeps rounding from drifting over thousands of frames.
    m_elapsed += seconds;
    const int64_t target = std::llround(m_elapsed * m_sampleRate);
    while (m_consumed < target) {
        // The last block may be short: 0.1 s at 44100 Hz is 4410 frames, pulled as four blocks of
        // 1024 and one of 314.
        int64_t frames = std::min(kBlockFrames, target - m_consumed);
        m_pull(std::span<float>(m_block.data(), static_cast<size_t>(frames * m_channels)));
        m_consumed += frames;
    }
}

} // namespace morvik::engine
