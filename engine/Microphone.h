#pragma once
// Microphone: recording from the host's capture device into an AudioClip, as voice messages need.
// Start makes a mono clip of lengthSec x frequency samples and records into it; with `loop` the
// recording wraps round to the start when the clip is full, without it the recording ends there.
// GetPosition is the sample the next captured sample will be written to.
//
// One recording at a time; an empty device name means the default device. The capture backend may
// push samples from its own thread: they wait in a locked buffer of this class and the main thread
// writes them into the clip once a frame (at the start of the frame, with the audio tick) and whenever
// GetPosition or End is called. The API is static and for the main thread only; the state lives in
// the AudioSystem.

#include "engine/AudioClip.h"
#include "platform/Result.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::engine {

class AudioCaptureBackend;

class Microphone {
public:
    static constexpr int kDefaultFrequency = 44100;
    static constexpr int kMaxLengthSeconds = 3600;
    static constexpr int kMaxFrequency = 192000;

    static std::vector<std::string> devices();
    // The caller owns the clip; destroying it ends the recording. Fails with "Microphone: ...".
    static Result<std::unique_ptr<AudioClip>> Start(std::string_view deviceName, bool loop, int lengthSec,
                                                    int frequency = kDefaultFrequency);
    static void End(std::string_view deviceName);
    static bool IsRecording(std::string_view deviceName);
    static int GetPosition(std::string_view deviceName);

    Microphone() = default;
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

private:
    friend class AudioSystem;

    bool Matches(std::string_view deviceName) const;
    Result<std::unique_ptr<AudioClip>> Begin(AudioCaptureBackend& backend, std::string_view deviceName,
                                             bool loop, int lengthSec, int frequency);
    void Finish(AudioCaptureBackend& backend);
    // Moves captured samples into the clip; ends a full recording that does not loop. Main thread.
    void Flush(AudioCaptureBackend& backend);
    // The backend's push; any thread.
    void Receive(std::span<const float> samples);

    bool m_recording = false;
    std::string m_device;
    uint64_t m_clipId = 0;
    bool m_loop = false;
    int m_length = 0;
    int m_position = 0;

    std::mutex m_stagingLock;
    std::vector<float> m_staging; // guarded by m_stagingLock
    std::vector<float> m_draining;
};

} // namespace morvik::engine
