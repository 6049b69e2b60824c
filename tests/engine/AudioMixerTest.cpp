/*
 * Plays a sine through the mixer into a device that keeps its output, and compares the peak with
 * the gain expected from group, source and master volumes. SetUp builds the chain Master, Music,
 * Jingles. Volumes can be changed before or during play, and they take effect as the harness
 * advances.
 */
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvik;
using namespace morvik::engine;

namespace {

struct AudioMixerTest : ::testing::Test {
    test::Harness h;
    // Borrowed: the audio system owns the device once SetUp has handed it over.
    test::CapturingDevice* device = nullptr;
    AudioMixer* mixer = nullptr;
    AudioSource* source = nullptr;
    // An amplitude of 0.5 is the peak to expect at 0 dB, and ten seconds outlast every measurement
    // here.
    std::unique_ptr<AudioClip> clip = test::SineClip(440, 10.0, 44100, 1, 0.5);

    void SetUp() override {
        auto capturing = std::make_unique<test::CapturingDevice>();
        // The pointer is taken before the move, which leaves the unique_ptr empty.
        device = capturing.get();
        ASSERT_TRUE(AudioSystem::Get().UseDevice(std::move(capturing)));
        mixer = &AudioSystem::Get().mixer();
        ASSERT_TRUE(mixer->AddGroup("Music"));
        // The parent has to exist already, as AddGroup refuses an unknown one.
        ASSERT_TRUE(mixer->AddGroup("Jingles", "Music"));
        source = &h.scene().CreateObject("speaker").AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip.get());
    }

    // Peak of what reached the device over a tenth of a second of play.
    float PlayAndMeasure() {
        // Output from an earlier run would otherwise still count towards the peak.
        device->output.clear();
        source->Play();
        h.Advance(0.1);
        source->Stop();
        return device->Peak();
    }
};

TEST_F(AudioMixerTest, GroupVolumesInDecibelsScaleTheMix) {
    struct Case {
        const char* name;
        float masterDb;
        float musicDb;
        const char* group;
        float volume;
        bool mute;
        float peak;
    };
    // Gain is 10^(dB/20), so -6.0206 dB halves 0.5 to 0.25, +3 dB gives 0.5 * 1.4125 = 0.7063, and
    // two halvings in a chain give 0.125.
    const Case cases[] = {
        {"0 dB", 0, 0, "Music", 1, false, 0.5f},
        {"-6 dB halves", 0, -6.0206f, "Music", 1, false, 0.25f},
        {"+3 dB", 0, 3, "Music", 1, false, 0.7063f},
        {"-80 dB silences", 0, -80, "Music", 1, false, 0.0f},
        {"below the floor is the floor", 0, -200, "Music", 1, false, 0.0f},
        {"a parent at -80 silences its children", 0, -80, "Jingles", 1, false, 0.0f},
        {"Master at -80 silences everything", -80, 0, "", 1, false, 0.0f},
        {"parent and child gains multiply", -6.0206f, -6.0206f, "Jingles", 1, false, 0.125f},
        {"an unknown group plays through Master", 0, -80, "NoSuchGroup", 1, false, 0.5f},
        {"source volume", 0, 0, "Music", 0.5f, false, 0.25f},
        {"mute", 0, 0, "Music", 1, true, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mixer and source are shared by the cases, so each one sets all the values again.
        ASSERT_TRUE(mixer->SetGroupVolume("Master", c.masterDb));
        ASSERT_TRUE(mixer->SetGroupVolume("Music", c.musicDb));
        source->SetOutputAudioMixerGroup(c.group);
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        float peak = PlayAndMeasure();
        // Silence must be exact. By the formula -80 dB would leave 0.00005, which the tolerance
        // would let through, so the floor has to count as no sound at all.
        if (c.peak == 0.0f)
            EXPECT_EQ(peak, 0.0f);
        else
            EXPECT_NEAR(peak, c.peak, 0.005f);
    }
}

TEST_F(AudioMixerTest, ExposedParametersSetTheirGroup) {
    ASSERT_TRUE(mixer->ExposeParameter("MusicVolume", "Music"));
    EXPECT_FALSE(mixer->ExposeParameter("MusicVolume", "Master")) << "names are unique";
    EXPECT_FALSE(mixer->ExposeParameter("Other", "NoSuchGroup"));
    source->SetOutputAudioMixerGroup("Jingles");

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80));
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -80.0f);
    EXPECT_EQ(mixer->GroupVolume("Music"), -80.0f);
    EXPECT_EQ(PlayAndMeasure(), 0.0f);

    // A value above the maximum is accepted and clamped, not refused.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", 45));
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), AudioMixer::kMaxDecibels);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", 0));
    EXPECT_NEAR(PlayAndMeasure(), 0.5f, 0.005f);

    EXPECT_FALSE(mixer->SetFloat("NotExposed", -10));
    EXPECT_FALSE(mixer->GetFloat("NotExposed").has_value());
    EXPECT_FALSE(mixer->AddGroup("Music")) << "names are unique";
    EXPECT_FALSE(mixer->AddGroup("Orphan", "NoSuchParent"));
}

TEST_F(AudioMixerTest, SourcesSumAndChangesApplyWhilePlaying) {
    auto& second = h.scene().CreateObject("second").AddComponent<AudioSource>();
    second.SetPlayOnAwake(false);
    second.SetClip(clip.get());
    source->SetVolume(0.5f);
    second.SetVolume(0.5f);
    device->output.clear();
    source->Play();
    second.Play();
    // Both sources started before the same advance with the same clip, so their peaks coincide:
    // 0.25 + 0.25 = 0.5.
    h.Advance(0.1);
    EXPECT_NEAR(device->Peak(), 0.5f, 0.005f) << "two in-phase sources at half volume";

    second.Stop();
    source->SetVolume(0.0f);
    // Lets the new volume take hold before the output is cleared, so the peak covers only what
    // came after the change.
    h.Step();
    device->output.clear();
    h.Advance(0.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(device->Peak(), 0.0f);
}

TEST_F(AudioMixerTest, OutputIsClippedNotWrapped) {
    // 20 dB is a gain of 10, which would take the 0.5 sine to 5.0, far beyond full scale.
    ASSERT_TRUE(mixer->SetGroupVolume("Master", 20));
    EXPECT_FLOAT_EQ(PlayAndMeasure(), 1.0f);
}

} // namespace
