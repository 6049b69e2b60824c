// Voice messages in the match scene the program builds: the voice rules, recording from the fixture
// microphone on the test's clock, sending, the server's acknowledgement, and received bubbles that
// decode, play and hand on to the next.
#include "engine/Animator.h"
#include "game/ChatWorker.h"
#include "platform/Crypto.h"
#include "tests/scenes/ChatMatchFixture.h"

#include <algorithm>

namespace {

using namespace morvik;
using test::ChatMatchFixture;
using test::Triggered;

using ChatVoice = ChatMatchFixture;

// Exercises voice messages in both directions: recording tests press and release the send control
// and move the clock with StepFor, while receiving tests deliver payloads built here and work on
// the resulting bubbles. Encoding and decoding finish in their own time, not on the test's clock,
// so they are awaited with WaitForEncoding or RunUntil. The music volume is shared between the two
// sides: 0 while recording, 0.1 while a bubble plays and 1 once either ends. If encoding fails,
// this helper records a failure and returns an empty string, so the calling test runs on.
std::string VoiceOf(double seconds) {
    auto encoded = game::ChatWorker::EncodeNow(test::SinePcm(660, seconds));
    EXPECT_TRUE(encoded) << encoded.error();
    return encoded ? *encoded : std::string();
}

TEST_F(ChatVoice, VoiceParametersOffKeepsTheChatLookAndPressesNeverRecord) {
    // The fields are the on switch, the shortest and longest recording in seconds, the number of
    // messages allowed per phase, and the pitch in percent, so 120 below reads as 1.2. Both
    // notices take their numbers from here even while voice is off.
    Deliver({Line({"VoiceParameters", "0", "2", "5", "3", "100"})});
    EXPECT_FALSE(Chat().isVoiceEnabled);
    EXPECT_EQ(Chat().sendButtonTrigger, "chat");
    EXPECT_EQ(Chat().txt_voiceMinError, "براي فرستادن پيام صوتي، 2 ثانيه دکمه را نگه داريد.");
    EXPECT_EQ(Chat().txt_voiceLimitError, "تنها 3 پیام صوتی میتوانید در هر فاز بفرستید!");
    // Three seconds is above the minimum of 2, so only the switch can be what prevents the
    // recording.
    Hold(3);
    EXPECT_FALSE(Chat().isRecording);
    EXPECT_FALSE(engine::Microphone::IsRecording(""));

    Deliver({Line({"VoiceParameters", "1", "2", "5", "3", "120"})});
    EXPECT_TRUE(Chat().isVoiceEnabled);
    EXPECT_EQ(Chat().sendButtonTrigger, "voice");
    EXPECT_FLOAT_EQ(Chat().voicePitch, 1.2f);
    // The press is left unreleased so that the recording is still running when it is checked.
    Hold(1, false);
    EXPECT_TRUE(Chat().isRecording);
    EXPECT_TRUE(engine::Microphone::IsRecording(""));
}

TEST_F(ChatVoice, AShortTapAndARecordingBelowTheMinimumSendNothing) {
    Deliver({Line({"VoiceParameters", "1", "2", "5", "3", "100"})});
    // Half volume serves as a marker: had the tap muted and restored the music, the volume would
    // read 1 afterwards.
    Chat().musicPlayer->SetVolume(0.5f);
    Hold(0.2);
    EXPECT_FALSE(engine::Microphone::IsRecording(""));
    EXPECT_FLOAT_EQ(Chat().musicPlayer->volume(), 0.5f) << "a tap leaves the music alone";

    Chat().OnSendPointerDown();
    // Recording begins 0.25 s into the press, so this gives about 1.25 s of sound, below the
    // minimum of 2.
    StepFor(1.5);
    EXPECT_TRUE(Chat().isRecording);
    EXPECT_FLOAT_EQ(Chat().musicPlayer->volume(), 0) << "recording silences the music";
    Chat().OnSendPointerUp();
    h.Step();
    EXPECT_FALSE(Chat().isRecording);
    // The end of a recording sets full volume; it does not go back to the 0.5 from before.
    EXPECT_FLOAT_EQ(Chat().musicPlayer->volume(), 1);
    EXPECT_TRUE(Triggered(Chat().an_voiceHelp.Get(), "play"));
    EXPECT_EQ(Chat().txt_voiceHelp->text(), Chat().txt_voiceMinError);
    EXPECT_TRUE(Chat().txt_voiceHelp->gameObject().activeSelf());
    EXPECT_TRUE(Chat().currentVoiceString.empty());
    EXPECT_FALSE(Chat().isEncoding);
}

TEST_F(ChatVoice, ReleasingOverTheDeleteZoneDiscardsTheRecording) {
    // With a minimum of 1 s, the two-second press below would be long enough to send, so the
    // delete zone alone is the reason it is discarded.
    Deliver({Line({"VoiceParameters", "1", "1", "5", "3", "100"})});
    Chat().OnSendPointerDown();
    StepFor(2);
    Chat().OnDeleteVoiceEnter();
    EXPECT_TRUE(Chat().isGoingToCancel);
    EXPECT_TRUE(Triggered(Chat().an_voiceDelete.Get(), "2"));
    Chat().OnSendPointerUp();
    h.Step();
    // The release clears the mark, so it cannot carry over and cancel the next recording.
    EXPECT_FALSE(Chat().isGoingToCancel);
    EXPECT_FALSE(Chat().isEncoding);
    EXPECT_TRUE(Chat().currentVoiceString.empty());
    EXPECT_TRUE(Triggered(Chat().an_recordingBar.Get(), "cancel"));
}

TEST_F(ChatVoice, ARecordingPastTheMaximumEndsByItselfAndIsSentOnce) {
    Deliver({Line({"VoiceParameters", "1", "1", "3", "2", "100"})});
    Chat().OnSendPointerDown();
    // Recording starts at 0.25 s and may last 3 s, so it ends at about 3.25 s with the button
    // still held. The release that follows must not end it a second time.
    StepFor(4.5);
    EXPECT_FALSE(engine::Microphone::IsRecording("")) << "ended at the maximum";
    Chat().OnSendPointerUp();
    h.Step();
    ASSERT_TRUE(WaitForEncoding());
    ASSERT_FALSE(Chat().currentVoiceString.empty());
    EXPECT_EQ(Chat().lastVoiceDuration, 3);
    EXPECT_TRUE(h.Get("Canvas/Chat/ChatScreen/ChatBox/obj_voicePending").activeSelf());
    test::Click(h, "Canvas/Chat/ChatScreen/ChatBox/obj_voicePending/butt_sendVoice");
    auto sent = Sent("Voice", 1);
    ASSERT_EQ(sent.size(), 1u);
    auto fields = net::Split(sent[0], net::SPL);
    // Command, encoded sound and whole seconds.
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[2], "3");
    // Decodes the very text that was sent, so the length is checked on the sound itself and not
    // just on the number beside it.
    auto pcm = game::ChatWorker::DecodeNow(fields[1], game::CChatManager::kMaxVoiceBase64);
    ASSERT_TRUE(pcm) << pcm.error();
    EXPECT_NEAR(pcm->seconds(), 3.0, 0.1);
    // Stays set until the server answers, whereas the phase count already rises with the send.
    EXPECT_TRUE(Chat().isSendingVoice);
    EXPECT_EQ(Chat().voicesThisPhase, 1);

    // Nothing pending: the send control sends nothing more.
    Chat().SendVoiceMessage();
    // The server's answer is the player's own message coming back: 42 is the id the fixture gave
    // this player, and -1 stands where the sound would be. It releases the send control.
    Deliver({Line({"VoiceMSG", "me", "-1", "0", "42", "100", "100"})});
    EXPECT_FALSE(Chat().isSendingVoice);
    EXPECT_TRUE(Chat().voiceMessages.empty()) << "the own message gets no bubble";
    EXPECT_TRUE(Triggered(Chat().an_recordingBar.Get(), "3"));
    // The answer leaves nothing pending, so this call must not send the same recording again.
    Chat().SendVoiceMessage();
    h.Step(3);
    EXPECT_EQ(Sent("Voice").size(), 1u);
}

TEST_F(ChatVoice, ThePerPhaseLimitShowsItsNoticeAndANewPhaseOrTheTimeOutLetsTheSendGo) {
    Deliver({Line({"VoiceParameters", "1", "0", "3", "1", "100"})});
    // Sets the count directly to the limit of 1, which saves recording and sending a message
    // first.
    Chat().voicesThisPhase = 1;
    Hold(1);
    EXPECT_FALSE(Chat().isRecording);
    EXPECT_TRUE(Triggered(Chat().an_voiceHelp.Get(), "play2"));
    EXPECT_EQ(Chat().txt_voiceHelp->text(), "تنها 1 پیام صوتی میتوانید در هر فاز بفرستید!");
    Chat().voicesThisPhase = 5;
    Hold(1);
    EXPECT_FALSE(Chat().isRecording) << "over the limit counts as at it";

    Chat().NewPhase();
    EXPECT_EQ(Chat().voicesThisPhase, 0);
    // Puts a finished message in place without recording, since only the wait for the answer
    // matters here.
    Chat().currentVoiceString = VoiceOf(0.5);
    Chat().SendVoiceMessage();
    EXPECT_TRUE(Chat().isSendingVoice);
    // The clock is moved just past the time-out while the peer stays silent.
    StepFor(game::CChatManager::kVoiceAckTimeoutSeconds + 0.5);
    EXPECT_FALSE(Chat().isSendingVoice) << "no answer came: the send button is let go";
}

TEST_F(ChatVoice, ABubbleHasItsDurationPlaysAndHandsOnToTheNextUnplayedOne) {
    Deliver({Line({"VoiceMSG", "ali", VoiceOf(1.0), "1", "7", "200", "100"}),
             Line({"VoiceDeadMSG", "reza", VoiceOf(1.0), "1", "8", "0", "100"}),
             Line({"VoiceWhisperMSG", "sara", VoiceOf(1.0), "9999", "9", "100", "100"})});
    auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 3u);
    // The speed comes in percent: one second at 200 plays in 1.0 / 2 = 0.5 s.
    EXPECT_FLOAT_EQ(bubbles[0]->duration, 0.5f);
    EXPECT_FLOAT_EQ(bubbles[1]->speed, 1) << "speed 0 reads as 1";
    EXPECT_FLOAT_EQ(bubbles[1]->duration, 1.0f);
    EXPECT_EQ(bubbles[2]->seconds, game::CChatManager::kMaxVoiceSeconds) << "the server's seconds are held";
    EXPECT_EQ(bubbles[0]->sender->text(), " ali :");
    EXPECT_EQ(bubbles[1]->gameObject().name(), "voice_8");

    bubbles[0]->Play();
    // The sound is decoded before it can play, so isPlaying on the source turns true some time
    // after the call and has to be waited for.
    ASSERT_TRUE(h.RunUntil([&] { return Chat().voiceSource->isPlaying(); }, std::chrono::seconds(20)));
    EXPECT_FLOAT_EQ(Chat().voiceSource->pitch(), 2.0f);
    EXPECT_FLOAT_EQ(Chat().musicPlayer->volume(), 0.1f);
    // Longer than the half second the first bubble lasts, so it reaches its end within this step.
    StepFor(1.0);
    ASSERT_TRUE(h.RunUntil([&] { return bubbles[1]->isPlaying && Chat().voiceSource->isPlaying(); },
                           std::chrono::seconds(20)))
        << "played to its end, the next one plays";
    EXPECT_TRUE(bubbles[0]->reachedEnd);
    EXPECT_EQ(Chat().currentVoiceMessage.Get(), bubbles[1]);
    // Stopped early: the next does not play.
    bubbles[1]->Play();
    // Play on a bubble that is already playing stops it. It has not reached its end then, and only
    // a bubble that has hands on to the next.
    h.Step();
    EXPECT_FALSE(bubbles[1]->isPlaying);
    // Outlasts the one-second bubble, so a wrong hand-on would have had time to happen.
    StepFor(1.5);
    EXPECT_FALSE(bubbles[2]->isPlaying);
    EXPECT_EQ(Chat().currentVoiceMessage.Get(), nullptr);
    EXPECT_FLOAT_EQ(Chat().musicPlayer->volume(), 1);
}

TEST_F(ChatVoice, ABubbleThatCannotBeDecodedStopsAndReportsAndALatePlayIsDropped) {
    Deliver({Line({"VoiceMSG", "ali", "bm90IGFuIG1wMw==", "2", "7", "100", "100"}),
             Line({"VoiceMSG", "reza", VoiceOf(1.0), "1", "8", "100", "100"})});
    auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 2u);
    bubbles[1]->Play();
    bubbles[1]->Play(); // stopped before its decode came back
    // The other bubble's decode may still be under way at this point, so its result can arrive
    // after it was stopped and while this one is current.
    bubbles[0]->Play();
    auto reports = Sent("ClientErrorReport", 1);
    ASSERT_EQ(reports.size(), 1u);
    auto fields = net::Split(reports[0], net::SPL);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[1], "On Voice Play");
    // Three line feeds mean the report's last field holds four lines of text.
    EXPECT_EQ(std::count(fields[3].begin(), fields[3].end(), '\n'), 3) << fields[3];
    // Gives a late decode a few frames to arrive before the checks that nothing plays.
    h.Step(3);
    EXPECT_FALSE(bubbles[0]->isPlaying);
    EXPECT_FALSE(Chat().voiceSource->isPlaying()) << "the other bubble's late decode plays nothing";
    EXPECT_EQ(Chat().voiceSource->clip(), nullptr);
}

TEST_F(ChatVoice, RecordingStopsThePlayingBubbleFirstSoTheMusicStaysSilent) {
    Deliver({Line({"VoiceParameters", "1", "1", "5", "3", "100"}),
             Line({"VoiceMSG", "ali", VoiceOf(3.0), "3", "7", "100", "100"})});
    // The message lasts 3 s, so it is still playing when the press below comes.
    Bubbles()[0]->Play();
    ASSERT_TRUE(h.RunUntil([&] { return Chat().voiceSource->isPlaying(); }, std::chrono::seconds(20)));
    Chat().OnSendPointerDown();
    StepFor(0.5);
    EXPECT_TRUE(Chat().isRecording);
    EXPECT_FALSE(Bubbles()[0]->isPlaying);
    // Stopping a bubble sets the music to 1 and starting a recording sets it to 0. If the
    // recording started first, the stop would bring the music back in the middle of it.
    EXPECT_FLOAT_EQ(Chat().musicPlayer->volume(), 0);
}

// Recorded here, relayed by the peer as another player's message, received and played: the decoded
// length is the recording's.
TEST_F(ChatVoice, ARecordedMessageRelayedBackPlaysWithTheRecordedLength) {
    Deliver({Line({"VoiceParameters", "1", "1", "10", "3", "100"})});
    Chat().OnSendPointerDown();
    StepFor(2.75);
    Chat().OnSendPointerUp();
    h.Step();
    ASSERT_TRUE(WaitForEncoding());
    Chat().SendVoiceMessage();
    auto sent = Sent("Voice", 1);
    ASSERT_EQ(sent.size(), 1u);
    auto fields = net::Split(sent[0], net::SPL);
    ASSERT_EQ(fields.size(), 3u);
    // The sender's id is changed to 7; under the player's own id, 42, the message would count as
    // an answer and get no bubble.
    Deliver({Line({"VoiceMSG", "ali", fields[1], fields[2], "7", "100", "100"})});
    ASSERT_EQ(Bubbles().size(), 1u);
    Bubbles()[0]->Play();
    ASSERT_TRUE(h.RunUntil([&] { return Chat().voiceSource->isPlaying(); }, std::chrono::seconds(20)));
    auto* clip = Chat().voiceSource->clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 2.5, 0.1) << "held 2.75 s, recording from 0.25 s on";
    // The line carries whole seconds, so 2.5 s travels as 2, while the clip's length comes from
    // the decoded sound.
    EXPECT_EQ(fields[2], "2");
}

} // namespace
