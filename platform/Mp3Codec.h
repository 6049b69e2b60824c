#pragma once
// Mp3Codec: MP3 decoding with mpg123 (from bytes in memory, through a replaced reader) and encoding with
// LAME at an average bit rate of 128 kbit/s (ABR with its floor at the mean, so simple signals such as
// a tone or silence do not drop far below it). The encoder writes a LAME info frame, so the decoder trims
// the encoder's delay and padding and a round trip keeps the length. Any thread; each call has its own
// library handles. Callers normally go through AudioCodec.

#include "platform/PcmAudio.h"
#include "platform/Result.h"

#include <cstdint>
#include <span>

namespace morvik::platform {

class Mp3Codec {
public:
    static constexpr int kAverageBitrateKbps = 128;

    // Fails with "AudioCodec: ..." when no MP3 frame can be decoded.
    static Result<PcmAudio> Decode(std::span<const uint8_t> bytes);
    // Mono or stereo at any rate LAME accepts (it resamples rates MP3 cannot carry).
    static Result<Bytes> Encode(const PcmAudio& audio);
};

} // namespace morvik::platform
