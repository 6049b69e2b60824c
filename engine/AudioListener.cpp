/*
 * Static calls about the output as a whole, passed on to the audio system's renderer. The getters
 * accept that no audio system exists and answer with silence, the default rate or full volume.
 * SetVolume goes through Get, because the renderer is where the volume is stored.
 */
#include "engine/AudioListener.h"

#include "engine/AudioSystem.h"
#include "engine/NullAudioDevice.h"
#include "platform/FrequencyBands.h"

#include <algorithm>

namespace morvik::engine {

// GetSpectrumData copies every computed band into a span of this fixed size, so the two counts
// must agree.
static_assert(AudioListener::kSpectrumBands == platform::FrequencyBands::kBands);

void AudioListener::GetSpectrumData(std::span<float, kSpectrumBands> samples) {
    auto* audio = AudioSystem::IfExists();
    if (!audio) {
        std::fill(samples.begin(), samples.end(), 0.0f);
        return;
    }
    // This is a copy, so the bands are computed after the audio lock is released.
    auto recent = audio->renderer().RecentOutput();
    auto bands = platform::FrequencyBands::Compute(recent);
    std::copy(bands.begin(), bands.end(), samples.begin());
}

float AudioListener::SpectrumBandWidth() {
    auto* audio = AudioSystem::IfExists();
    int rate = audio ? audio->renderer().sampleRate() : NullAudioDevice::kDefaultRate;
    return static_cast<float>(platform::FrequencyBands::BandWidth(rate));
}

float AudioListener::volume() {
    auto* audio = AudioSystem::IfExists();
    return audio ? audio->renderer().masterVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Get().renderer().SetMasterVolume(volume);
}

} // namespace morvik::engine
