/*
 * Runs the sound output and the capture against SDL's dummy driver, then checks which devices the
 * setup picks when sound is available, unavailable or not wanted. The driver is chosen through an
 * environment variable, so it has to be set before SDL starts its audio. Audio callbacks arrive on
 * other threads; they report through atomics, which the test's thread polls with a time limit.
 */
#include "desktop/lib/AudioSetup.h"
#include "desktop/lib/SdlAudioDevice.h"
#include "desktop/lib/SdlCaptureBackend.h"
#include "engine/AudioSystem.h"
#include "engine/NullAudioDevice.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

using namespace morvik;
using morvik::desktop::AudioSetup;

namespace {

// SDL reads the driver name when its audio starts; "dummy" plays into nothing on a thread of its own,
// which is what a sound card would do, on machines that have none.
class AudioDriver {
public:
    // The last argument replaces a value that is already set, so the test's choice wins over the
    // machine's.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

// Polls every 2 ms and gives up after 10 s, so a callback that never comes fails the test instead
// of hanging it. The steady clock keeps the limit independent of changes to the system time.
bool WaitFor(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST(SdlAudioThreads, OutputAndCaptureRunOnSdlsThreads) {
    AudioDriver driver("dummy");
    const auto mainThread = std::this_thread::get_id();

    desktop::SdlAudioDevice device;
    // The callback writes these from another thread, hence atomics. They are declared after the
    // device and so destroyed before it, which is why the device is stopped explicitly further
    // down.
    std::atomic<size_t> pulled{0};
    std::atomic<bool> offMain{true};
    std::atomic<bool> whole{true};
    auto started = device.Start([&](std::span<float> out) {
        // Once false it stays false, so a single block delivered on the main thread is enough to
        // fail the test.
        offMain = offMain && std::this_thread::get_id() != mainThread;
        whole = whole && out.size() % desktop::SdlAudioDevice::kChannels == 0;
        // Counted last, so when the main thread sees a count above zero both flags have been
        // through at least one block.
        pulled += out.size();
    });
    ASSERT_TRUE(started) << started.error();
    EXPECT_GT(device.sampleRate(), 0);
    EXPECT_TRUE(WaitFor([&] { return pulled > 0; }));
    device.Stop();
    EXPECT_FALSE(device.isOpen());
    EXPECT_TRUE(offMain);
    EXPECT_TRUE(whole) << "blocks are whole interleaved frames";

    auto capture = desktop::SdlCaptureBackend::Create();
    ASSERT_TRUE(capture) << capture.error();
    EXPECT_FALSE((*capture)->devices().empty());
    std::atomic<size_t> captured{0};
    auto opened =
        (*capture)->Open("", 44100, [&](std::span<const float> samples) { captured += samples.size(); });
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_TRUE(WaitFor([&] { return captured > 0; }));
    (*capture)->Close();
    EXPECT_FALSE((*capture)->Open("no such microphone", 44100, [](std::span<const float>) {}));
}

TEST(SdlAudioSetup, FallsBackToTheNullDeviceWithoutSound) {
    test::Harness h;
    struct Case {
        const char* driver;
        bool headless;
        AudioSetup::Output output;
        AudioSetup::Capture capture;
    };
    // The first case has a driver SDL cannot start, the second a working one that headless
    // overrules. Only the third, with a working driver and no headless, gets SDL for both
    // directions.
    const Case cases[] = {
        {"no-such-driver", false, AudioSetup::Output::Null, AudioSetup::Capture::Fixture},
        {"dummy", true, AudioSetup::Output::Null, AudioSetup::Capture::Fixture},
        {"dummy", false, AudioSetup::Output::Sdl, AudioSetup::Capture::Sdl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + (c.headless ? " headless" : ""));
        AudioDriver driver(c.driver);
        AudioSetup::Outcome outcome = AudioSetup::Install(c.headless);
        EXPECT_EQ(outcome.output, c.output);
        EXPECT_EQ(outcome.capture, c.capture);
        // Casting a pointer gives null for another device type, where casting a reference would
        // throw.
        bool null = dynamic_cast<engine::NullAudioDevice*>(&engine::AudioSystem::Get().device()) != nullptr;
        EXPECT_EQ(null, c.output == AudioSetup::Output::Null);
        // Runs a few frames so that the engine also works with the device just installed.
        h.Step(3);
    }
    // The SDL device goes with the engine, before the next test starts its own.
    AudioSetup::Install(true);
}

} // namespace
