/*
 * Converts between MP3 bytes in memory and interleaved float samples, using mpg123 to decode and
 * LAME to encode. Decoding opens a handle over an in-memory reader, then appends each block mpg123
 * returns until the stream is done. Encoding configures LAME, feeds it the sound in chunks,
 * flushes what it still holds and finally writes the info frame over the start of the output. The
 * library handles sit in unique_ptrs, so an early error return frees them too.
 */
#include "platform/Mp3Codec.h"

#include <lame/lame.h>
#include <mpg123.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <string>
#include <sys/types.h>

namespace morvik::platform {

namespace {

Error Fail(const std::string& what) {
    return MakeError("AudioCodec: " + what);
}

// ---------------------------------------------------------------------------------------------------
// Decoding
// ---------------------------------------------------------------------------------------------------

struct Mpg123Deleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Mpg123Handle = std::unique_ptr<mpg123_handle, Mpg123Deleter>;

// The bytes mpg123 reads through our reader: it can seek, so it finds the info frame and ID3v1 tags.
struct MemoryReader {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

// The read callback for mpg123. A return of 0 means end of stream, and a short count is normal:
// with 10 bytes and the position at 8, a request for 4 copies 2, and the next one returns 0. The
// subtraction cannot wrap, because SeekMemory never lets the position pass the end.
mpg123_ssize_t ReadMemory(void* handle, void* buffer, size_t size) {
    auto& reader = *static_cast<MemoryReader*>(handle);
    size_t count = std::min(size, reader.bytes.size() - reader.position);
    if (count == 0)
        return 0;
    std::memcpy(buffer, reader.bytes.data() + reader.position, count);
    reader.position += count;
    return static_cast<mpg123_ssize_t>(count);
}

// Follows lseek: returns the new absolute position, or -1 with the position unchanged. For 1000
// bytes, SEEK_END with offset -128 gives 872, where an ID3v1 tag would begin. A target equal to
// the size is allowed and makes the next read return 0.
off_t SeekMemory(void* handle, off_t offset, int whence) {
    auto& reader = *static_cast<MemoryReader*>(handle);
    off_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<off_t>(reader.position);
    else if (whence == SEEK_END)
        base = static_cast<off_t>(reader.bytes.size());
    else if (whence != SEEK_SET)
        return -1;
    off_t target = base + offset;
    if (target < 0 || target > static_cast<off_t>(reader.bytes.size()))
        return -1;
    reader.position = static_cast<size_t>(target);
    return target;
}

// The handle keeps a pointer to the reader, so the reader must stay in place and outlive it.
// Decode declares the reader first for that reason, as locals are destroyed in reverse order.
Result<Mpg123Handle> OpenDecoder(MemoryReader& reader) {
    int error = MPG123_OK;
    Mpg123Handle handle(mpg123_new(nullptr, &error));
    if (!handle)
        return Fail(std::string("mpg123 could not start: ") + mpg123_plain_strerror(error));
    // MPG123_GAPLESS is what makes mpg123 cut off the encoder's delay and padding; without it a
    // round trip would come back longer.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Float output at whatever rate and channel count the stream has.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // The format list was just emptied, so float becomes the only encoding on offer. Decode relies
    // on this when it copies the output bytes straight into floats.
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    // The callbacks have to be in place before the stream is opened on them. There is no cleanup
    // callback, since the caller owns the reader.
    if (mpg123_replace_reader_handle(handle.get(), ReadMemory, SeekMemory, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle.get(), &reader) != MPG123_OK)
        return Fail(std::string("mpg123 could not open the stream: ") + mpg123_strerror(handle.get()));
    return handle;
}

// ---------------------------------------------------------------------------------------------------
// Encoding
// ---------------------------------------------------------------------------------------------------

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using LameHandle = std::unique_ptr<lame_global_flags, LameDeleter>;

// LAME prints its warnings to stderr unless given somewhere else to put them.
void Silent(const char*, va_list) {}

constexpr int kEncodeChunkFrames = 8192;

// The worst case the LAME documentation gives for one call: 1.25 * samples + 7200.
constexpr size_t WorstCaseBytes(int frames) {
    // Multiplies before dividing, to stay in whole numbers: 8192 frames give 40960 / 4 + 7200 =
    // 17440 bytes.
    return static_cast<size_t>(frames) * 5 / 4 + 7200;
}

// Expects one or two channels and a positive rate, which Encode checks first. Every setting must
// come before lame_init_params, which fixes the configuration and reports combinations LAME cannot
// handle.
Result<LameHandle> OpenEncoder(const PcmAudio& audio) {
    LameHandle lame(lame_init());
    if (!lame)
        return Fail("LAME could not start");
    lame_set_errorf(lame.get(), Silent);
    lame_set_debugf(lame.get(), Silent);
    lame_set_msgf(lame.get(), Silent);
    lame_set_num_channels(lame.get(), audio.channels);
    lame_set_in_samplerate(lame.get(), audio.sampleRate);
    lame_set_mode(lame.get(), audio.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_abr);
    lame_set_VBR_mean_bitrate_kbps(lame.get(), Mp3Codec::kAverageBitrateKbps);
    // Left alone, LAME's ABR spends about 50 kbit/s on a plain tone and 33 on silence, and voice lands
    // anywhere between. A floor at the mean keeps every file's average at 128 kbit/s or just over, so a
    // message's size says its length.
    lame_set_VBR_min_bitrate_kbps(lame.get(), Mp3Codec::kAverageBitrateKbps);
    // The info frame carries the delay and padding, so decoders can give back the exact length.
    lame_set_bWriteVbrTag(lame.get(), 1);
    // Keeps ID3 tags out of the output, so that it begins with the frame Encode later overwrites
    // with the info frame.
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        return Fail("LAME rejected " + std::to_string(audio.channels) + " channels at " +
                    std::to_string(audio.sampleRate) + " Hz");
    return lame;
}

// Positions and counts are in frames, not samples: in stereo, frame 8192 starts at sample 16384.
// These LAME calls take floats in the -1..1 scale that PcmAudio uses. A negative result is a LAME
// error code, left to the caller.
int EncodeChunk(lame_global_flags* lame, const PcmAudio& audio, size_t firstFrame, int frames,
                unsigned char* out, int outSize) {
    const float* pcm = audio.samples.data() + firstFrame * static_cast<size_t>(audio.channels);
    if (audio.channels == 1)
        return lame_encode_buffer_ieee_float(lame, pcm, nullptr, frames, out, outSize);
    return lame_encode_buffer_interleaved_ieee_float(lame, pcm, frames, out, outSize);
}

} // namespace

Result<PcmAudio> Mp3Codec::Decode(std::span<const uint8_t> bytes) {
    MemoryReader reader{bytes};
    MORVIK_TRY(handle, OpenDecoder(reader));

    PcmAudio audio;
    std::vector<unsigned char> block(16384);
    for (;;) {
        size_t done = 0;
        int status = mpg123_read(handle.get(), block.data(), block.size(), &done);
        // mpg123 reports the format before the first samples, so rate and channels are known by
        // the time any are stored. The status is news rather than a failure, and reading goes on
        // after it.
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            if (encoding != MPG123_ENC_FLOAT_32)
                return Fail("mpg123 did not give float samples");
            // Zero channels means no format was seen yet. A repeated report of the same format
            // passes, but 44100 Hz followed by 48000 Hz fails, because PcmAudio has one rate for
            // all its samples.
            if (audio.channels != 0 && (audio.channels != channels || audio.sampleRate != rate))
                return Fail("MP3 stream changes its format midway");
            audio.sampleRate = static_cast<int>(rate);
            audio.channels = channels;
        }
        // Samples are taken before the status is judged, as the call that ends the stream may
        // still deliver some.
        if (size_t count = done / sizeof(float); count > 0) {
            size_t oldSize = audio.samples.size();
            audio.samples.resize(oldSize + count);
            std::memcpy(audio.samples.data() + oldSize, block.data(), count * sizeof(float));
        }
        if (status == MPG123_DONE)
            break;
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
            return Fail(std::string("MP3 decoding failed: ") + mpg123_strerror(handle.get()));
    }
    if (audio.channels == 0 || audio.samples.empty())
        return Fail("no MP3 frames found");
    // A corrupt last frame can leave half a stereo frame behind.
    audio.samples.resize(audio.frames() * static_cast<size_t>(audio.channels));
    return audio;
}

Result<Bytes> Mp3Codec::Encode(const PcmAudio& audio) {
    if (audio.channels != 1 && audio.channels != 2)
        return Fail("MP3 encoding needs mono or stereo, not " + std::to_string(audio.channels) + " channels");
    if (audio.sampleRate <= 0)
        return Fail("MP3 encoding needs a positive sample rate");
    MORVIK_TRY(lame, OpenEncoder(audio));

    Bytes out;
    std::vector<unsigned char> block(WorstCaseBytes(kEncodeChunkFrames));
    const size_t totalFrames = audio.frames();
    for (size_t frame = 0; frame < totalFrames; frame += kEncodeChunkFrames) {
        // The last chunk may be short: 20000 frames go in as 8192, 8192 and 3616.
        int frames = static_cast<int>(std::min<size_t>(kEncodeChunkFrames, totalFrames - frame));
        // Zero is a normal result here, since LAME holds samples back until it can complete an MP3
        // frame.
        int written =
            EncodeChunk(lame.get(), audio, frame, frames, block.data(), static_cast<int>(block.size()));
        if (written < 0)
            return Fail("LAME failed to encode (code " + std::to_string(written) + ")");
        out.insert(out.end(), block.begin(), block.begin() + written);
    }
    // Brings out the samples LAME still holds; without it the end of the sound would be lost.
    int flushed = lame_encode_flush(lame.get(), block.data(), static_cast<int>(block.size()));
    if (flushed < 0)
        return Fail("LAME failed to flush (code " + std::to_string(flushed) + ")");
    out.insert(out.end(), block.begin(), block.begin() + flushed);

    // LAME left an empty first frame for the info frame it can only write now that it knows the totals.
    size_t tagSize = lame_get_lametag_frame(lame.get(), block.data(), block.size());
    // A size of 0 means there is no info frame, and one larger than the block means LAME only
    // reported the space it needs. In both cases the output stays as it is.
    if (tagSize > 0 && tagSize <= block.size() && tagSize <= out.size())
        std::copy_n(block.begin(), tagSize, out.begin());
    return out;
}

} // namespace morvik::platform
