/*
 * Checks that clips decode from WAV and MP3 bytes, report errors by name, copy samples in a ring
 * and can be looked up by id only while they live.
 */
#include "engine/AudioClip.h"
#include "platform/AudioCodec.h"
#include "tests/engine/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

namespace {

TEST(AudioClip, FromBytesDetectsWavAndMp3) {
    auto pcm = test::SinePcm(440, 1.5, 22050, 2);
    auto wav = platform::AudioCodec::EncodeWav(pcm);
    auto mp3 = platform::AudioCodec::EncodeMp3(test::SinePcm(440, 1.5, 44100, 1));
    ASSERT_TRUE(mp3);

    struct Case {
        const char* name;
        platform::Bytes bytes;
        int frequency;
        int channels;
    };
    const Case cases[] = {{"wav", wav, 22050, 2}, {"mp3", *mp3, 44100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::FromBytes(c.name, c.bytes);
        ASSERT_TRUE(clip) << clip.error();
        EXPECT_EQ((*clip)->name(), c.name);
        EXPECT_EQ((*clip)->frequency(), c.frequency);
        EXPECT_EQ((*clip)->channels(), c.channels);
        // MP3 stores whole frames, so its decoded length can differ slightly from the source.
        EXPECT_NEAR((*clip)->length(), 1.5, 0.03);
        EXPECT_EQ(AudioClip::Find((*clip)->id()), clip->get());
    }
}

TEST(AudioClip, UndecodableBytesNameTheClip) {
    // This filler has neither a RIFF header nor an MP3 frame sync. The error shows that data not
    // recognised as WAV is tried as MP3.
    auto clip = AudioClip::FromBytes("voice-17", std::vector<uint8_t>(500, 0x41));
    ASSERT_FALSE(clip);
    EXPECT_EQ(clip.error(), "AudioClip: cannot decode 'voice-17': AudioCodec: no MP3 frames found");
}

TEST(AudioClip, DataWrapsRoundTheEndAndIdsDieWithTheClip) {
    auto clip = AudioClip::Create("ring", 4, 2, 8000);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
    std::vector<float> data{1, 2, 3, 4, 5, 6};
    // Offsets count samples per channel, so 3 is the last of 4 stereo positions. The pair 1, 2
    // lands there, 3, 4 and 5, 6 wrap to the first two, and the third stays 0.
    ASSERT_TRUE(clip->SetData(data, 3));
    EXPECT_EQ(clip->pcm().samples, (std::vector<float>{3, 4, 5, 6, 0, 0, 1, 2}));
    std::vector<float> out(4);
    ASSERT_TRUE(clip->GetData(out, 3));
    EXPECT_EQ(out, (std::vector<float>{1, 2, 3, 4}));
    // Valid offsets run from 0 to 3: one equal to the length is refused, not wrapped.
    EXPECT_FALSE(clip->SetData(data, 4));
    EXPECT_FALSE(clip->GetData(out, -1));

    // Taken before the reset, since the clip cannot be asked afterwards. The lookup does not keep
    // a clip alive.
    uint64_t id = clip->id();
    clip.reset();
    EXPECT_EQ(AudioClip::Find(id), nullptr);
}

} // namespace
