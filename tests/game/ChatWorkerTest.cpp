// The voice messages' encoding and decoding, on the worker and on the calling thread.
#include "game/ChatWorker.h"

#include "engine/MainThread.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace morvik;
using game::ChatWorker;

// Turns generated tones into Base64 MP3 and back, through the worker's asynchronous calls and
// through the direct EncodeNow and DecodeNow. Asynchronous results come back on the main thread,
// so the tests keep the harness running until the callback has filled an optional. Tone varies the
// length alone, which lets the checks derive expected sizes and durations from it.
platform::PcmAudio Tone(double seconds) {
    return test::SinePcm(500, seconds, 44100, 1, 0.4);
}

TEST(ChatWorker, ATakeComesBackAsBase64Mp3OfItsLengthOnTheMainThread) {
    test::Harness h;
    ChatWorker worker;
    std::optional<Result<std::string>> encoded;
    worker.Encode(Tone(1.5), [&](Result<std::string> base64) {
        EXPECT_TRUE(engine::MainThread::IsMainThread());
        encoded = std::move(base64);
    });
    ASSERT_TRUE(h.RunUntil([&] { return encoded.has_value(); }));
    ASSERT_TRUE(*encoded) << encoded->error();
    // 128 kbit/s: about 16 kB a second before Base64.
    EXPECT_NEAR(static_cast<double>(encoded->value().size()) * 3 / 4, 1.5 * 16000, 4000);

    std::optional<Result<platform::PcmAudio>> decoded;
    // The cap of 1048576 is well above the roughly 32000 Base64 characters of a 1.5 second take.
    worker.Decode(encoded->value(), 1 << 20,
                  [&](Result<platform::PcmAudio> pcm) { decoded = std::move(pcm); });
    ASSERT_TRUE(h.RunUntil([&] { return decoded.has_value(); }));
    ASSERT_TRUE(*decoded) << decoded->error();
    // MP3 codes whole frames and adds padding, so the decoded length is close to the original but
    // not equal.
    EXPECT_NEAR(decoded->value().seconds(), 1.5, 0.1);
}

TEST(ChatWorker, OversizedBadAndEmptyVoiceAreErrors) {
    auto encoded = ChatWorker::EncodeNow(Tone(0.5));
    ASSERT_TRUE(encoded);
    // The cap counts Base64 characters and is inclusive: one below the length fails, the exact
    // length passes.
    EXPECT_FALSE(ChatWorker::DecodeNow(encoded.value(), encoded.value().size() - 1)) << "over the cap";
    EXPECT_TRUE(ChatWorker::DecodeNow(encoded.value(), encoded.value().size()));
    EXPECT_FALSE(ChatWorker::DecodeNow("not base64!", 1 << 20));
    EXPECT_FALSE(ChatWorker::DecodeNow("bm90IGFuIG1wMw==", 1 << 20)) << "Base64 of no MP3";
    EXPECT_FALSE(ChatWorker::EncodeNow(platform::PcmAudio{44100, 1, {}}));
}

TEST(ChatWorker, AResultThatArrivesAfterTheWorkerIsGoneIsDropped) {
    test::Harness h;
    // Declared outside the worker's block, so it is still alive if the callback runs during the
    // later steps.
    bool called = false;
    {
        ChatWorker worker;
        worker.Encode(Tone(0.2), [&](Result<std::string>) { called = true; });
    } // joins the job, whose result now waits on the main thread's queue
    h.Step(3);
    EXPECT_FALSE(called);
}

} // namespace
