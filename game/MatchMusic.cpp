#include "game/MatchMusic.h"

#include <cmath>
#include <numbers>

namespace morvik::game {

namespace {

// Low rate, one channel: the clips are background tones, and the night clip is long.
constexpr int kRate = 8000;
constexpr float kVolume = 0.08f;

constexpr std::array<MatchClipRow, kMatchClipCount> kRows = {{
    {"lobby", 8.0f, 220.0f},
    {"day", 8.0f, 262.0f},
    {"night", 40.0f, 147.0f},
    {"judgement", 8.0f, 196.0f},
    {"end", 8.0f, 330.0f},
    {"defence", 8.0f, 175.0f},
    {"acquittal", 4.0f, 392.0f},
    {"voting", 8.0f, 233.0f},
    {"jester", 1.0f, 523.0f},
    {"heal", 1.0f, 440.0f},
    {"kill", 1.0f, 110.0f},
    {"jail", 1.0f, 98.0f},
    {"ghost", 1.0f, 659.0f},
}};

std::unique_ptr<engine::AudioClip> Tone(const MatchClipRow& row) {
    platform::PcmAudio pcm;
    pcm.sampleRate = kRate;
    pcm.channels = 1;
    const auto frames = static_cast<size_t>(row.seconds * kRate);
    pcm.samples.resize(frames);
    const double step = 2 * std::numbers::pi * row.pitchHz / kRate;
    for (size_t i = 0; i < frames; ++i) {
        // A root and its fifth, fading in and out over each second so loops join softly.
        const double t = static_cast<double>(i);
        const double envelope = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * std::fmod(t / kRate, 1.0));
        pcm.samples[i] =
            static_cast<float>(kVolume * envelope * (std::sin(step * t) + 0.5 * std::sin(1.5 * step * t)));
    }
    return engine::AudioClip::Create(std::string(row.name), std::move(pcm));
}

} // namespace

const std::array<MatchClipRow, kMatchClipCount>& MatchClipRows() {
    return kRows;
}

std::vector<std::unique_ptr<engine::AudioClip>> MakeMatchMusic() {
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    for (const auto& row : kRows)
        clips.push_back(Tone(row));
    return clips;
}

} // namespace morvik::game
