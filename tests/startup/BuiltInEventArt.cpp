/*
 * Makes the event's menu mask, its chime and the catalogue that describes them. The picture and
 * the samples come from fixed numbers alone, so a repeated run gives the same result to compare
 * the shipped files with; the catalogue takes the file sizes from the caller, so the files must be
 * written first.
 */
#include "tests/startup/BuiltInEventArt.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace morvik::test {

namespace {

constexpr Rgba kRed{206, 52, 48};
constexpr Rgba kGreen{46, 140, 72};
constexpr Rgba kGold{236, 184, 52};
constexpr Rgba kCord{90, 64, 40};
constexpr Rgba kSnow{250, 250, 255, 220};

// Stands for an asset the event does not have: the name is the text "null", not a JSON null, and
// all four fields are present.
nlohmann::json NoFile() {
    return {{"FileName", "null"}, {"FileSize", "0"}, {"EventID", "0"}, {"URL", ""}};
}

} // namespace

PixelArt BuiltInEventArt::MenuMaskDay() {
    constexpr int kWidth = 270, kHeight = 480;
    PixelArt art(kWidth, kHeight);
    // The garland across the top, pennants hanging from it in turn of colour.
    art.DrawLine(0, 18, kWidth, 30, 3, kCord);
    const Rgba colours[] = {kRed, kGreen, kGold};
    for (int i = 0; i < 9; ++i) {
        const int x = 6 + i * 30;
        // Follows the cord, which drops 12 pixels over the width: the first pennant hangs at 18,
        // the last, at x 246, at 28.
        const int y = 18 + (x * 12) / kWidth;
        art.FillTriangle(x, y, x + 24, y, x + 12, y + 34, colours[i % 3]);
    }
    // Snow that does not lie on a grid, from a fixed little sequence.
    uint32_t seed = 7;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % kWidth);
        seed = seed * 1103515245u + 12345u;
        // Gives rows 60 to 469, so with a radius of at most 4 no flake reaches the bottom edge.
        const int y = 60 + static_cast<int>((seed >> 8) % (kHeight - 70));
        const int r = 2 + static_cast<int>((seed >> 4) % 3);
        art.FillEllipse(x, y, r, r, kSnow);
    }
    return art;
}

platform::PcmAudio BuiltInEventArt::Chime() {
    constexpr int kRate = 44100;
    constexpr double kNote = 0.22;
    const double pitches[] = {880.0, 1318.5};
    platform::PcmAudio audio;
    audio.sampleRate = kRate;
    audio.channels = 1;
    for (double pitch : pitches) {
        const int frames = static_cast<int>(kNote * kRate);
        for (int i = 0; i < frames; ++i) {
            // Time starts again at 0 for each note, so each gets its own rise over 5 ms and its
            // own fall, to about 0.14 of full strength at 0.22 s.
            const double t = static_cast<double>(i) / kRate;
            // A quick rise and a bell-like fall, so that the notes do not click.
            const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 9.0);
            audio.samples.push_back(
                static_cast<float>(0.5 * envelope * std::sin(2 * std::numbers::pi * pitch * t)));
        }
    }
    return audio;
}

std::string BuiltInEventArt::CatalogueJson(size_t maskBytes, size_t musicBytes) {
    const std::string id = std::to_string(kEventId);
    nlohmann::json event = {
        {"ButtonsMask", NoFile()},
        {"MenuMaskDay",
         {{"FileName", "EMD1.png"}, {"FileSize", std::to_string(maskBytes)}, {"EventID", id}, {"URL", ""}}},
        {"MenuMaskNight", NoFile()},
        {"InGameMaskDay", NoFile()},
        {"InGameMaskNight", NoFile()},
        {"MenuMusic",
         {{"FileName", "Em1.mp3"}, {"FileSize", std::to_string(musicBytes)}, {"EventID", id}, {"URL", ""}}},
    };
    // The catalogue is a list of events, so even a single one is wrapped in an array.
    return nlohmann::json::array({event}).dump(2) + "\n";
}

} // namespace morvik::test
