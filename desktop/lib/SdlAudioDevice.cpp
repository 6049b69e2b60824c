/*
 * Opens the default SDL output and lets its callback fill each block through the pull function. A
 * successful start takes one reference on SDL's audio subsystem and stopping gives it back, so
 * m_device being non-zero stands for both the open device and that reference.
 */
#include "desktop/lib/SdlAudioDevice.h"

#include <cstring>
#include <span>
#include <string>

namespace morvik::desktop {

SdlAudioDevice::~SdlAudioDevice() {
    Stop();
}

// May be called while open: the old device is closed first, and stays closed if the new start
// fails.
Result<void> SdlAudioDevice::Start(Pull pull) {
    Stop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return MakeError(std::string("AudioDevice: SDL audio did not start: ") + SDL_GetError());
    m_pull = std::move(pull);
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kBlockFrames;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The mixer resamples to any rate; SDL converts any other format or channel count.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        // Copied before the subsystem is released, since later SDL calls may overwrite the error
        // text.
        std::string reason = SDL_GetError();
        m_pull = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MakeError("AudioDevice: cannot open the output: " + reason);
    }
    // The device may run at another rate, say 48000. It opens paused, so the rate is stored before
    // the first callback.
    m_sampleRate = have.freq;
    SDL_PauseAudioDevice(m_device, 0);
    return {};
}

void SdlAudioDevice::Stop() {
    // Makes repeated calls harmless and keeps the release below matched to a successful start.
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    m_pull = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    // Counts samples over all channels: 1024 stereo frames are 8192 bytes, hence 2048 floats.
    size_t count = static_cast<size_t>(bytes) / sizeof(float);
    if (!device.m_pull) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    // SDL's buffer is its own allocation, aligned for any sample type.
    device.m_pull(std::span<float>(reinterpret_cast<float*>(stream), count));
}

} // namespace morvik::desktop
