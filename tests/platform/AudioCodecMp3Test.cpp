#include "platform/AudioCodec.h"
#include "platform/Fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>

using namespace morvik;
using namespace morvik::platform;

namespace {

constexpr int kMp3FrameSamples = 1152;

PcmAudio Sine(int rate, int channels, double seconds, double hz) {
    PcmAudio pcm{rate, channels, {}};
    size_t frames = static_cast<size_t>(rate * seconds);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / rate)));
    return pcm;
}

// The strongest frequency of the first channel, from an 8192-point transform of the middle (5.4 Hz bins).
double DominantFrequency(const PcmAudio& pcm) {
    constexpr size_t kSize = 8192;
    Fft fft(kSize);
    std::vector<std::complex<float>> data(kSize);
    size_t start = pcm.frames() / 2 - kSize / 2;
    for (size_t i = 0; i < kSize; ++i)
        data[i] = pcm.samples[(start + i) * pcm.channels];
    fft.Forward(data);
    size_t peak = 1;
    for (size_t k = 1; k < kSize / 2; ++k)
        if (std::abs(data[k]) > std::abs(data[peak]))
            peak = k;
    return static_cast<double>(peak) * pcm.sampleRate / kSize;
}

TEST(AudioCodecMp3, EncodeThenDecodeKeepsLengthRateAndPitch) {
    struct Case {
        int channels;
        double hz;
    };
    for (Case c : {Case{1, 1000}, Case{2, 440}}) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.hz) + " Hz");
        // Made as a WAV fixture first, as a recording would be.
        auto source = AudioCodec::DecodeWav(AudioCodec::EncodeWav(Sine(44100, c.channels, 3.0, c.hz)));
        ASSERT_TRUE(source);
        auto mp3 = AudioCodec::EncodeMp3(*source);
        ASSERT_TRUE(mp3) << mp3.error();

        double kbps = mp3->size() * 8.0 / source->seconds() / 1000.0;
        EXPECT_NEAR(kbps, 128.0, 128.0 * 0.15) << mp3->size() << " bytes";

        EXPECT_EQ(AudioCodec::Detect(*mp3), AudioFormat::Mp3);
        auto decoded = AudioCodec::Decode(*mp3);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded->sampleRate, 44100);
        EXPECT_EQ(decoded->channels, c.channels);
        EXPECT_NEAR(static_cast<double>(decoded->frames()), static_cast<double>(source->frames()),
                    kMp3FrameSamples);
        EXPECT_NEAR(DominantFrequency(*decoded), c.hz, 6.0);
    }
}

TEST(AudioCodecMp3, EmptyInputEncodesButDecodesToAnError) {
    auto mp3 = AudioCodec::EncodeMp3(PcmAudio{44100, 1, {}});
    ASSERT_TRUE(mp3) << mp3.error();
    // No samples to give back is reported, not handed over as a clip that plays nothing.
    auto decoded = AudioCodec::DecodeMp3(*mp3);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error(), "AudioCodec: no MP3 frames found");
}

TEST(AudioCodecMp3, EncoderRejectsShapesItCannotCarry) {
    for (PcmAudio pcm : {PcmAudio{44100, 3, std::vector<float>(300)}, PcmAudio{0, 1, std::vector<float>(10)},
                         PcmAudio{44100, 0, {}}}) {
        auto mp3 = AudioCodec::EncodeMp3(pcm);
        ASSERT_FALSE(mp3);
        EXPECT_EQ(mp3.error().rfind("AudioCodec: ", 0), 0u) << mp3.error();
    }
}

TEST(AudioCodecMp3, GarbageIsAnError) {
    std::mt19937 random(12345);
    Bytes noise(64 * 1024);
    for (auto& b : noise)
        b = static_cast<uint8_t>(random());
    std::string text(20000, 'x');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = "not an mp3 file at all "[i % 23];
    Bytes syncs;
    for (int i = 0; i < 4000; ++i)
        syncs.insert(syncs.end(), {0xFF, 0xFB, 0x00, 0x00});

    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"random", noise},
        {"text", Bytes(text.begin(), text.end())},
        {"frame syncs with bad headers", syncs},
        {"ID3 tag and nothing else", Bytes{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = AudioCodec::Decode(c.bytes);
        ASSERT_FALSE(decoded) << decoded->frames() << " frames came out";
        EXPECT_EQ(decoded.error().rfind("AudioCodec: ", 0), 0u) << decoded.error();
    }
}

TEST(AudioCodecMp3, TruncatedStreamStillGivesWhatArrived) {
    auto mp3 = AudioCodec::EncodeMp3(Sine(44100, 1, 2.0, 600));
    ASSERT_TRUE(mp3);
    Bytes half(mp3->begin(), mp3->begin() + static_cast<std::ptrdiff_t>(mp3->size() / 2));
    auto decoded = AudioCodec::DecodeMp3(half);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_NEAR(decoded->seconds(), 1.0, 0.15);
}

} // namespace
