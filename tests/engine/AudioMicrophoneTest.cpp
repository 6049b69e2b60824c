/*
 * Records from a capture backend that plays a WAV file in place of a real microphone, and checks
 * the position, contents and end of a recording. A test writes a fixture file, installs a backend
 * for it, starts a recording and advances the harness, which makes the samples arrive at the pace
 * of the simulated time. Start hands the caller the clip that is being filled, so its samples can
 * be read while recording goes on.
 */
#include "engine/AudioSystem.h"
#include "engine/FixtureCaptureBackend.h"
#include "engine/Microphone.h"
#include "platform/AudioCodec.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

namespace {

// The folder is declared first, so it is destroyed after the harness and the fixture files are
// there for as long as the harness runs.
struct AudioMicrophoneTest : ::testing::Test {
    test::TempDir folder;
    test::Harness h;
    platform::PcmAudio fixture;

    std::filesystem::path WriteFixture(const platform::PcmAudio& pcm, const std::string& name = "voice.wav") {
        auto path = folder.path() / name;
        auto bytes = platform::AudioCodec::EncodeWav(pcm);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // A one-second spoken-word stand-in, read back as the microphone will read it.
    void UseSineFixture(int rate = 44100, int channels = 1) {
        auto pcm = test::SinePcm(440, 1.0, rate, channels);
        auto path = WriteFixture(pcm);
        // Encoding can round the samples. Sending them through the codec here gives the values the
        // recording will hold, so they can be compared exactly.
        fixture = platform::AudioCodec::DecodeWav(platform::AudioCodec::EncodeWav(pcm)).value();
        AudioSystem::Get().UseCapture(std::make_unique<FixtureCaptureBackend>(path));
    }
};

TEST_F(AudioMicrophoneTest, FixtureYieldsFortyFourThousandSamplesASecond) {
    UseSineFixture();
    EXPECT_EQ(Microphone::devices(), std::vector<std::string>{"Fixture microphone"});
    // An empty device name stands for the default device, and the calls below accept either that
    // or its real name.
    auto clip = Microphone::Start("", false, 5);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ((*clip)->samples(), 5 * 44100);
    EXPECT_EQ((*clip)->frequency(), 44100);
    EXPECT_EQ((*clip)->channels(), 1);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_TRUE(Microphone::IsRecording("Fixture microphone"));
    EXPECT_FALSE(Microphone::IsRecording("Some other microphone"));

    h.Advance(2.0);
    EXPECT_EQ(Microphone::GetPosition(""), 88200);
    // The one-second fixture, twice over, then the silence not yet recorded.
    const auto& recorded = (*clip)->pcm().samples;
    // A stride of 997 keeps the check short, and as it does not divide 44100, the second pass over
    // the fixture is sampled at other places than the first.
    for (size_t i = 0; i < 88200; i += 997)
        ASSERT_EQ(recorded[i], fixture.samples[i % 44100]) << "sample " << i;
    EXPECT_EQ(recorded[88200], 0.0f);

    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    h.Advance(1.0);
    // The reference still points into the clip's own buffer, so a sample written after End would
    // show here.
    EXPECT_EQ(recorded[88200], 0.0f) << "nothing recorded after End";
}

// After 1.5 s a looping one-second clip has wrapped once: 66150 - 44100 = 22050. Without the loop
// the recording stops by itself when the clip is full, and the position goes back to 0.
TEST_F(AudioMicrophoneTest, LoopWrapsAndAFullClipEndsTheRecording) {
    UseSineFixture();
    struct Case {
        bool loop;
        bool recording;
        int position;
    };
    for (Case c : {Case{true, true, 22050}, Case{false, false, 0}}) {
        SCOPED_TRACE(c.loop ? "loop" : "once");
        auto clip = Microphone::Start("", c.loop, 1);
        ASSERT_TRUE(clip);
        h.Advance(1.5);
        EXPECT_EQ(Microphone::IsRecording(""), c.recording);
        EXPECT_EQ(Microphone::GetPosition(""), c.position);
        Microphone::End("");
    }
}

// The position counts samples at the requested frequency, whatever the file's own rate: two
// seconds at 16000 Hz give 32000. The four-second clip cannot fill up in that time.
TEST_F(AudioMicrophoneTest, RatesAndChannelsOfTheFixtureDoNotChangeThePace) {
    struct Case {
        int fixtureRate;
        int fixtureChannels;
        int frequency;
    };
    for (Case c : {Case{22050, 2, 44100}, Case{48000, 1, 44100}, Case{44100, 1, 16000}}) {
        SCOPED_TRACE(std::to_string(c.fixtureRate) + " Hz fixture, recording at " +
                     std::to_string(c.frequency));
        UseSineFixture(c.fixtureRate, c.fixtureChannels);
        auto clip = Microphone::Start("", false, 4, c.frequency);
        ASSERT_TRUE(clip);
        h.Advance(2.0);
        EXPECT_EQ(Microphone::GetPosition(""), 2 * c.frequency);
        Microphone::End("");
    }
}

// No fixture is installed, so the harness's own capture is used. The position must still move as
// if sound were arriving.
TEST_F(AudioMicrophoneTest, WithoutAFixtureItRecordsSilenceAtTheSamePace) {
    auto clip = Microphone::Start("", false, 3);
    ASSERT_TRUE(clip);
    h.Advance(2.0);
    EXPECT_EQ(Microphone::GetPosition(""), 88200);
    const auto& recorded = (*clip)->pcm().samples;
    EXPECT_TRUE(std::all_of(recorded.begin(), recorded.end(), [](float s) { return s == 0.0f; }));
}

// Looping rules out the recording ending because the clip is full. The microphone does not keep
// the clip alive, and by the end of the next step it has stopped.
TEST_F(AudioMicrophoneTest, DestroyingTheClipEndsTheRecording) {
    UseSineFixture();
    auto clip = Microphone::Start("", true, 2);
    ASSERT_TRUE(clip);
    h.Advance(0.5);
    clip->reset();
    h.Step();
    EXPECT_FALSE(Microphone::IsRecording(""));
}

TEST_F(AudioMicrophoneTest, BadRequestsAndFixturesAreErrors) {
    auto garbage = folder.path() / "garbage.wav";
    // Has the RIFF and WAVE marks in their usual places but no valid chunks after them, so it
    // looks like a WAV file until it is decoded.
    std::ofstream(garbage) << "RIFF0000WAVEnonsense";
    struct Case {
        const char* name;
        std::filesystem::path fixture;
        const char* device;
        int length;
        int frequency;
        const char* expected;
    };
    const Case cases[] = {
        {"unknown device", {}, "USB headset", 5, 44100, "Microphone: no capture device named 'USB headset'"},
        {"no length", {}, "", 0, 44100, "Microphone: length 0 s is outside 1..3600"},
        {"too long", {}, "", 7200, 44100, "Microphone: length 7200 s is outside 1..3600"},
        {"bad frequency", {}, "", 5, 0, "Microphone: frequency 0 Hz is out of range"},
        {"missing fixture", folder.path() / "missing.wav", "", 5, 44100,
         "Microphone: cannot read the fixture"},
        {"malformed fixture", garbage, "", 5, 44100, "AudioCodec: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSystem::Get().UseCapture(std::make_unique<FixtureCaptureBackend>(c.fixture));
        auto clip = Microphone::Start(c.device, false, c.length, c.frequency);
        ASSERT_FALSE(clip);
        // The expected text may stand anywhere, because a codec error is wrapped: it follows the
        // microphone's own prefix, which the next check requires at the very start.
        EXPECT_NE(clip.error().find(c.expected), std::string::npos) << clip.error();
        EXPECT_EQ(clip.error().rfind("Microphone: ", 0), 0u) << clip.error();
        EXPECT_FALSE(Microphone::IsRecording(""));
    }
}

} // namespace
