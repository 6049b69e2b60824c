#include "platform/WavCodec.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace morvik::platform {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFmtMinimumSize = 16;
constexpr size_t kFmtExtensibleSize = 40;
// A data size of all ones is what streaming writers leave when they never come back to patch it.
constexpr uint32_t kUnknownDataSize = 0xFFFFFFFF;
constexpr uint32_t kMaxSampleRate = 768'000;

uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

std::string_view FourCc(std::span<const uint8_t> b, size_t at) {
    return {reinterpret_cast<const char*>(b.data() + at), 4};
}

void PutU16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(Bytes& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutFourCc(Bytes& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

Error Fail(const std::string& what) {
    return MakeError("AudioCodec: " + what);
}

// One decoder per supported sample layout; `bytes` holds whole frames.
using SampleDecoder = void (*)(std::span<const uint8_t> bytes, std::vector<float>& out);

void DecodeUnsigned8(std::span<const uint8_t> bytes, std::vector<float>& out) {
    for (uint8_t b : bytes)
        out.push_back((static_cast<int>(b) - 128) / 128.0f);
}

void DecodeSigned16(std::span<const uint8_t> bytes, std::vector<float>& out) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<int16_t>(ReadU16(bytes, i)) / 32768.0f);
}

void DecodeFloat32(std::span<const uint8_t> bytes, std::vector<float>& out) {
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        uint32_t bits = ReadU32(bytes, i);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // A NaN or infinity would poison every mix it reaches.
        out.push_back(std::isfinite(value) ? value : 0.0f);
    }
}

struct SampleLayout {
    uint16_t formatTag;
    uint16_t bitsPerSample;
    SampleDecoder decode;
};

constexpr std::array kLayouts{
    SampleLayout{kFormatPcm, 8, DecodeUnsigned8},
    SampleLayout{kFormatPcm, 16, DecodeSigned16},
    SampleLayout{kFormatFloat, 32, DecodeFloat32},
};

const SampleLayout* FindLayout(uint16_t formatTag, uint16_t bits) {
    for (const auto& layout : kLayouts)
        if (layout.formatTag == formatTag && layout.bitsPerSample == bits)
            return &layout;
    return nullptr;
}

struct Format {
    const SampleLayout* layout = nullptr;
    int channels = 0;
    int sampleRate = 0;
    size_t blockAlign = 0;
};

Result<Format> ReadFormat(std::span<const uint8_t> fmt) {
    if (fmt.size() < kFmtMinimumSize)
        return Fail("WAV fmt chunk is " + std::to_string(fmt.size()) + " bytes, expected at least 16");
    uint16_t tag = ReadU16(fmt, 0);
    uint16_t channels = ReadU16(fmt, 2);
    uint32_t rate = ReadU32(fmt, 4);
    uint16_t blockAlign = ReadU16(fmt, 12);
    uint16_t bits = ReadU16(fmt, 14);
    if (tag == kFormatExtensible) {
        if (fmt.size() < kFmtExtensibleSize)
            return Fail("WAV extensible fmt chunk is " + std::to_string(fmt.size()) + " bytes, expected 40");
        // The sub-format GUID starts with the plain format tag.
        tag = ReadU16(fmt, 24);
    }
    const SampleLayout* layout = FindLayout(tag, bits);
    if (!layout)
        return Fail("unsupported WAV format (tag " + std::to_string(tag) + ", " + std::to_string(bits) +
                    " bits); expected 8- or 16-bit PCM or 32-bit float");
    if (channels < 1 || channels > 2)
        return Fail("WAV has " + std::to_string(channels) + " channels; only mono and stereo are read");
    if (rate == 0 || rate > kMaxSampleRate)
        return Fail("WAV sample rate " + std::to_string(rate) + " is out of range");
    if (blockAlign != channels * bits / 8)
        return Fail("WAV block align " + std::to_string(blockAlign) + " does not match " +
                    std::to_string(channels) + " channels of " + std::to_string(bits) + " bits");
    return Format{layout, channels, static_cast<int>(rate), blockAlign};
}

} // namespace

bool WavCodec::Sniff(std::span<const uint8_t> bytes) {
    return bytes.size() >= kRiffHeaderSize && FourCc(bytes, 0) == "RIFF" && FourCc(bytes, 8) == "WAVE";
}

Result<PcmAudio> WavCodec::Decode(std::span<const uint8_t> bytes) {
    if (!Sniff(bytes))
        return Fail("not a WAV file (no RIFF/WAVE header)");

    // The RIFF size field is often wrong in the wild, so the chunks are walked against the real length.
    Format format;
    bool haveFormat = false;
    size_t at = kRiffHeaderSize;
    while (at + kChunkHeaderSize <= bytes.size()) {
        std::string_view id = FourCc(bytes, at);
        uint32_t declared = ReadU32(bytes, at + 4);
        size_t bodyAt = at + kChunkHeaderSize;
        size_t remaining = bytes.size() - bodyAt;

        if (id == "data") {
            if (!haveFormat)
                return Fail("WAV has no fmt chunk before its data");
            size_t size = declared;
            if (declared == kUnknownDataSize)
                size = remaining;
            else if (size > remaining)
                return Fail("WAV data chunk claims " + std::to_string(declared) + " bytes but only " +
                            std::to_string(remaining) + " follow");
            // A trailing partial frame is dropped rather than decoded as half a sample.
            size -= size % format.blockAlign;
            PcmAudio audio;
            audio.sampleRate = format.sampleRate;
            audio.channels = format.channels;
            audio.samples.reserve(size / (format.layout->bitsPerSample / 8));
            format.layout->decode(bytes.subspan(bodyAt, size), audio.samples);
            return audio;
        }

        if (declared > remaining)
            return Fail("WAV chunk '" + std::string(id) + "' runs past the end of the file");
        if (id == "fmt ") {
            auto parsed = ReadFormat(bytes.subspan(bodyAt, declared));
            if (!parsed)
                return Error{parsed.error()};
            format = parsed.value();
            haveFormat = true;
        }
        // Chunks are padded to an even length.
        at = bodyAt + declared + (declared & 1u);
    }
    return Fail(haveFormat ? "WAV has no data chunk" : "WAV has no fmt chunk");
}

Bytes WavCodec::Encode(const PcmAudio& audio) {
    assert(audio.channels >= 1 && audio.channels <= 0xFFFF && audio.sampleRate > 0);
    const uint32_t dataSize = static_cast<uint32_t>(audio.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(audio.channels);
    const uint32_t rate = static_cast<uint32_t>(audio.sampleRate);

    Bytes out;
    out.reserve(44 + dataSize);
    PutFourCc(out, "RIFF");
    PutU32(out, 36 + dataSize);
    PutFourCc(out, "WAVE");
    PutFourCc(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    PutFourCc(out, "data");
    PutU32(out, dataSize);
    for (float sample : audio.samples) {
        float clamped = std::isfinite(sample) ? std::fmax(-1.0f, std::fmin(1.0f, sample)) : 0.0f;
        long scaled = std::lrint(clamped * 32768.0f);
        scaled = std::min(scaled, 32767L);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(scaled)));
    }
    return out;
}

} // namespace morvik::platform
