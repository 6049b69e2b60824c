#pragma once
// AudioSystem: the engine's audio service, one per engine. It owns the output device, the capture
// backend, the AudioMixer (groups), the AudioRenderer (the mixer of playing sources) and the
// microphone's recording state.
//
// It is made on first use with the headless setup, a NullAudioDevice and a silent
// FixtureCaptureBackend; hosts swap in their own with UseDevice and UseCapture (the desktop its SDL2
// device, a test a fixture file). It lives until its engine is destroyed.
//
// Once a frame, at FramePhase::Input (before Start and Update), it tells the device and the capture
// backend how much unscaled time passed. The null device then mixes that much audio and the fixture
// microphone yields that many samples, so everything a frame's Update sees is up to date with the
// frame's time: a clip started at time t has ended when the first frame at t + length runs, and two
// seconds of recording hold 88,200 samples at 44,100 Hz. Real devices keep their own clock and
// ignore the tick. Main thread only; what the audio thread touches is behind AudioLock.

#include "engine/AudioCaptureBackend.h"
#include "engine/AudioDevice.h"
#include "engine/AudioMixer.h"
#include "engine/AudioRenderer.h"
#include "engine/Microphone.h"
#include "platform/Result.h"

#include <cstdint>
#include <memory>

namespace morvik::engine {

class AudioSystem {
    struct Key {};

public:
    // The running engine's audio system, made now if there is none. An engine must exist.
    static AudioSystem& Get();
    // The audio system if one was made, without making one.
    static AudioSystem* IfExists();

    explicit AudioSystem(Key);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    // Stops the current device and starts this one. If it fails to start, a NullAudioDevice takes
    // its place (so playback still follows game time) and the error is returned.
    Result<void> UseDevice(std::unique_ptr<AudioDevice>&& device);
    // Ends any recording and switches to this backend.
    void UseCapture(std::unique_ptr<AudioCaptureBackend>&& capture);

    AudioDevice& device() { return *m_device; }
    AudioCaptureBackend& capture() { return *m_capture; }
    AudioMixer& mixer() { return m_mixer; }
    AudioRenderer& renderer() { return m_renderer; }

private:
    friend class Microphone;
    class FrameHook;

    static std::unique_ptr<AudioSystem>& Slot();
    static void EngineGone(uint64_t generation);
    void StartDevice();
    void Tick();

    uint64_t m_generation;
    double m_lastTick;
    AudioMixer m_mixer;
    AudioRenderer m_renderer{m_mixer};
    Microphone m_microphone;
    std::unique_ptr<AudioDevice> m_device;
    std::unique_ptr<AudioCaptureBackend> m_capture;
};

} // namespace morvik::engine
