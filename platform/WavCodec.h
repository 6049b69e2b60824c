#pragma once
// WavCodec: our own RIFF/WAVE reader and writer. Reads 8-bit and 16-bit PCM and 32-bit float (plain or
// WAVE_FORMAT_EXTENSIBLE), mono or stereo, at any rate; writes 16-bit PCM. A 16-bit file read and written
// again comes out byte for byte the same. Pure functions, any thread. Callers normally go through
// AudioCodec.

#include "platform/PcmAudio.h"
#include "platform/Result.h"

#include <cstdint>
#include <span>

namespace morvik::platform {

class WavCodec {
public:
    // True when the bytes start with a RIFF/WAVE header (the rest may still be malformed).
    static bool Sniff(std::span<const uint8_t> bytes);
    // Fails with "AudioCodec: ..." naming what is wrong with the header or chunks.
    static Result<PcmAudio> Decode(std::span<const uint8_t> bytes);
    // 16-bit PCM; samples are clamped to -1..1 and scaled by 32768, so k/32768 values survive exactly.
    static Bytes Encode(const PcmAudio& audio);
};

} // namespace morvik::platform
