/*
 * Keeps a list of voices and adds each running one into the device's block. Main-thread calls edit
 * that list under the audio lock, and Mix holds the same lock while it renders. Positions are
 * whole numbers counted in clip frames times the output rate, so changing the output rate means
 * rescaling them. A voice that reaches its end is marked finished but stays listed until Stop
 * removes it or Play replaces it.
 */
#include "engine/AudioRenderer.h"

#include "engine/AudioClip.h"
#include "engine/AudioLock.h"
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace morvik::engine {

namespace {

// One clip sample for an output channel: mono clips feed every channel, stereo clips fold to mono
// for a mono output, and further output channels repeat the clip's last channel.
float ClipSample(const platform::PcmAudio& pcm, size_t frame, int outChannel, int outChannels) {
    // Samples are interleaved: frame 10 of a stereo clip starts at value 20.
    const float* at = pcm.samples.data() + frame * static_cast<size_t>(pcm.channels);
    if (pcm.channels == 1)
        return at[0];
    if (outChannels == 1) {
        float sum = 0;
        for (int c = 0; c < pcm.channels; ++c)
            sum += at[c];
        return sum / static_cast<float>(pcm.channels);
    }
    // With a stereo clip on four outputs, channels 0 and 1 get their own samples and channels 2
    // and 3 repeat channel 1.
    return at[std::min(outChannel, pcm.channels - 1)];
}

} // namespace

AudioRenderer::AudioRenderer(const AudioMixer& mixer) : m_mixer(mixer) {}

void AudioRenderer::SetOutput(int sampleRate, int channels) {
    assert(sampleRate > 0 && channels > 0);
    std::lock_guard lock(AudioLock::Mutex());
    // Positions depend on the output rate, so they are converted before the old rate is
    // overwritten. Going from 44,100 to 48,000, position 66,150 (1.5 clip frames) becomes 48,000 +
    // 24,000 = 72,000, still 1.5 frames. Splitting off the whole frames keeps the intermediate
    // products small.
    for (auto& v : m_voices)
        v.position =
            v.position / m_sampleRate * sampleRate + v.position % m_sampleRate * sampleRate / m_sampleRate;
    m_sampleRate = sampleRate;
    m_channels = channels;
}

int AudioRenderer::sampleRate() const {
    std::lock_guard lock(AudioLock::Mutex());
    return m_sampleRate;
}

AudioRenderer::Voice* AudioRenderer::FindLocked(uint64_t key) {
    for (auto& v : m_voices)
        if (v.key == key)
            return &v;
    return nullptr;
}

const AudioRenderer::Voice* AudioRenderer::FindLocked(uint64_t key) const {
    for (const auto& v : m_voices)
        if (v.key == key)
            return &v;
    return nullptr;
}

void AudioRenderer::Play(uint64_t voice, const VoiceSettings& settings, double seconds) {
    // The group name is copied outside the lock so the mixer thread never waits on an allocation.
    Voice fresh{voice, settings};
    std::lock_guard lock(AudioLock::Mutex());
    const AudioClip* clip = AudioClip::FindLocked(settings.clipId);
    fresh.position = clip ? ToPositionLocked(seconds, *clip) : 0;
    // A missing clip, or a start at or past the end, still stores a voice, but one that is already
    // finished and that State reports as inactive.
    fresh.finished = !clip || fresh.position >= static_cast<int64_t>(clip->samples()) * m_sampleRate;
    // After the swap, fresh holds the old voice. It was declared before the lock guard, so its
    // group string is freed after the lock is released. The replacement is never paused, so a
    // restart also clears a pause.
    if (Voice* existing = FindLocked(voice))
        std::swap(*existing, fresh);
    else
        m_voices.push_back(std::move(fresh));
}

void AudioRenderer::Configure(uint64_t voice, const VoiceSettings& settings) {
    // Declared before the lock for the same reason as in Play: the old group name is swapped into
    // it and freed after unlocking. An unknown voice is ignored.
    VoiceSettings copy = settings;
    std::lock_guard lock(AudioLock::Mutex());
    if (Voice* v = FindLocked(voice)) {
        // A clip change is a new playback (Play), not a setting.
        copy.clipId = v->settings.clipId;
        std::swap(v->settings, copy);
    }
}

void AudioRenderer::SetPaused(uint64_t voice, bool paused) {
    std::lock_guard lock(AudioLock::Mutex());
    if (Voice* v = FindLocked(voice))
        v->paused = paused;
}

void AudioRenderer::Seek(uint64_t voice, double seconds) {
    std::lock_guard lock(AudioLock::Mutex());
    Voice* v = FindLocked(voice);
    const AudioClip* clip = v ? AudioClip::FindLocked(v->settings.clipId) : nullptr;
    if (!v || !clip || v->finished)
        return;
    // The cap is the start of the last clip frame, so seeking too far does not finish the voice: a
    // 100-frame clip stops at frame 99. The inner max keeps an empty clip from giving a negative
    // position.
    v->position = std::min(ToPositionLocked(seconds, *clip),
                           std::max<int64_t>(0, static_cast<int64_t>(clip->samples()) - 1) * m_sampleRate);
}

void AudioRenderer::Stop(uint64_t voice) {
    std::lock_guard lock(AudioLock::Mutex());
    // Order does not matter to the sum; swap-and-pop keeps the removal cheap.
    for (size_t i = 0; i < m_voices.size(); ++i) {
        if (m_voices[i].key == voice) {
            std::swap(m_voices[i], m_voices.back());
            m_voices.pop_back();
            // Play keeps keys unique, so the first match is the only one.
            return;
        }
    }
}

AudioRenderer::VoiceState AudioRenderer::State(uint64_t voice) const {
    std::lock_guard lock(AudioLock::Mutex());
    const Voice* v = FindLocked(voice);
    if (!v || v->finished)
        return {};
    const AudioClip* clip = AudioClip::FindLocked(v->settings.clipId);
    if (!clip)
        return {};
    // Dividing by the output rate gives clip frames, and dividing by the clip's frequency gives
    // seconds. Pitch plays no part, as this is a place in the clip and not time elapsed.
    return VoiceState{true, v->paused,
                      static_cast<double>(v->position) / m_sampleRate /
                          static_cast<double>(clip->frequency())};
}

size_t AudioRenderer::activeVoices() const {
    std::lock_guard lock(AudioLock::Mutex());
    // Paused voices count as active; voices whose clip was destroyed do not, even before the mixer
    // has marked them finished.
    return static_cast<size_t>(std::count_if(m_voices.begin(), m_voices.end(), [](const Voice& v) {
        return !v.finished && AudioClip::FindLocked(v.settings.clipId);
    }));
}

void AudioRenderer::SetMasterVolume(float volume) {
    std::lock_guard lock(AudioLock::Mutex());
    m_masterVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioRenderer::masterVolume() const {
    std::lock_guard lock(AudioLock::Mutex());
    return m_masterVolume;
}

std::array<float, platform::FrequencyBands::kWindow> AudioRenderer::RecentOutput() const {
    std::array<float, platform::FrequencyBands::kWindow> ordered;
    std::lock_guard lock(AudioLock::Mutex());
    // m_recentNext is the slot written next, so it holds the oldest sample and the copy starts
    // there. Until the ring has filled once, the front of the result is zeros.
    std::rotate_copy(m_recent.begin(), m_recent.begin() + static_cast<std::ptrdiff_t>(m_recentNext),
                     m_recent.end(), ordered.begin());
    return ordered;
}

int64_t AudioRenderer::ToPositionLocked(double seconds, const AudioClip& clip) const {
    // Negative times and NaN both become 0, because std::max returns its first argument unless the
    // second compares greater. One second of a 22,050 Hz clip at 44,100 Hz output is 22,050 x
    // 44,100 = 972,405,000, hence the 64-bit result.
    double frames = std::max(0.0, seconds) * clip.frequency();
    return static_cast<int64_t>(std::llround(frames * m_sampleRate));
}

// Adds the voice on top of what is in `out`. The voice's position must lie before the clip's end;
// Play, Seek and the wrap below keep it there.
void AudioRenderer::MixVoiceLocked(Voice& voice, std::span<float> out) {
    const AudioClip* clip = AudioClip::FindLocked(voice.settings.clipId);
    if (!clip || clip->samples() == 0) {
        voice.finished = true;
        return;
    }
    const platform::PcmAudio& pcm = clip->pcm();
    const size_t clipFrames = pcm.frames();
    const size_t frames = out.size() / static_cast<size_t>(m_channels);
    const int64_t rate = m_sampleRate;
    // A 22,050 Hz clip at pitch 1 steps 22,050 per output frame, which is half a clip frame at
    // 44,100 Hz output. The minimum of 1 keeps the position moving forward whatever the pitch.
    const int64_t step =
        std::max<int64_t>(1, std::llround(pcm.sampleRate * static_cast<double>(voice.settings.pitch)));
    const int64_t end = static_cast<int64_t>(clipFrames) * rate;
    const bool loop = voice.settings.loop;
    const float gain = voice.settings.mute ? 0.0f
                                           : voice.settings.volume *
                                                 m_mixer.GainLocked(voice.settings.group) * m_masterVolume;
    int64_t position = voice.position;
    for (size_t f = 0; f < frames; ++f) {
        size_t first = static_cast<size_t>(position / rate);
        // The last frame blends into frame 0 when looping, so the seam is smooth; otherwise it
        // blends with itself and holds its value.
        size_t second = first + 1 < clipFrames ? first + 1 : (loop ? 0 : first);
        // At 44,100 Hz, position 66,150 gives first = 1 and a fraction of 0.5, midway between
        // frames 1 and 2.
        float fraction = static_cast<float>(position % rate) / static_cast<float>(rate);
        float* frame = out.data() + f * static_cast<size_t>(m_channels);
        for (int c = 0; c < m_channels; ++c) {
            float a = ClipSample(pcm, first, c, m_channels);
            float b = ClipSample(pcm, second, c, m_channels);
            frame[c] += (a + (b - a) * fraction) * gain;
        }
        position += step;
        if (position >= end) {
            if (!loop) {
                voice.finished = true;
                break;
            }
            // The remainder carries the overshoot into the next round, so loops do not drift, and
            // it copes with a step longer than the whole clip.
            position %= end;
        }
    }
    voice.position = position;
}

void AudioRenderer::Mix(std::span<float> out) {
    // Voices add into the block, so it has to start as silence.
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard lock(AudioLock::Mutex());
    for (auto& voice : m_voices)
        if (!voice.paused && !voice.finished)
            MixVoiceLocked(voice, out);
    const size_t channels = static_cast<size_t>(m_channels);
    // This runs even with no voices playing, so silence enters the ring and the spectrum falls to
    // zero. An incomplete last frame is left silent.
    for (size_t at = 0; at + channels <= out.size(); at += channels) {
        float sum = 0;
        for (size_t c = 0; c < channels; ++c) {
            // Hard clipping: a device converting to 16 bits would otherwise wrap around.
            out[at + c] = std::clamp(out[at + c], -1.0f, 1.0f);
            sum += out[at + c];
        }
        m_recent[m_recentNext] = sum / static_cast<float>(channels);
        m_recentNext = (m_recentNext + 1) % m_recent.size();
    }
}

} // namespace morvik::engine
