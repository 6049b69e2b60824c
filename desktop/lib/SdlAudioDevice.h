#pragma once
// SdlAudioDevice: the engine's sound output through SDL2. SDL calls back on its own audio thread
// for every block; the callback only runs the engine's pull (AudioRenderer::Mix, which takes the
// audio lock itself) into SDL's buffer of interleaved floats. The pull is set before the device opens
// and cleared only after SDL_CloseAudioDevice has returned, which waits for a running callback, so
// the audio thread never sees it change. Holds SDL's audio subsystem while open.
// Start, Stop and the destructor are for the main thread.

#include "engine/AudioDevice.h"

#include <SDL.h>

namespace morvik::desktop {

class SdlAudioDevice final : public engine::AudioDevice {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    // About 23 ms at 44.1 kHz: short enough for button clicks to feel immediate.
    static constexpr int kBlockFrames = 1024;

    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    // Fails with "AudioDevice: ..." when SDL has no audio driver or no output device to open.
    Result<void> Start(Pull pull) override;
    void Stop() override;
    int sampleRate() const override { return m_sampleRate; }
    int channels() const override { return kChannels; }

    bool isOpen() const { return m_device != 0; }

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    Pull m_pull;
    SDL_AudioDeviceID m_device = 0;
    int m_sampleRate = kSampleRate;
};

} // namespace morvik::desktop
