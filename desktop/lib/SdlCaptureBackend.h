#pragma once
// SdlCaptureBackend: the microphone through SDL2 capture, mono floats at the rate the recording asks
// for (SDL converts). SDL's capture thread hands each block to the push, which only appends to the
// Microphone's locked buffer; Close waits for a running callback (SDL_CloseAudioDevice) before the
// push is dropped. Holds SDL's audio subsystem while it lives. Main thread only, apart from the
// callback.

#include "engine/AudioCaptureBackend.h"

#include <SDL.h>

#include <memory>

namespace morvik::desktop {

class SdlCaptureBackend final : public engine::AudioCaptureBackend {
    struct Key {};

public:
    static constexpr int kBlockSamples = 1024;

    // Fails with "Microphone: ..." when SDL audio cannot start or there is no capture device.
    static Result<std::unique_ptr<SdlCaptureBackend>> Create();

    explicit SdlCaptureBackend(Key) {}
    SdlCaptureBackend(const SdlCaptureBackend&) = delete;
    SdlCaptureBackend& operator=(const SdlCaptureBackend&) = delete;
    ~SdlCaptureBackend() override;

    std::vector<std::string> devices() const override;
    Result<void> Open(std::string_view deviceName, int frequency, Push push) override;
    void Close() override;

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    Push m_push;
    SDL_AudioDeviceID m_device = 0;
};

} // namespace morvik::desktop
