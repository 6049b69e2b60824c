#pragma once
// ChatWorker: the voice messages' heavy work off the main thread. A take is written as 16-bit WAV,
// encoded to MP3 at 128 kbit/s and turned into Base64; a received message is capped, decoded from
// Base64 and from MP3 in memory (no shared file that a later message could overwrite). Each job works
// on its own copy; its result is posted to the main thread and dropped there if the worker is gone.

#include "platform/PcmAudio.h"
#include "platform/Result.h"
#include "startup/WorkerPool.h"

#include <functional>
#include <memory>
#include <string>

namespace morvik::game {

class ChatWorker {
public:
    using Encoded = std::function<void(Result<std::string> base64)>;
    using Decoded = std::function<void(Result<platform::PcmAudio> pcm)>;

    ChatWorker();
    ~ChatWorker();
    ChatWorker(const ChatWorker&) = delete;
    ChatWorker& operator=(const ChatWorker&) = delete;

    // `done` runs on the main thread.
    void Encode(platform::PcmAudio take, Encoded done);
    void Decode(std::string base64, size_t maxBase64, Decoded done);

    // The same work on the calling thread.
    static Result<std::string> EncodeNow(const platform::PcmAudio& take);
    static Result<platform::PcmAudio> DecodeNow(std::string_view base64, size_t maxBase64);

private:
    std::shared_ptr<bool> m_alive; // read and cleared on the main thread only
    startup::WorkerPool m_pool{1}; // last: its thread stops first
};

} // namespace morvik::game
