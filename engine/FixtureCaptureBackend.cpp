/*
 * Plays a decoded sound file out as a paced stream of mono blocks. Open decodes, mixes and
 * resamples the whole file up front, so Advance only copies from memory and hands blocks to the
 * push callback. Open changes no state until the file has loaded, so a failed Open leaves an
 * earlier capture running. Close drops the callback, and Advance does nothing without one.
 */
#include "engine/FixtureCaptureBackend.h"

#include "platform/AudioCodec.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace morvik::engine {

namespace {

std::vector<float> MixDown(const platform::PcmAudio& pcm) {
    std::vector<float> mono(pcm.frames());
    for (size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < pcm.channels; ++c)
            sum += pcm.samples[f * static_cast<size_t>(pcm.channels) + static_cast<size_t>(c)];
        mono[f] = sum / static_cast<float>(pcm.channels);
    }
    return mono;
}

// Linear interpolation: output i is read at input position i * step. From 48000 to 16000 the step
// is 3, so six samples become two, taken at 0 and 3.
std::vector<float> Resample(const std::vector<float>& in, int fromRate, int toRate) {
    if (fromRate == toRate || in.empty())
        return in;
    const double step = static_cast<double>(fromRate) / toRate;
    const size_t count = static_cast<size_t>(std::llround(static_cast<double>(in.size()) / step));
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) {
        double at = static_cast<double>(i) * step;
        size_t first = std::min(static_cast<size_t>(at), in.size() - 1);
        // When upsampling, the last positions fall past the final sample, which is then held: two
        // samples at step 0.5 put output 3 at 1.5, and both indices clamp to 1.
        size_t second = std::min(first + 1, in.size() - 1);
        float fraction = static_cast<float>(at - static_cast<double>(first));
        out[i] = in[first] + (in[second] - in[first]) * fraction;
    }
    return out;
}

} // namespace

FixtureCaptureBackend::FixtureCaptureBackend(std::filesystem::path fixture)
    : m_fixture(std::move(fixture)), m_block(kBlockSamples) {}

std::vector<std::string> FixtureCaptureBackend::devices() const {
    return {std::string(kDeviceName)};
}

Result<std::vector<float>> FixtureCaptureBackend::LoadFixture(int frequency) const {
    if (m_fixture.empty())
        return std::vector<float>{};
    std::ifstream file(m_fixture, std::ios::binary);
    if (!file)
        return MakeError("Microphone: cannot read the fixture '" + m_fixture.string() + "'");
    platform::Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto pcm = platform::AudioCodec::Decode(bytes);
    if (!pcm)
        return MakeError("Microphone: fixture '" + m_fixture.string() + "': " + pcm.error());
    return Resample(MixDown(*pcm), pcm->sampleRate, frequency);
}

Result<void> FixtureCaptureBackend::Open(std::string_view deviceName, int frequency, Push push) {
    if (!deviceName.empty() && deviceName != kDeviceName)
        return MakeError("Microphone: no capture device named '" + std::string(deviceName) + "'");
    auto source = LoadFixture(frequency);
    if (!source)
        return Error{source.error()};
    m_source = std::move(source).value();
    m_push = std::move(push);
    m_frequency = frequency;
    m_cursor = 0;
    m_elapsed = 0;
    m_produced = 0;
    return {};
}

void FixtureCaptureBackend::Close() {
    m_push = nullptr;
}

void FixtureCaptureBackend::Advance(double seconds) {
    if (!m_push || !(seconds > 0))
        return;
    m_elapsed += seconds;
    // Rounds the running total, not each call, so no error builds up: at 16000 Hz, steps of 1/60 s
    // yield 267, 266, then 267 samples.
    const int64_t target = std::llround(m_elapsed * m_frequency);
    while (m_produced < target) {
        size_t count = static_cast<size_t>(std::min(kBlockSamples, target - m_produced));
        for (size_t i = 0; i < count; ++i) {
            if (m_source.empty()) {
                m_block[i] = 0.0f;
                continue;
            }
            m_block[i] = m_source[m_cursor];
            m_cursor = (m_cursor + 1) % m_source.size();
        }
        // The span points into m_block, which the next block overwrites.
        m_push(std::span<const float>(m_block.data(), count));
        m_produced += static_cast<int64_t>(count);
    }
}

} // namespace morvik::engine
