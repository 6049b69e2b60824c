/*
 * Records from an SDL capture device and passes each block of samples to the push given on
 * opening. Creation takes the audio subsystem reference and destruction returns it, while opening
 * and closing affect only the device, so one backend can be opened many times with different
 * devices or rates.
 */
#include "desktop/lib/SdlCaptureBackend.h"

#include <span>
#include <string>

namespace morvik::desktop {

namespace {
constexpr int kCapture = 1;
}

Result<std::unique_ptr<SdlCaptureBackend>> SdlCaptureBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return MakeError(std::string("Microphone: SDL audio did not start: ") + SDL_GetError());
    // From here the backend's destructor owns the subsystem reference.
    auto backend = std::make_unique<SdlCaptureBackend>(Key{});
    if (SDL_GetNumAudioDevices(kCapture) <= 0)
        return MakeError("Microphone: SDL lists no capture device");
    return backend;
}

SdlCaptureBackend::~SdlCaptureBackend() {
    // The device has to be closed before its subsystem reference is given up.
    Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlCaptureBackend::devices() const {
    std::vector<std::string> names;
    int count = SDL_GetNumAudioDevices(kCapture);
    // Entries without a name are skipped, so a position in the result need not equal SDL's device
    // index. Devices are opened by name, not by position.
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, kCapture))
            names.emplace_back(name);
    return names;
}

// Any earlier recording is closed first, even if the new request then fails, as with a frequency
// of 0.
Result<void> SdlCaptureBackend::Open(std::string_view deviceName, int frequency, Push push) {
    Close();
    if (frequency <= 0)
        return MakeError("Microphone: bad frequency " + std::to_string(frequency));
    // Set before the device exists, so the capture thread finds it in place from its first block.
    m_push = std::move(push);
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBlockSamples;
    want.callback = &SdlCaptureBackend::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL needs a terminated string, which a string_view does not promise. An empty name becomes
    // null, SDL's way to ask for the default device.
    std::string name(deviceName);
    // No changes allowed: SDL converts whatever the hardware does into the asked rate and format.
    m_device = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), kCapture, &want, &have, 0);
    if (m_device == 0) {
        m_push = nullptr;
        return MakeError("Microphone: cannot open capture device '" + name + "': " + SDL_GetError());
    }
    SDL_PauseAudioDevice(m_device, 0);
    return {};
}

void SdlCaptureBackend::Close() {
    // Also covers the calls from Open and the destructor when nothing is open.
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    m_push = nullptr;
}

// Runs on SDL's thread. With one channel, samples equal frames: 4096 bytes give 1024 floats. The
// span points into SDL's buffer, so the push must copy what it keeps.
void SdlCaptureBackend::Callback(void* self, Uint8* stream, int bytes) {
    auto& backend = *static_cast<SdlCaptureBackend*>(self);
    if (backend.m_push)
        backend.m_push(std::span<const float>(reinterpret_cast<const float*>(stream),
                                              static_cast<size_t>(bytes) / sizeof(float)));
}

} // namespace morvik::desktop
