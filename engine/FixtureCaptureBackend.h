#pragma once
// FixtureCaptureBackend: the headless microphone. It "records" a fixture sound file (WAV or MP3, set
// by the test or host), mixed down to mono and resampled to the asked rate, looping it so it never runs
// dry, and yields exactly round(elapsed seconds x rate) samples as game time passes. Without a file it
// records silence at the same pace. Main thread only.

#include "engine/AudioCaptureBackend.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace morvik::engine {

class FixtureCaptureBackend final : public AudioCaptureBackend {
public:
    static constexpr std::string_view kDeviceName = "Fixture microphone";

    explicit FixtureCaptureBackend(std::filesystem::path fixture = {});

    // Used from the next Open on.
    void SetFixtureFile(std::filesystem::path fixture) { m_fixture = std::move(fixture); }

    std::vector<std::string> devices() const override;
    Result<void> Open(std::string_view deviceName, int frequency, Push push) override;
    void Close() override;
    void Advance(double seconds) override;

private:
    static constexpr int64_t kBlockSamples = 4096;

    Result<std::vector<float>> LoadFixture(int frequency) const;

    std::filesystem::path m_fixture;
    Push m_push;
    int m_frequency = 0;
    std::vector<float> m_source;
    size_t m_cursor = 0;
    double m_elapsed = 0;
    int64_t m_produced = 0;
    std::vector<float> m_block;
};

} // namespace morvik::engine
