/*
 * Records one device at a time into a clip the caller owns. The static calls find the single
 * recorder inside the AudioSystem and pass it the capture backend. Samples travel in two steps:
 * Receive stages them under a lock, and Flush later moves them into the clip on the main thread.
 * The recorder holds only the clip's id, so each flush looks the clip up again and ends the
 * recording if it is gone.
 */
#include "engine/Microphone.h"

#include "engine/AudioCaptureBackend.h"
#include "engine/AudioSystem.h"
#include "engine/MainThread.h"

#include <algorithm>
#include <cassert>

namespace morvik::engine {

std::vector<std::string> Microphone::devices() {
    return AudioSystem::Get().capture().devices();
}

Result<std::unique_ptr<AudioClip>> Microphone::Start(std::string_view deviceName, bool loop, int lengthSec,
                                                     int frequency) {
    assert(MainThread::IsMainThread());
    auto& audio = AudioSystem::Get();
    return audio.m_microphone.Begin(audio.capture(), deviceName, loop, lengthSec, frequency);
}

void Microphone::End(std::string_view deviceName) {
    assert(MainThread::IsMainThread());
    auto* audio = AudioSystem::IfExists();
    if (audio && audio->m_microphone.Matches(deviceName))
        audio->m_microphone.Finish(audio->capture());
}

bool Microphone::IsRecording(std::string_view deviceName) {
    auto* audio = AudioSystem::IfExists();
    return audio && audio->m_microphone.Matches(deviceName);
}

int Microphone::GetPosition(std::string_view deviceName) {
    auto* audio = AudioSystem::IfExists();
    if (!audio || !audio->m_microphone.Matches(deviceName))
        return 0;
    // Flushing first makes the position include samples still staged. If this flush fills a clip
    // that does not loop, the result is the clip length; later calls return 0, as the recording
    // has ended.
    audio->m_microphone.Flush(audio->capture());
    return audio->m_microphone.m_position;
}

bool Microphone::Matches(std::string_view deviceName) const {
    // An empty name matches whatever device is recording, not just the default one.
    return m_recording && (deviceName.empty() || deviceName == m_device);
}

Result<std::unique_ptr<AudioClip>> Microphone::Begin(AudioCaptureBackend& backend,
                                                     std::string_view deviceName, bool loop, int lengthSec,
                                                     int frequency) {
    if (lengthSec < 1 || lengthSec > kMaxLengthSeconds)
        return MakeError("Microphone: length " + std::to_string(lengthSec) + " s is outside 1.." +
                         std::to_string(kMaxLengthSeconds));
    if (frequency < 1 || frequency > kMaxFrequency)
        return MakeError("Microphone: frequency " + std::to_string(frequency) + " Hz is out of range");
    if (m_recording)
        Finish(backend);

    std::string device(deviceName);
    if (device.empty()) {
        auto names = backend.devices();
        if (!names.empty())
            device = names.front();
    }
    // The limits above keep this product within int: at most 3600 * 192000 = 691200000 samples.
    auto clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    {
        // Emptied before the device opens, since Receive may run as soon as Open is called and
        // leftovers of an earlier recording must not lead the new clip.
        std::lock_guard lock(m_stagingLock);
        m_staging.clear();
    }
    auto opened =
        backend.Open(deviceName, frequency, [this](std::span<const float> samples) { Receive(samples); });
    if (!opened)
        return Error{opened.error()};
    m_recording = true;
    m_device = std::move(device);
    m_clipId = clip->id();
    m_loop = loop;
    m_length = clip->samples();
    m_position = 0;
    return clip;
}

void Microphone::Finish(AudioCaptureBackend& backend) {
    // Closed first, so every sample captured before the end is in the buffer for the last flush.
    backend.Close();
    Flush(backend);
    // Cleared last, because Flush does nothing once this is false.
    m_recording = false;
}

void Microphone::Receive(std::span<const float> samples) {
    std::lock_guard lock(m_stagingLock);
    m_staging.insert(m_staging.end(), samples.begin(), samples.end());
}

void Microphone::Flush(AudioCaptureBackend& backend) {
    if (!m_recording)
        return;
    m_draining.clear();
    {
        std::lock_guard lock(m_stagingLock);
        // Only the swap holds the lock, so the capture thread never waits for the copy into the
        // clip.
        std::swap(m_staging, m_draining);
    }
    AudioClip* clip = AudioClip::Find(m_clipId);
    if (!clip) {
        // Nobody can read the recording any more.
        backend.Close();
        m_recording = false;
        return;
    }
    std::span<const float> pending(m_draining);
    while (!pending.empty()) {
        // Each pass writes up to the clip's end. With length 100, position 90 and 25 samples
        // pending, 10 go in at 90, the position wraps to 0 and 15 go in there; without loop those
        // 15 are dropped.
        size_t count = std::min(pending.size(), static_cast<size_t>(m_length - m_position));
        clip->SetData(pending.first(count), m_position);
        pending = pending.subspan(count);
        m_position += static_cast<int>(count);
        if (m_position < m_length)
            continue;
        if (!m_loop) {
            backend.Close();
            m_recording = false;
            return;
        }
        m_position = 0;
    }
}

} // namespace morvik::engine
