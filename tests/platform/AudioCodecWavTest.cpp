/*
 * Checks WAV encoding and decoding against byte sequences assembled in memory, so no sample files
 * are needed. Small builders write little-endian fields, wrap them into chunks and wrap the chunks
 * into a RIFF file; a test can bend one field and leave the rest well formed. The round-trip test
 * goes from samples to bytes and back, while the layout and error tests feed hand-built files
 * straight to the decoder. Error cases compare message fragments, so the wording of the codec's
 * errors is part of what is tested.
 */
#include "platform/AudioCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::platform;

namespace {

// A sine already on the 16-bit grid, so a WAV round trip must give back exactly the same floats.
PcmAudio QuantisedSine(int rate, int channels, double seconds, double hz) {
    PcmAudio pcm{rate, channels, {}};
    size_t frames = static_cast<size_t>(rate * seconds);
    for (size_t i = 0; i < frames; ++i) {
        // The peak is 0.6 * 32768, about 19661, well inside the 16-bit range, so the encoder's
        // clamping cannot alter a sample. The second channel is the negated first, which makes
        // swapped channels show up as a mismatch.
        double v = 0.6 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(std::round((c == 0 ? v : -v) * 32768.0) / 32768.0f);
    }
    return pcm;
}

// Low byte first, as RIFF requires: 0x1234 becomes 34 12.
void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    for (int s = 0; s < 32; s += 8)
        b.push_back(static_cast<uint8_t>(v >> s));
}
// UINT32_MAX for declared means "use the real body size"; another value lets a test write a size
// that lies. The pad byte after an odd body is not counted in the size field, so a 5-byte body is
// declared as 5 but takes 6 bytes. The id must have at least four characters, because exactly four
// are copied.
Bytes Chunk(const char* id, const Bytes& body, uint32_t declared = UINT32_MAX) {
    Bytes b(id, id + 4);
    Put32(b, declared == UINT32_MAX ? static_cast<uint32_t>(body.size()) : declared);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2)
        b.push_back(0);
    return b;
}
// Builds the 16-byte basic fmt body. A negative blockAlign derives the frame size, for instance 2
// channels * 16 bits / 8 = 4; a test passes its own value to make the field disagree with the
// others.
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int blockAlign = -1) {
    Bytes b;
    Put16(b, tag);
    Put16(b, channels);
    Put32(b, rate);
    uint16_t align =
        blockAlign < 0 ? static_cast<uint16_t>(channels * bits / 8) : static_cast<uint16_t>(blockAlign);
    Put32(b, rate * align);
    Put16(b, align);
    Put16(b, bits);
    return b;
}
// The RIFF size counts the form type and the chunks but not the eight bytes before them, so the
// form type starts at offset 8.
Bytes Riff(std::initializer_list<Bytes> chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const auto& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b{'R', 'I', 'F', 'F'};
    Put32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

TEST(AudioCodecWav, RoundTripIsExact) {
    struct Case {
        int rate;
        int channels;
    };
    for (Case c : {Case{44100, 1}, Case{22050, 2}, Case{8000, 1}, Case{96000, 2}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        PcmAudio pcm = QuantisedSine(c.rate, c.channels, 0.25, 440);
        Bytes wav = AudioCodec::EncodeWav(pcm);
        // The 44 bytes are 12 of RIFF header, 8 + 16 of fmt chunk and 8 of data header. At 44100
        // Hz mono, 0.25 s gives 11025 samples and a file of 22094 bytes.
        EXPECT_EQ(wav.size(), 44 + pcm.samples.size() * 2);
        EXPECT_EQ(AudioCodec::Detect(wav), AudioFormat::Wav);
        auto decoded = AudioCodec::Decode(wav);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded->sampleRate, c.rate);
        EXPECT_EQ(decoded->channels, c.channels);
        EXPECT_EQ(decoded->samples, pcm.samples);
        EXPECT_EQ(AudioCodec::EncodeWav(*decoded), wav);
    }
}

TEST(AudioCodecWav, EncodingClampsOutOfRangeSamples) {
    // Full scale is lopsided: -1.0 fits as -32768, but 1.0 would be 32768 and has to stop at
    // 32767. NaN has no nearest value and must come out as silence.
    PcmAudio pcm{8000, 1, {2.0f, -2.0f, 1.0f, -1.0f, NAN}};
    auto decoded = AudioCodec::DecodeWav(AudioCodec::EncodeWav(pcm));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->samples, (std::vector<float>{32767 / 32768.0f, -1.0f, 32767 / 32768.0f, -1.0f, 0.0f}));
}

TEST(AudioCodecWav, ReadsEightBitFloatAndExtensibleLayouts) {
    // Eight-bit WAV samples are unsigned with silence at 128, so 64 becomes (64 - 128) / 128 =
    // -0.5.
    Bytes eightBit{0, 128, 255, 64};
    Bytes floats;
    // Infinity must be read as 0, while 1.5 is finite and must pass through unclamped.
    for (float f : {0.25f, -0.5f, INFINITY, 1.5f}) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        Put32(floats, bits);
    }
    Bytes extensible = Fmt(0xFFFE, 2, 48000, 16);
    Put16(extensible, 22);
    Put16(extensible, 16);
    Put32(extensible, 3);
    Put16(extensible, 1); // sub-format: PCM, rest of the GUID
    // These 14 bytes are zero here, so the case passes only while the decoder takes the format
    // from the first two sub-format bytes and does not insist on the rest.
    extensible.insert(extensible.end(), 14, 0);
    Bytes pcm16;
    for (int16_t s : {16384, -16384})
        Put16(pcm16, static_cast<uint16_t>(s));

    struct Case {
        const char* name;
        Bytes file;
        int rate;
        int channels;
        std::vector<float> samples;
    };
    // In the last case a frame is 4 bytes and the data holds 6, so the trailing 1, 2 must be
    // dropped. Its 5-byte and 3-byte chunks are found correctly only if the reader skips their pad
    // bytes.
    const Case cases[] = {
        {"8-bit mono",
         Riff({Chunk("fmt ", Fmt(1, 1, 11025, 8)), Chunk("data", eightBit)}),
         11025,
         1,
         {-1.0f, 0.0f, 127 / 128.0f, -0.5f}},
        {"float stereo",
         Riff({Chunk("fmt ", Fmt(3, 2, 32000, 32)), Chunk("data", floats)}),
         32000,
         2,
         {0.25f, -0.5f, 0.0f, 1.5f}},
        {"extensible 16-bit",
         Riff({Chunk("fmt ", extensible), Chunk("data", pcm16)}),
         48000,
         2,
         {0.5f, -0.5f}},
        {"unknown chunks, odd sizes and a partial last frame",
         Riff({Chunk("LIST", Bytes(5, 'x')), Chunk("fmt ", Fmt(1, 2, 8000, 16)), Chunk("fact", Bytes(3, 0)),
               Chunk("data", Bytes{0, 0x40, 0, 0xC0, 1, 2})}),
         8000,
         2,
         {0.5f, -0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = AudioCodec::DecodeWav(c.file);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded->sampleRate, c.rate);
        EXPECT_EQ(decoded->channels, c.channels);
        EXPECT_EQ(decoded->samples, c.samples);
    }
}

TEST(AudioCodecWav, MalformedFilesAreClearErrors) {
    Bytes data = Chunk("data", Bytes(8, 0));
    Bytes good = Riff({Chunk("fmt ", Fmt(1, 1, 8000, 16)), data});
    // Removes half of the 8 data bytes but leaves the size fields as they were, hence "claims 8
    // bytes but only 4 follow".
    Bytes truncated(good.begin(), good.end() - 4);
    Bytes badForm = good;
    badForm[8] = 'X';

    struct Case {
        const char* name;
        Bytes file;
        const char* expected;
    };
    const Case cases[] = {
        {"empty", {}, "no RIFF/WAVE header"},
        {"not RIFF", Bytes(64, 'a'), "no RIFF/WAVE header"},
        {"RIFF but not WAVE", badForm, "no RIFF/WAVE header"},
        {"short fmt", Riff({Chunk("fmt ", Bytes(10, 0)), data}), "fmt chunk is 10 bytes"},
        {"24-bit", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 24)), data}),
         "unsupported WAV format (tag 1, 24 bits)"},
        {"compressed", Riff({Chunk("fmt ", Fmt(2, 1, 8000, 4)), data}), "unsupported WAV format (tag 2"},
        {"six channels", Riff({Chunk("fmt ", Fmt(1, 6, 8000, 16)), data}), "6 channels"},
        {"no channels", Riff({Chunk("fmt ", Fmt(1, 0, 8000, 16)), data}), "0 channels"},
        {"rate zero", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), data}), "sample rate 0 is out of range"},
        {"block align", Riff({Chunk("fmt ", Fmt(1, 2, 8000, 16, 3)), data}), "block align 3 does not match"},
        {"data before fmt", Riff({data, Chunk("fmt ", Fmt(1, 1, 8000, 16))}), "no fmt chunk before its data"},
        {"data past the end", truncated, "data chunk claims 8 bytes but only 4 follow"},
        {"chunk past the end", Riff({Chunk("LIST", Bytes(4, 0), 400), data}),
         "chunk 'LIST' runs past the end"},
        {"no data", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 16))}), "WAV has no data chunk"},
        {"no chunks", Riff({}), "WAV has no fmt chunk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = AudioCodec::DecodeWav(c.file);
        ASSERT_FALSE(decoded);
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(decoded.error().rfind("AudioCodec: ", 0), 0u) << decoded.error();
        EXPECT_NE(decoded.error().find(c.expected), std::string::npos) << decoded.error();
    }
}

} // namespace
