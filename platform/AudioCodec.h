#pragma once
// AudioCodec: reading and writing sound files for voice messages and music clips. WAV is our own reader
// and writer (WavCodec); MP3 goes through mpg123 and LAME (Mp3Codec). Every error is a Result whose
// message starts with "AudioCodec: ". Pure functions, any thread.

#include "platform/PcmAudio.h"
#include "platform/Result.h"

#include <cstdint>
#include <span>

namespace morvik::platform {

enum class AudioFormat { Wav, Mp3, Count };

class AudioCodec {
public:
    // WAV when the bytes carry a RIFF/WAVE header, MP3 otherwise (the decoder then decides).
    static AudioFormat Detect(std::span<const uint8_t> bytes);
    static Result<PcmAudio> Decode(std::span<const uint8_t> bytes);

    static Result<PcmAudio> DecodeWav(std::span<const uint8_t> bytes);
    static Result<PcmAudio> DecodeMp3(std::span<const uint8_t> bytes);

    // 16-bit PCM WAV.
    static Bytes EncodeWav(const PcmAudio& audio);
    // MP3 at an average bit rate of 128 kbit/s; mono or stereo.
    static Result<Bytes> EncodeMp3(const PcmAudio& audio);
};

} // namespace morvik::platform
