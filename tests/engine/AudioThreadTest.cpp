// The desktop device mixes on SDL's audio thread and its capture pushes from another. These stand-ins
// do the same with plain threads, so the sanitizer build sees the main thread and the audio threads
// meet only under the audio lock and the microphone's buffer lock.

#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Microphone.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace morvik;
using namespace morvik::engine;

namespace {

using namespace std::chrono_literals;

// Pulls blocks of 512 frames from its own thread, as an SDL audio callback does.
class ThreadedDevice final : public AudioDevice {
public:
    explicit ThreadedDevice(std::atomic<int>& blocks) : m_blocks(blocks) {}
    ~ThreadedDevice() override { Stop(); }

    Result<void> Start(Pull pull) override {
        m_running = true;
        m_thread = std::thread([this, pull = std::move(pull)] {
            std::vector<float> block(512 * 2);
            while (m_running) {
                pull(block);
                ++m_blocks;
                std::this_thread::sleep_for(100us);
            }
        });
        return {};
    }
    void Stop() override {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
    }
    int sampleRate() const override { return 44100; }
    int channels() const override { return 2; }

private:
    std::atomic<int>& m_blocks;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};

// Pushes a counting sequence from its own thread, so lost or doubled samples show in the clip.
class ThreadedCapture final : public AudioCaptureBackend {
public:
    ~ThreadedCapture() override { Close(); }

    std::vector<std::string> devices() const override { return {"threaded"}; }
    Result<void> Open(std::string_view, int, Push push) override {
        m_running = true;
        m_thread = std::thread([this, push = std::move(push)] {
            float next = 1;
            std::vector<float> block(441);
            while (m_running) {
                for (float& s : block)
                    s = next++;
                push(block);
                std::this_thread::sleep_for(100us);
            }
        });
        return {};
    }
    void Close() override {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};

template <typename Condition>
bool WaitFor(Condition condition) {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(AudioThreads, MixingThreadAndMainThreadShareOnlyLockedState) {
    std::atomic<int> blocks{0};
    test::Harness h;
    auto& audio = AudioSystem::Get();
    ASSERT_TRUE(audio.UseDevice(std::make_unique<ThreadedDevice>(blocks)));
    audio.mixer().AddGroup("Music");
    audio.mixer().ExposeParameter("MusicVolume", "Music");
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 4; ++i) {
        sources.push_back(&h.scene().CreateObject("speaker").AddComponent<AudioSource>());
        sources.back()->SetOutputAudioMixerGroup("Music");
    }

    for (int round = 0; round < 200; ++round) {
        // Clips come and go while the mixer may be reading them.
        auto clip = test::SineClip(200 + round, 0.05, round % 2 ? 22050 : 44100, 1 + round % 2);
        AudioSource& s = *sources[static_cast<size_t>(round) % sources.size()];
        s.SetClip(clip.get());
        s.SetLoop(round % 3 == 0);
        s.Play();
        s.SetVolume(static_cast<float>(round % 10) / 10.0f);
        (void)audio.mixer().SetFloat("MusicVolume", -static_cast<float>(round % 80));
        if (round % 5 == 0)
            audio.mixer().AddGroup("Group" + std::to_string(round));
        if (round % 7 == 0)
            s.Pause();
        s.SetTime(0.01f);
        (void)s.time();
        (void)s.isPlaying();
        float bands[64];
        AudioListener::GetSpectrumData(bands);
        h.Step();
        if (round % 20 == 0) {
            int seen = blocks;
            ASSERT_TRUE(WaitFor([&] { return blocks > seen; })) << "the device thread stopped pulling";
        }
    }
    EXPECT_GT(blocks.load(), 0);
}

TEST(AudioThreads, CaptureThreadSamplesArriveInOrderWithoutLossOrRepeats) {
    test::Harness h;
    AudioSystem::Get().UseCapture(std::make_unique<ThreadedCapture>());
    auto clip = Microphone::Start("", false, 10);
    ASSERT_TRUE(clip) << clip.error();
    ASSERT_TRUE(WaitFor([&] {
        h.Step();
        return Microphone::GetPosition("") >= 20000;
    }));
    Microphone::End("");
    // Whatever the last flush brought in, everything up to it is the unbroken sequence.
    const auto& recorded = (*clip)->pcm().samples;
    size_t count = 0;
    while (count < recorded.size() && recorded[count] != 0.0f)
        ++count;
    ASSERT_GE(count, 20000u);
    for (size_t i = 0; i < count; ++i)
        ASSERT_EQ(recorded[i], static_cast<float>(i + 1)) << "sample " << i;
}

} // namespace
