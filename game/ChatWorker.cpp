/*
 * Runs voice encoding and decoding on a pool thread and brings each result back to the main
 * thread. Encode and Decode wrap the blocking EncodeNow and DecodeNow in a job that owns its
 * input; the callback runs only if the shared alive flag is still set by then.
 */
#include "game/ChatWorker.h"

#include "engine/MainThread.h"
#include "platform/AudioCodec.h"
#include "platform/Crypto.h"

namespace morvik::game {

ChatWorker::ChatWorker() : m_alive(std::make_shared<bool>(true)) {}

// The flag is cleared before the members go, so a job that finishes while the pool is stopping has
// its result dropped. Jobs share ownership of the flag, so they can still read it afterwards.
ChatWorker::~ChatWorker() {
    *m_alive = false;
}

Result<std::string> ChatWorker::EncodeNow(const platform::PcmAudio& take) {
    if (take.frames() == 0)
        return Error{"Chat: the recording is empty"};
    // The take goes through 16-bit WAV first, as the recording's file would.
    auto wav = platform::AudioCodec::DecodeWav(platform::AudioCodec::EncodeWav(take));
    if (!wav)
        return Error{wav.error()};
    auto mp3 = platform::AudioCodec::EncodeMp3(*wav);
    if (!mp3)
        return Error{mp3.error()};
    return platform::Crypto::Base64Encode(*mp3);
}

Result<platform::PcmAudio> ChatWorker::DecodeNow(std::string_view base64, size_t maxBase64) {
    // Checked before decoding, so an oversized message costs no work. The cap counts Base64
    // characters: 4000 of them hold at most 3000 bytes.
    if (base64.size() > maxBase64)
        return Error{"Chat: the voice message is larger than " + std::to_string(maxBase64) + " bytes"};
    auto bytes = platform::Crypto::Base64Decode(base64);
    if (!bytes)
        return Error{bytes.error()};
    return platform::AudioCodec::DecodeMp3(*bytes);
}

void ChatWorker::Encode(platform::PcmAudio take, Encoded done) {
    m_pool.Submit([alive = m_alive, take = std::move(take), done = std::move(done)]() mutable {
        // Held by pointer because the posted lambda is not mutable: a result captured by value
        // would be const there and could not be moved into the callback.
        auto result = std::make_shared<Result<std::string>>(EncodeNow(take));
        engine::MainThread::Post([alive, result, done = std::move(done)] {
            if (*alive)
                done(std::move(*result));
        });
    });
}

void ChatWorker::Decode(std::string base64, size_t maxBase64, Decoded done) {
    m_pool.Submit([alive = m_alive, base64 = std::move(base64), maxBase64, done = std::move(done)]() mutable {
        auto result = std::make_shared<Result<platform::PcmAudio>>(DecodeNow(base64, maxBase64));
        engine::MainThread::Post([alive, result, done = std::move(done)] {
            if (*alive)
                done(std::move(*result));
        });
    });
}

} // namespace morvik::game
