#pragma once
// AudioSource: a component that plays one AudioClip through a mixer group.
//
// Play starts the clip from the beginning, or resumes it when paused; Pause holds the position;
// Stop ends playback and forgets the position. A clip that is not looped stops by itself at its end;
// `time` is the position in seconds. With playOnAwake the source plays each time it is enabled; a
// source enabled before it had a clip (a scene builder adds the component, then sets the clip) plays
// at its Start instead, unless Play or Stop was called meanwhile. Disabling or destroying it stops it. Pitch
// is the playback rate (speed and pitch together), as a resampling rate. Settings take effect at once, on the
// next block the mixer renders.
//
// The clip is held by id (see AudioClip), so a destroyed clip reads as null and stops playing.
// Main thread only; playback itself is the AudioRenderer's.

#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace morvik::engine {

class AudioClip;

class AudioSource final : public Component {
public:
    AudioClip* clip() const;
    // Changing the clip stops what is playing.
    void SetClip(AudioClip* clip);

    bool loop() const { return m_loop; }
    void SetLoop(bool loop);
    float volume() const { return m_volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    // Playback rate, clamped to kMinPitch..kMaxPitch; not a number reads as 1.
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 4.0f;
    bool mute() const { return m_mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }
    // A group of the AudioSystem's mixer; empty or unknown plays through Master.
    const std::string& outputAudioMixerGroup() const { return m_group; }
    void SetOutputAudioMixerGroup(std::string group);

    void Play();
    void Pause();
    void UnPause();
    void Stop();

    // Playing and not paused.
    bool isPlaying() const;
    float time() const;
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PushSettings();
    void StopVoice();

    uint64_t m_clipId = 0;
    bool m_loop = false;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_autoPlayPending = false;
    std::string m_group;
};

} // namespace morvik::engine
