#pragma once
// AudioClip: a sound held as decoded float samples, with its name, frequency and channel count. Made
// from WAV or MP3 bytes, from samples, or silent for the microphone to record into.
//
// Owned by whoever made it (a unique_ptr); sources and the microphone refer to a clip by id, resolved
// on each use, so destroying a clip that is still playing just ends that playback. Main thread only,
// except that the mixer reads the samples under the audio lock; writes (SetData) take that lock.

#include "platform/PcmAudio.h"
#include "platform/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace morvik::engine {

class AudioClip {
    struct Key {};

public:
    // Detects WAV or MP3; fails with "AudioClip: cannot decode 'name': AudioCodec: ...".
    static Result<std::unique_ptr<AudioClip>> FromBytes(std::string name, std::span<const uint8_t> bytes);
    // `pcm` must have a positive rate and one or more channels.
    static std::unique_ptr<AudioClip> Create(std::string name, platform::PcmAudio pcm);
    // Silence of `lengthSamples` samples per channel.
    static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    AudioClip(Key, std::string name, platform::PcmAudio pcm);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    uint64_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    int frequency() const { return m_pcm.sampleRate; }
    int channels() const { return m_pcm.channels; }
    // Samples per channel.
    int samples() const { return static_cast<int>(m_pcm.frames()); }
    // Seconds.
    float length() const { return static_cast<float>(m_pcm.seconds()); }
    const platform::PcmAudio& pcm() const { return m_pcm; }

    // Interleaved copies from / into the clip, starting at a sample (per channel) offset and wrapping
    // past the end to the start, as a recording ring does. False when the offset is outside the clip.
    bool GetData(std::span<float> out, int offsetSamples) const;
    bool SetData(std::span<const float> data, int offsetSamples);

    // The live clip with that id, or null once it is destroyed.
    static AudioClip* Find(uint64_t id);

private:
    friend class AudioRenderer;
    // For the mixer, which already holds the audio lock.
    static const AudioClip* FindLocked(uint64_t id);

    uint64_t m_id;
    std::string m_name;
    platform::PcmAudio m_pcm;
};

} // namespace morvik::engine
