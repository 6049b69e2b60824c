#include "engine/AudioSystem.h"

#include "engine/Engine.h"
#include "engine/FixtureCaptureBackend.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/NullAudioDevice.h"
#include "engine/Time.h"

#include <cassert>
#include <utility>

namespace morvik::engine {

namespace {
uint64_t g_lastGeneration = 0;
} // namespace

// ---------------------------------------------------------------------------------------------------
// FrameHook: the engine system that ticks audio. The engine owns it with its other systems; when the
// engine drops it, which happens only as the engine is destroyed, its destructor ends the audio
// system of that engine. So nothing made for one engine (a test's, say) survives into the next.
// std::function wants a copyable target: copies never own the audio system, only the original does.
// ---------------------------------------------------------------------------------------------------
class AudioSystem::FrameHook {
public:
    explicit FrameHook(uint64_t generation) : m_generation(generation), m_owner(true) {}
    FrameHook(const FrameHook& other) : m_generation(other.m_generation), m_owner(false) {}
    FrameHook(FrameHook&& other) noexcept
        : m_generation(other.m_generation), m_owner(std::exchange(other.m_owner, false)) {}
    FrameHook& operator=(const FrameHook&) = delete;
    FrameHook& operator=(FrameHook&&) = delete;
    ~FrameHook() {
        if (m_owner)
            AudioSystem::EngineGone(m_generation);
    }

    void operator()() const {
        AudioSystem* audio = AudioSystem::IfExists();
        if (audio && audio->m_generation == m_generation)
            audio->Tick();
    }

private:
    uint64_t m_generation;
    bool m_owner;
};

std::unique_ptr<AudioSystem>& AudioSystem::Slot() {
    static std::unique_ptr<AudioSystem> slot;
    return slot;
}

AudioSystem& AudioSystem::Get() {
    assert(MainThread::IsMainThread());
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<AudioSystem>(Key{});
        Engine::Current().AddSystem(FramePhase::Input, FrameHook(slot->m_generation));
    }
    return *slot;
}

AudioSystem* AudioSystem::IfExists() {
    return Slot().get();
}

void AudioSystem::EngineGone(uint64_t generation) {
    auto& slot = Slot();
    if (slot && slot->m_generation == generation) {
        // Moved out first: code run by the destructor must already see no audio system.
        auto dying = std::move(slot);
        dying.reset();
    }
}

AudioSystem::AudioSystem(Key)
    : m_generation(++g_lastGeneration), m_lastTick(Time::unscaledTime()),
      m_device(std::make_unique<NullAudioDevice>()), m_capture(std::make_unique<FixtureCaptureBackend>()) {
    StartDevice();
}

AudioSystem::~AudioSystem() {
    m_microphone.Finish(*m_capture);
    m_device->Stop();
}

void AudioSystem::StartDevice() {
    auto started = m_device->Start([this](std::span<float> out) { m_renderer.Mix(out); });
    if (!started) {
        Log::Error(started.error());
        return;
    }
    m_renderer.SetOutput(m_device->sampleRate(), m_device->channels());
}

Result<void> AudioSystem::UseDevice(std::unique_ptr<AudioDevice>&& device) {
    assert(MainThread::IsMainThread() && device);
    m_device->Stop();
    m_device = std::move(device);
    auto started = m_device->Start([this](std::span<float> out) { m_renderer.Mix(out); });
    if (!started) {
        m_device = std::make_unique<NullAudioDevice>();
        StartDevice();
        return started;
    }
    m_renderer.SetOutput(m_device->sampleRate(), m_device->channels());
    return {};
}

void AudioSystem::UseCapture(std::unique_ptr<AudioCaptureBackend>&& capture) {
    assert(MainThread::IsMainThread() && capture);
    m_microphone.Finish(*m_capture);
    m_capture = std::move(capture);
}

void AudioSystem::Tick() {
    double now = Time::unscaledTime();
    double seconds = now - m_lastTick;
    m_lastTick = now;
    m_device->Advance(seconds);
    m_capture->Advance(seconds);
    m_microphone.Flush(*m_capture);
}

} // namespace morvik::engine
