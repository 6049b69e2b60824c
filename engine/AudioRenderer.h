#pragma once
// AudioRenderer: the mixer that sums the playing sources into the device's float frames. Each source
// has at most one voice, keyed by the source's component id: the clip (by id), its position, volume,
// mute, loop, pause, playback rate and mixer group. Gain is volume x group gain x master volume; clips at
// another rate are resampled linearly, mono clips go to every output channel. The last
// FrequencyBands::kWindow output samples (mixed down to mono) are kept for the spectrum display.
//
// Threads: Mix runs on the device's thread (SDL's audio thread, or the main thread for the null
// device) and holds the audio lock for the block it renders; it never allocates. Every other method
// is for the main thread and takes the lock briefly.

#include "platform/FrequencyBands.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace morvik::engine {

class AudioClip;
class AudioMixer;

class AudioRenderer {
public:
    struct VoiceSettings {
        uint64_t clipId = 0;
        float volume = 1;
        bool mute = false;
        bool loop = false;
        std::string group;
        float pitch = 1; // playback rate: 2 plays twice as fast and an octave higher
    };
    struct VoiceState {
        bool active = false; // started and not yet stopped or run to its end; may be paused
        bool paused = false;
        double seconds = 0; // position in the clip
    };

    explicit AudioRenderer(const AudioMixer& mixer);
    AudioRenderer(const AudioRenderer&) = delete;
    AudioRenderer& operator=(const AudioRenderer&) = delete;

    void SetOutput(int sampleRate, int channels);
    int sampleRate() const;

    // Starts (or restarts) the voice at `seconds` into the clip.
    void Play(uint64_t voice, const VoiceSettings& settings, double seconds = 0);
    // Changes volume, mute, loop or group and keeps the position.
    void Configure(uint64_t voice, const VoiceSettings& settings);
    void SetPaused(uint64_t voice, bool paused);
    void Seek(uint64_t voice, double seconds);
    void Stop(uint64_t voice);
    VoiceState State(uint64_t voice) const;
    size_t activeVoices() const;

    void SetMasterVolume(float volume);
    float masterVolume() const;

    // The last FrequencyBands::kWindow samples of output, mono, oldest first.
    std::array<float, platform::FrequencyBands::kWindow> RecentOutput() const;

    // Fills interleaved frames of the output's channel count. Device thread.
    void Mix(std::span<float> out);

private:
    int64_t ToPositionLocked(double seconds, const AudioClip& clip) const;

    struct Voice {
        uint64_t key = 0;
        VoiceSettings settings;
        // In 1/outputRate of a clip frame: each output frame adds the clip's rate, so resampled
        // playback reaches the end exactly on time instead of a rounding error early or late.
        int64_t position = 0;
        bool paused = false;
        bool finished = false;
    };

    Voice* FindLocked(uint64_t key);
    const Voice* FindLocked(uint64_t key) const;
    void MixVoiceLocked(Voice& voice, std::span<float> out);

    const AudioMixer& m_mixer;
    int m_sampleRate = 44100;
    int m_channels = 2;
    float m_masterVolume = 1;
    std::vector<Voice> m_voices;
    std::array<float, platform::FrequencyBands::kWindow> m_recent{};
    size_t m_recentNext = 0;
};

} // namespace morvik::engine
