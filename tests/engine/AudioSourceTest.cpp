/*
 * Plays generated sine tones through a source while the harness steps game time, and checks the
 * playing flag, the position and the renderer's voice count. The fixture's source has play on
 * awake switched off, so a test decides when it starts. The clips belong to the tests and the
 * source does not keep them alive, so it has to cope with a clip that is gone. The lifetime tests
 * build their own harness instead, because starting and ending an engine is part of what they
 * check.
 */
#include "engine/AudioSource.h"
#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvik;
using namespace morvik::engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct AudioSourceTest : ::testing::Test {
    test::Harness h{kFrame};
    AudioSource* source = nullptr;

    void SetUp() override {
        h.LoadScene(0, [this](Scene& s) {
            source = &s.CreateObject("speaker").AddComponent<AudioSource>();
            // A source left at its default begins to play at its Start, so this is set before the
            // first frame runs.
            source->SetPlayOnAwake(false);
        });
    }
};

TEST_F(AudioSourceTest, OneSecondClipStopsAfterOneSecondOfGameTimeUnlessLooped) {
    struct Case {
        bool loop;
        int rate;
        int channels;
    };
    // Clips at other rates are resampled, so they take their own length too.
    for (Case c : {Case{false, 44100, 1}, Case{true, 44100, 1}, Case{false, 22050, 2}, Case{true, 48000, 2},
                   Case{false, 8000, 1}}) {
        SCOPED_TRACE(std::string(c.loop ? "looped " : "") + std::to_string(c.rate) + " Hz");
        auto clip = test::SineClip(440, 1.0, c.rate, c.channels);
        EXPECT_FLOAT_EQ(clip->length(), 1.0f);
        source->SetClip(clip.get());
        source->SetLoop(c.loop);
        source->Play();
        EXPECT_TRUE(source->isPlaying());

        h.Advance(0.5);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), 0.5, 1e-3);
        // Half of the clip's 60 frames are done; 29 more leave it one frame short of its end.
        h.Advance(0.5 - kFrame);
        EXPECT_TRUE(source->isPlaying()) << "stopped a frame early";
        // Frame 60 reaches 1.0 s, where a plain source stops and a looped one wraps to position 0.
        h.Step();
        EXPECT_EQ(source->isPlaying(), c.loop);
        if (c.loop) {
            EXPECT_NEAR(source->time(), 0.0, 1e-3);
            // 2.25 s from position 0 is two full loops and a quarter, hence the 0.25 below.
            h.Advance(2.25);
            EXPECT_TRUE(source->isPlaying());
            EXPECT_NEAR(source->time(), 0.25, 1e-3);
        } else {
            EXPECT_EQ(source->time(), 0.0f);
        }
        source->Stop();
        // The clip is destroyed at the end of this pass while the source lives on for the next
        // case, so it is detached first.
        source->SetClip(nullptr);
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayResumesIt) {
    auto clip = test::SineClip(440, 2.0);
    source->SetClip(clip.get());
    source->Play();
    h.Advance(0.25);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    h.Advance(1.0);
    EXPECT_NEAR(source->time(), 0.25, 1e-3);

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    h.Advance(0.25);
    EXPECT_NEAR(source->time(), 0.5, 1e-3);

    source->Pause();
    source->UnPause();
    // Seeks while playing: 1.5 plus the next 0.25 s gives 1.75, still inside the 2 s clip. The
    // Pause undone without a frame in between must not cost time.
    source->SetTime(1.5f);
    h.Advance(0.25);
    EXPECT_NEAR(source->time(), 1.75, 1e-3);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    source->Play();
    h.Advance(0.25);
    EXPECT_NEAR(source->time(), 0.25, 1e-3) << "Play after Stop starts over";
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDisabling) {
    auto clip = test::SineClip(440, 5.0);
    AudioSource* music = nullptr;
    // What a scene builder does: the component first, its clip after.
    auto& object = h.scene().CreateObject("music");
    music = &object.AddComponent<AudioSource>();
    music->SetClip(clip.get());
    EXPECT_FALSE(music->isPlaying());
    h.Step();
    EXPECT_TRUE(music->isPlaying()) << "plays at its Start";

    // Deactivating ends playback rather than pausing it. Reactivating starts it from 0 at once,
    // without waiting for a frame, because play on awake is still set.
    object.SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    h.Advance(0.5);
    object.SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0f);

    music->SetPlayOnAwake(false);
    music->SetEnabled(false);
    music->SetEnabled(true);
    EXPECT_FALSE(music->isPlaying());

    // A disabled source cannot start.
    music->SetEnabled(false);
    music->Play();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, ClipsAreHeldByIdSoDestroyingOneStopsIt) {
    auto clip = test::SineClip(440, 5.0);
    auto other = test::SineClip(880, 5.0);
    source->SetClip(clip.get());
    source->Play();
    h.Advance(0.5);

    source->SetClip(other.get());
    EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
    source->Play();
    h.Step();
    EXPECT_TRUE(source->isPlaying());

    other.reset();
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_FALSE(source->isPlaying());
    h.Step();
    // With its clip gone the source has nothing to start, and the old clip's voice must not linger
    // in the renderer.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::Get().renderer().activeVoices(), 0u);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesNoVoice) {
    auto clip = test::SineClip(440, 5.0);
    source->SetClip(clip.get());
    source->Play();
    h.Step();
    EXPECT_EQ(AudioSystem::Get().renderer().activeVoices(), 1u);
    GameObject::Destroy(&source->gameObject());
    // Destroy takes effect at the end of a frame, so the voice is counted after one more step.
    h.Step();
    EXPECT_EQ(AudioSystem::Get().renderer().activeVoices(), 0u);
}

TEST(AudioSystemLifetime, EachEngineGetsItsOwnAudioSystem) {
    {
        test::Harness h;
        auto& first = AudioSystem::Get();
        first.mixer().AddGroup("Music");
        EXPECT_EQ(AudioSystem::IfExists(), &first);
    }
    EXPECT_EQ(AudioSystem::IfExists(), nullptr) << "ends with its engine";
    test::Harness h;
    EXPECT_FALSE(AudioSystem::Get().mixer().HasGroup("Music"));
}

TEST(AudioSystemLifetime, SurvivesOtherSystemsComingAndGoing) {
    test::Harness h;
    auto before = h.engine().AddSystem(FramePhase::Input, [] {});
    auto& audio = AudioSystem::Get();
    auto after = h.engine().AddSystem(FramePhase::Input, [] {});
    // Removing systems around the audio tick moves it inside the engine's list.
    h.engine().RemoveSystem(before);
    h.Step();
    h.engine().RemoveSystem(after);
    h.Step();
    ASSERT_EQ(AudioSystem::IfExists(), &audio);

    auto& source = h.scene().CreateObject("speaker").AddComponent<AudioSource>();
    auto clip = test::SineClip(440, 0.5);
    source.SetClip(clip.get());
    source.Play();
    // Advances exactly the clip's length; a source whose tick was lost would still report playing.
    h.Advance(0.5);
    EXPECT_FALSE(source.isPlaying()) << "still ticked";
}

} // namespace
