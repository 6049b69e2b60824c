#include "platform/AudioCodec.h"

#include "platform/Mp3Codec.h"
#include "platform/WavCodec.h"

namespace morvik::platform {

AudioFormat AudioCodec::Detect(std::span<const uint8_t> bytes) {
    // MP3 has no reliable magic: a stream may open with an ID3v2 tag, a frame, or junk the decoder skips.
    return WavCodec::Sniff(bytes) ? AudioFormat::Wav : AudioFormat::Mp3;
}

Result<PcmAudio> AudioCodec::Decode(std::span<const uint8_t> bytes) {
    return Detect(bytes) == AudioFormat::Wav ? WavCodec::Decode(bytes) : Mp3Codec::Decode(bytes);
}

Result<PcmAudio> AudioCodec::DecodeWav(std::span<const uint8_t> bytes) {
    return WavCodec::Decode(bytes);
}

Result<PcmAudio> AudioCodec::DecodeMp3(std::span<const uint8_t> bytes) {
    return Mp3Codec::Decode(bytes);
}

Bytes AudioCodec::EncodeWav(const PcmAudio& audio) {
    return WavCodec::Encode(audio);
}

Result<Bytes> AudioCodec::EncodeMp3(const PcmAudio& audio) {
    return Mp3Codec::Encode(audio);
}

} // namespace morvik::platform
