#pragma once
// AudioDevice: the host's sound output. The engine hands it a pull function at Start; the device calls
// it whenever it needs the next block of interleaved float frames (the pull is AudioRenderer::Mix).
//
// A real device (the desktop's SDL2 device) calls the pull on its own audio thread; the renderer is
// safe to call from there (see AudioLock.h). The headless NullAudioDevice has no thread: the frame
// loop tells it how much time passed (Advance) and it pulls that many frames on the main thread, so
// playback positions move with game time either way.
//
// Start, Stop and Advance are called on the main thread only.

#include "platform/Result.h"

#include <functional>
#include <span>

namespace morvik::engine {

class AudioDevice {
public:
    using Pull = std::function<void(std::span<float> interleaved)>;

    virtual ~AudioDevice() = default;

    // Opens the output; sampleRate() and channels() are valid once it succeeds.
    virtual Result<void> Start(Pull pull) = 0;
    // When Stop returns, the pull is not running and will not be called again.
    virtual void Stop() = 0;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // Game time that passed this frame. Devices with a clock of their own ignore it.
    virtual void Advance(double seconds) { (void)seconds; }
};

} // namespace morvik::engine
