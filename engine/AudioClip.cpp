/*
 * Every clip enters a process-wide registry under a fresh id when built and leaves it when
 * destroyed, so other code can keep the id and look the clip up on each use. FromBytes and both
 * Create overloads end in the one constructor, which does the registering. Registry access and
 * sample writes take the audio lock, while GetData reads without it because samples are written on
 * the main thread only.
 */
#include "engine/AudioClip.h"

#include "engine/AudioLock.h"
#include "platform/AudioCodec.h"

#include <atomic>
#include <cassert>
#include <unordered_map>

namespace morvik::engine {

namespace {

// Guarded by the audio lock: the mixer resolves clip ids on its own thread.
std::unordered_map<uint64_t, AudioClip*>& Registry() {
    static std::unordered_map<uint64_t, AudioClip*> clips;
    return clips;
}

// Ids start at 1 and are not reused, so 0 is free to mean "no clip", as AudioSource uses it.
uint64_t NextClipId() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

} // namespace

AudioClip::AudioClip(Key, std::string name, platform::PcmAudio pcm)
    : m_id(NextClipId()), m_name(std::move(name)), m_pcm(std::move(pcm)) {
    assert(m_pcm.sampleRate > 0 && m_pcm.channels > 0 && "AudioClip: needs a rate and a channel count");
    // Registration comes last, so the mixer can only find a clip whose samples are already in
    // place.
    std::lock_guard lock(AudioLock::Mutex());
    Registry()[m_id] = this;
}

AudioClip::~AudioClip() {
    // Waiting here lets a block being mixed finish with the samples still alive. The members are
    // freed after this body, when the id can no longer be found.
    std::lock_guard lock(AudioLock::Mutex());
    Registry().erase(m_id);
}

Result<std::unique_ptr<AudioClip>> AudioClip::FromBytes(std::string name, std::span<const uint8_t> bytes) {
    auto pcm = platform::AudioCodec::Decode(bytes);
    if (!pcm)
        return MakeError("AudioClip: cannot decode '" + name + "': " + pcm.error());
    return Create(std::move(name), std::move(pcm).value());
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, platform::PcmAudio pcm) {
    return std::make_unique<AudioClip>(Key{}, std::move(name), std::move(pcm));
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    assert(lengthSamples >= 0);
    platform::PcmAudio pcm{frequency, channels, {}};
    // Both factors are widened before multiplying, so a long clip does not overflow int.
    pcm.samples.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
    return Create(std::move(name), std::move(pcm));
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    const size_t total = m_pcm.samples.size();
    // An empty clip has no valid offset, so it also fails here and the loop below never indexes an
    // empty buffer.
    if (offsetSamples < 0 || offsetSamples >= samples())
        return false;
    size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(m_pcm.channels);
    for (float& value : out) {
        value = m_pcm.samples[at];
        // A stereo clip of 4 frames holds 8 values: from offset 3 the copy visits 6, 7, 0, 1. A
        // span longer than the clip goes round again.
        at = at + 1 == total ? 0 : at + 1;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    const size_t total = m_pcm.samples.size();
    if (offsetSamples < 0 || offsetSamples >= samples())
        return false;
    size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(m_pcm.channels);
    std::lock_guard lock(AudioLock::Mutex());
    for (float value : data) {
        m_pcm.samples[at] = value;
        at = at + 1 == total ? 0 : at + 1;
    }
    return true;
}

AudioClip* AudioClip::Find(uint64_t id) {
    std::lock_guard lock(AudioLock::Mutex());
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

// The mutex is not recursive, so a caller already holding it must come here and not to Find.
const AudioClip* AudioClip::FindLocked(uint64_t id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

} // namespace morvik::engine
