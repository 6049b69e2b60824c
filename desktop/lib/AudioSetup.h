#pragma once
// AudioSetup: gives the engine's audio system the host's output and microphone. Headless, or when SDL
// cannot open an output (no sound card, as on CI machines), the engine keeps its null device, whose
// clock follows game time; without an SDL capture device the microphone stays the silent fixture.
// Main thread only; an engine must exist.

namespace morvik::desktop {

class AudioSetup {
public:
    enum class Output { Sdl, Null, Count };
    enum class Capture { Sdl, Fixture, Count };
    struct Outcome {
        Output output = Output::Null;
        Capture capture = Capture::Fixture;
    };

    AudioSetup() = delete;

    static Outcome Install(bool headless);
};

} // namespace morvik::desktop
