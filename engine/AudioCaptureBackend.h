#pragma once
// AudioCaptureBackend: the host's microphone, behind the Microphone API. Open starts capture at the
// asked rate and hands every block of mono float samples to the push function.
//
// A real backend (the desktop's SDL2 capture) pushes from its own capture thread; the Microphone's
// push only appends to a buffer of its own under a lock, and the main thread moves the samples into
// the recording clip once a frame. The headless FixtureCaptureBackend pushes on the main thread when
// the frame loop tells it time passed (Advance).
//
// Open, Close, devices and Advance are called on the main thread only.

#include "platform/Result.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::engine {

class AudioCaptureBackend {
public:
    using Push = std::function<void(std::span<const float> samples)>;

    virtual ~AudioCaptureBackend() = default;

    virtual std::vector<std::string> devices() const = 0;
    // An empty name means the default device. Fails with "Microphone: ...".
    virtual Result<void> Open(std::string_view deviceName, int frequency, Push push) = 0;
    // When Close returns, the push is not running and will not be called again. Closing a closed
    // backend does nothing.
    virtual void Close() = 0;
    // Game time that passed this frame. Backends with a clock of their own ignore it.
    virtual void Advance(double seconds) { (void)seconds; }
};

} // namespace morvik::engine
