#include "desktop/lib/AudioSetup.h"

#include "desktop/lib/SdlAudioDevice.h"
#include "desktop/lib/SdlCaptureBackend.h"
#include "engine/AudioSystem.h"
#include "engine/FixtureCaptureBackend.h"
#include "engine/Log.h"
#include "engine/NullAudioDevice.h"

#include <memory>

namespace morvik::desktop {

AudioSetup::Outcome AudioSetup::Install(bool headless) {
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    Outcome outcome;
    if (headless) {
        // Said outright rather than left to the default, so a host run before in this process does
        // not leak its SDL device into a headless one.
        (void)audio.UseDevice(std::make_unique<engine::NullAudioDevice>());
        audio.UseCapture(std::make_unique<engine::FixtureCaptureBackend>());
        return outcome;
    }
    // On failure the audio system has already put a null device in its place.
    if (auto started = audio.UseDevice(std::make_unique<SdlAudioDevice>()); started)
        outcome.output = Output::Sdl;
    else
        engine::Log::Warning(started.error() + "; playing silently");
    if (auto capture = SdlCaptureBackend::Create(); capture) {
        audio.UseCapture(std::move(capture).value());
        outcome.capture = Capture::Sdl;
    } else {
        engine::Log::Info(capture.error() + "; the microphone records silence");
        audio.UseCapture(std::make_unique<engine::FixtureCaptureBackend>());
    }
    return outcome;
}

} // namespace morvik::desktop
