/*
 * Builds PNG and JPEG files in memory, runs them through the codec and compares pixels or error
 * texts. Small helpers draw pictures, encode them with libpng or turbojpeg, or assemble PNG chunks
 * by hand to get files that an ordinary encoder would not write. Damaged, oversized and mismatched
 * input must come back as an error with the codec's prefix. For PNG the measure is libpng itself:
 * the last tests decode each file both ways and demand identical bytes, whatever layout or extra
 * chunk it has.
 */
#include "platform/ImageCodec.h"
#include "tests/support/PixelArt.h"

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace morvik;
using morvik::platform::DecodedImage;
using morvik::platform::DecodeImage;
using morvik::platform::EncodePng;

namespace {

// Every channel varies, and transparent pixels keep colour, which a premultiplying path would lose.
DecodedImage Gradient(int width, int height) {
    // The products wrap in eight bits: column 7 has red 7 * 37 = 259, stored as 3. Alpha is 0
    // along the first row and column, and those pixels still carry colour.
    DecodedImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgba.insert(image.rgba.end(),
                              {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 51),
                               static_cast<uint8_t>((x + y) * 13), static_cast<uint8_t>((x * y * 29) % 256)});
    return image;
}

// Four flat 8x8 blocks, which JPEG keeps nearly exact.
DecodedImage Blocks() {
    const uint8_t colours[4][3] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {240, 240, 240}};
    DecodedImage image{16, 16, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Picks the block by quadrant: pixel (9, 3) gives 0 * 2 + 1, the green one.
            const uint8_t* c = colours[(y / 8) * 2 + x / 8];
            image.rgba.insert(image.rgba.end(), {c[0], c[1], c[2], 255});
        }
    return image;
}

// Returns an empty vector when compression fails. Chroma is kept at full resolution and the
// quality is 95, so that the decoded pixels can be held to a tight limit.
std::vector<uint8_t> EncodeJpeg(const DecodedImage& image) {
    tjhandle handle = tjInitCompress();
    // Left null with size 0, so turbojpeg allocates the buffer itself; that is why it goes back
    // through tjFree.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    int rc = tjCompress2(handle, image.rgba.data(), image.width, 0, image.height, TJPF_RGBA, &out, &size,
                         TJSAMP_444, 95, 0);
    std::vector<uint8_t> bytes;
    if (rc == 0)
        bytes.assign(out, out + size);
    tjFree(out);
    tjDestroy(handle);
    return bytes;
}

// The CRC-32 that PNG chunks carry, computed bit by bit from the byte at `from` onwards.
uint32_t Crc32(const std::vector<uint8_t>& data, size_t from) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = from; i < data.size(); ++i) {
        // In the inner loop, 0 - (crc & 1) is a mask of all ones when the low bit is set and zero
        // otherwise, so the polynomial is mixed in just for set bits.
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes a chunk as PNG lays it out: length, four-letter type, data, CRC. `type` must have at
// least four characters, since that many are read.
void AppendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    // Most significant byte first, as PNG wants: 13 becomes 0, 0, 0, 13.
    auto be32 = [&](uint32_t v) {
        png.insert(png.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    };
    be32(static_cast<uint32_t>(data.size()));
    // Noted after the length is written, because the length counts the data alone and the CRC
    // covers type and data but not the length.
    size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    std::vector<uint8_t> covered(png.begin() + static_cast<long>(typeAt), png.end());
    be32(Crc32(covered, 0));
}

// A well-formed PNG header claiming the given size, followed by a token IDAT: all a decoder needs in order
// to learn the size, and far too little to fill it.
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // After the two sizes come eight bits per channel, colour type 6 (RGBA), and zeros for
    // compression, filter and no interlacing.
    std::vector<uint8_t> ihdr = {uint8_t(width >> 24),
                                 uint8_t(width >> 16),
                                 uint8_t(width >> 8),
                                 uint8_t(width),
                                 uint8_t(height >> 24),
                                 uint8_t(height >> 16),
                                 uint8_t(height >> 8),
                                 uint8_t(height),
                                 8,
                                 6,
                                 0,
                                 0,
                                 0};
    AppendChunk(png, "IHDR", ihdr);
    AppendChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    AppendChunk(png, "IEND", {});
    return png;
}

bool IsCodecError(const Result<DecodedImage>& result) {
    // The search from position 0 can match at the start alone, so this demands the codec's own
    // prefix and not just some error.
    return !result.ok() && result.error().rfind("ImageCodec: ", 0) == 0;
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixel) {
    // The uneven sizes would show width and height being swapped, and 1x1 is the smallest picture
    // there is.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{64, 3}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        DecodedImage original = Gradient(w, h);
        auto encoded = EncodePng(original);
        ASSERT_TRUE(encoded.ok()) << encoded.error();
        auto decoded = DecodeImage(*encoded);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(decoded->width, w);
        EXPECT_EQ(decoded->height, h);
        EXPECT_EQ(decoded->rgba, original.rgba);
    }
}

TEST(ImageCodec, GreyPngComesOutAsOpaqueRgba) {
    std::vector<uint8_t> grey = {0, 85, 170, 255};
    // libpng's simplified interface needs the struct zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = PNG_FORMAT_GRAY;
    size_t size = 0;
    // With a null buffer libpng just reports the size needed; the second call writes the file.
    ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, grey.data(), 0, nullptr));
    std::vector<uint8_t> bytes(size);
    ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, grey.data(), 0, nullptr));
    auto decoded = DecodeImage(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    // Each grey value is repeated for red, green and blue, and alpha is filled in: 85 becomes 85,
    // 85, 85, 255.
    EXPECT_EQ(decoded->rgba,
              (std::vector<uint8_t>{0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}));
}

TEST(ImageCodec, JpegDecodesToCloseOpaquePixels) {
    DecodedImage original = Blocks();
    std::vector<uint8_t> jpeg = EncodeJpeg(original);
    ASSERT_FALSE(jpeg.empty());
    auto decoded = DecodeImage(jpeg);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    ASSERT_EQ(decoded->width, 16);
    ASSERT_EQ(decoded->height, 16);
    ASSERT_EQ(decoded->rgba.size(), original.rgba.size());
    int worst = 0;
    for (size_t i = 0; i < original.rgba.size(); ++i)
        worst = std::max(worst, std::abs(int(decoded->rgba[i]) - int(original.rgba[i])));
    EXPECT_LE(worst, 6) << "lossy, but flat blocks at quality 95 stay close";
    // Starts at 3 and steps by 4 to visit the alpha bytes. JPEG stores no alpha, so the decoder
    // has to supply 255.
    for (size_t i = 3; i < decoded->rgba.size(); i += 4)
        ASSERT_EQ(decoded->rgba[i], 255);
}

TEST(ImageCodec, TruncatedCorruptAndGarbageBytesAreErrors) {
    auto png = EncodePng(Gradient(16, 16)).value();
    auto jpeg = EncodeJpeg(Blocks());
    auto cut = [](const std::vector<uint8_t>& bytes, size_t keep) {
        return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(keep));
    };
    auto corruptPng = png;
    corruptPng[png.size() / 2] ^= 0x5A; // inside IDAT: its CRC no longer matches
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<uint8_t> noise(512);
    for (auto& b : noise)
        b = static_cast<uint8_t>(random());
    auto withSignature = [&](std::vector<uint8_t> head) {
        head.insert(head.end(), noise.begin(), noise.end());
        return head;
    };

    // In the case cut inside its last image data, 12 bytes take off IEND and 6 more take the data
    // chunk's CRC and its last two data bytes.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"noise", noise},
        {"PNG signature only", cut(png, 8)},
        {"PNG cut inside IHDR", cut(png, 20)},
        {"PNG cut in half", cut(png, png.size() / 2)},
        // Only the trailing IEND chunk is 12 bytes; cutting into the image data before it must fail. (A file
        // that lacks only IEND has every pixel and decodes, as it does in browsers.)
        {"PNG cut in its last image data", cut(png, png.size() - 12 - 6)},
        {"PNG with a flipped byte", corruptPng},
        {"PNG signature then noise", withSignature({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})},
        {"JPEG cut in half", cut(jpeg, jpeg.size() / 2)},
        {"JPEG without its end marker", cut(jpeg, jpeg.size() - 2)},
        {"JPEG signature then noise", withSignature({0xFF, 0xD8, 0xFF})},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = DecodeImage(c.bytes);
        EXPECT_TRUE(IsCodecError(result)) << (result.ok() ? "decoded" : result.error());
    }
}

// Mutated files must come back as a value either way; under the sanitizer build this also checks memory.
TEST(ImageCodec, MutatedFilesNeverCrash) {
    std::mt19937 random(42);
    for (const auto& original : {EncodePng(Gradient(24, 24)).value(), EncodeJpeg(Blocks())}) {
        for (int round = 0; round < 300; ++round) {
            std::vector<uint8_t> bytes = original;
            // One to eight writes at index 4 or later. Two may hit the same byte, or store the
            // value it already had, so fewer bytes can really change.
            int flips = 1 + static_cast<int>(random() % 8);
            // Keep the signature so the mutation reaches the decoder proper.
            for (int f = 0; f < flips; ++f)
                bytes[4 + random() % (bytes.size() - 4)] = static_cast<uint8_t>(random());
            // About one round in three also shortens the file, leaving at least four bytes.
            if (random() % 3 == 0)
                bytes.resize(4 + random() % (bytes.size() - 4));
            // Some damage still decodes, so both outcomes pass. A success must have a buffer that
            // fits its size, and a failure must carry the prefix.
            auto result = DecodeImage(bytes);
            if (result.ok())
                EXPECT_EQ(result->rgba.size(), size_t(result->width) * size_t(result->height) * 4);
            else
                EXPECT_EQ(result.error().rfind("ImageCodec: ", 0), 0u);
        }
    }
}

TEST(ImageCodec, AbsurdSizesAreRefusedFromTheHeader) {
    // 100000 x 100000 is ten billion pixels, more than 32 bits can hold, so a product taken in 32
    // bits would wrap. 20000x1 would need just 80000 bytes and is refused all the same.
    for (auto [w, h] : {std::pair{100000u, 100000u}, std::pair{20000u, 1u}, std::pair{10000u, 10000u}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto result = DecodeImage(PngClaiming(w, h));
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().find("too large"), std::string::npos) << result.error();
    }
    // A legal header of a modest size gets past the size check and fails on its missing pixels instead.
    auto small = DecodeImage(PngClaiming(4, 4));
    // Still an error, but a different one, which shows that the refusals above came from the size
    // and not from the token image data.
    ASSERT_FALSE(small.ok());
    EXPECT_EQ(small.error().find("too large"), std::string::npos) << small.error();

    // The same for JPEG: the frame header's height and width follow the SOF0 marker, length and precision.
    auto jpeg = EncodeJpeg(Blocks());
    // The bound keeps jpeg[i + 8], the last byte patched, inside the file. Counting from the
    // marker, two length bytes and one precision byte precede the height at 5 and the width at 7.
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = 0xEA; // 60000 = 0xEA60
            jpeg[i + 6] = 0x60;
            jpeg[i + 7] = 0xEA;
            jpeg[i + 8] = 0x60;
            break;
        }
    }
    auto result = DecodeImage(jpeg);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("too large (60000x60000)"), std::string::npos) << result.error();
}

TEST(ImageCodec, EncodeRefusesABufferThatDoesNotMatchItsSize) {
    // 2x2 needs 16 bytes and gets 15. The empty buffer does match 0x2, and 80000 bytes do match
    // 20000x1, so these two must be refused for their dimensions.
    const DecodedImage cases[] = {
        {2, 2, std::vector<uint8_t>(15)},
        {0, 2, {}},
        {-1, 1, {}},
        {20000, 1, std::vector<uint8_t>(80000)},
    };
    for (auto& c : cases) {
        auto result = EncodePng(c);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().rfind("ImageCodec: ", 0), 0u) << result.error();
    }
}

// Encodes with libpng's simplified writer in one of its layouts; `from` is RGBA.
std::vector<uint8_t> EncodeAs(const DecodedImage& from, png_uint_32 format) {
    // Takes three passes: write the RGBA as a PNG, read that back in the wanted layout, and write
    // the result as the final file. An empty vector means that libpng failed on the way.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(from.width);
    image.height = static_cast<png_uint_32>(from.height);
    image.format = PNG_FORMAT_RGBA;
    // The writer wants its own layout: read the RGBA once into it, through libpng itself.
    std::vector<uint8_t> rgbaPng(PNG_IMAGE_PNG_SIZE_MAX(image));
    // Goes in as the room available and comes out as the bytes written, which is the length the
    // reader is given.
    size_t size = rgbaPng.size();
    if (!png_image_write_to_memory(&image, rgbaPng.data(), &size, 0, from.rgba.data(), 0, nullptr))
        return {};
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&read, rgbaPng.data(), size))
        return {};
    // Must be set between the two read calls: the first fills in the file's own format, and the
    // buffer sizes below are computed from this one.
    read.format = format;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(read));
    std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(read));
    // Layouts without alpha are composed onto this.
    const png_color background{250, 240, 200};
    if (!png_image_finish_read(&read, &background, pixels.data(), 0, colormap.data()))
        return {};
    // `read` now describes the converted pixels, so it serves as the writer's input; the first
    // call measures and the second writes.
    size = 0;
    if (!png_image_write_to_memory(&read, nullptr, &size, 0, pixels.data(), 0, colormap.data()))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&read, out.data(), &size, 0, pixels.data(), 0, colormap.data()))
        return {};
    out.resize(size);
    png_image_free(&read);
    return out;
}

// The bytes with a chunk put right after IHDR, and without the sRGB chunk libpng's writer adds unless
// `keepSrgb`.
std::vector<uint8_t> WithChunk(const std::vector<uint8_t>& png, const char* type,
                               const std::vector<uint8_t>& data, bool keepSrgb = false) {
    // The signature is 8 bytes and the IHDR chunk 25: 4 for length, 4 for type, 13 of data and 4
    // for the CRC. The input must hold at least these 33 bytes.
    constexpr size_t kAfterHeader = 8 + 25;
    std::vector<uint8_t> out(png.begin(), png.begin() + kAfterHeader);
    AppendChunk(out, type, data);
    for (size_t at = kAfterHeader; at + 12 <= png.size();) {
        // Big-endian, so bytes 0, 0, 1, 4 mean 260. Widening to size_t first keeps the shift by 24
        // clear of a sign bit.
        const size_t length =
            size_t{png[at]} << 24 | size_t{png[at + 1]} << 16 | size_t{png[at + 2]} << 8 | png[at + 3];
        // A chunk is its data plus 12 bytes of length, type and CRC. The clamp keeps a length that
        // runs past the end from reading outside the file.
        const size_t end = std::min(png.size(), at + 12 + length);
        if (keepSrgb || std::string(png.begin() + static_cast<long>(at) + 4,
                                    png.begin() + static_cast<long>(at) + 8) != "sRGB")
            out.insert(out.end(), png.begin() + static_cast<long>(at), png.begin() + static_cast<long>(end));
        at = end;
    }
    return out;
}

// A four-pixel palette image whose palette has two entries and whose last two pixels index past them.
std::vector<uint8_t> ShortPalettePng() {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Four pixels by one, eight bits each, colour type 3, which means palette indices.
    AppendChunk(png, "IHDR", {0, 0, 0, 4, 0, 0, 0, 1, 8, 3, 0, 0, 0});
    AppendChunk(png, "PLTE", {255, 0, 0, 0, 0, 255});
    // The leading 0 is the row's filter byte. The indices are 0, 1, 5 and 200, while the palette
    // holds just red and blue.
    const std::vector<uint8_t> row = {0, 0, 1, 5, 200};
    std::vector<uint8_t> packed(compressBound(row.size()));
    // Passed in as the buffer's capacity, the worst case from compressBound, and set by compress
    // to the real length.
    uLongf packedSize = packed.size();
    compress(packed.data(), &packedSize, row.data(), row.size());
    packed.resize(packedSize);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

// Opaque and half-transparent shapes overlap here, so the picture has flat areas, edges and
// several alpha values. With `noisy` the top quarter is replaced by noise.
DecodedImage Art(int width, int height, bool noisy) {
    test::PixelArt art(width, height);
    art.FillRect(1, 1, width / 2, height / 2, test::Rgba{200, 40, 30});
    art.FillEllipse(width / 2, height / 2, width / 3, height / 3, test::Rgba{20, 90, 220, 160});
    art.FillTriangle(0, height - 1, width - 1, height - 1, width / 2, height / 3,
                     test::Rgba{250, 250, 10, 40});
    art.DrawNumber(2, 2, 2, 731, test::Rgba{0, 0, 0});
    if (noisy) {
        // Has the picture's width, so its rows line up when its buffer is copied over the start of
        // the larger one; 97x64 loses its first 16 rows.
        test::PixelArt band(width, height / 4);
        band.FillNoise(11);
        DecodedImage image = art.image();
        std::copy(band.image().rgba.begin(), band.image().rgba.end(), image.rgba.begin());
        return image;
    }
    return art.image();
}

// DecodeImage gives what libpng alone gives.
void ExpectAsLibpng(const std::vector<uint8_t>& bytes) {
    // EncodeAs hands back no bytes when libpng fails, so a broken test file is caught here before
    // the codec is tried.
    ASSERT_FALSE(bytes.empty());
    auto reference = platform::DecodePngWithLibpng(bytes);
    ASSERT_TRUE(reference.ok()) << reference.error();
    auto decoded = DecodeImage(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded->width, reference->width);
    EXPECT_EQ(decoded->height, reference->height);
    EXPECT_TRUE(decoded->rgba == reference->rgba);
}

TEST(ImageCodec, PngPixelsEqualLibpngsForEveryLayoutAndChunk) {
    const DecodedImage gradient = Gradient(33, 17);
    const DecodedImage art = Art(120, 40, false);
    const DecodedImage noisy = Art(97, 64, true);
    const auto rgb = EncodeAs(art, PNG_FORMAT_RGB);
    // gAMA holds the gamma times 100000: the bytes 0, 1, 0x86, 0xA0 are 100000 and 0, 0, 0xC3,
    // 0x50 are 50000. The tRNS key stores each channel in two bytes and names 200, 40, 30, the
    // colour of Art's rectangle.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"RGBA", EncodePng(art).value()},
        {"RGBA, noisy", EncodePng(noisy).value()},
        {"RGBA, transparent pixels keep colour", EncodePng(gradient).value()},
        {"RGB", rgb},
        {"grey", EncodeAs(art, PNG_FORMAT_GRAY)},
        {"grey and alpha", EncodeAs(gradient, PNG_FORMAT_GA)},
        {"palette", EncodeAs(art, PNG_FORMAT_RGB_COLORMAP)},
        {"palette with alpha", EncodeAs(art, PNG_FORMAT_RGBA_COLORMAP)},
        {"sixteen bits", EncodeAs(gradient, PNG_FORMAT_LINEAR_RGB_ALPHA)},
        // Chunks on which libpng converts what stb_image leaves alone.
        {"gamma 1.0", WithChunk(EncodePng(gradient).value(), "gAMA", {0, 1, 0x86, 0xA0})},
        {"gamma 2.0", WithChunk(EncodePng(art).value(), "gAMA", {0, 0, 0xC3, 0x50})},
        {"colour key", WithChunk(rgb, "tRNS", {0, 200, 0, 40, 0, 30})},
        {"significant bits", WithChunk(EncodePng(art).value(), "sBIT", {5, 6, 5, 8})},
        {"gamma 1.0 beside sRGB", WithChunk(EncodePng(gradient).value(), "gAMA", {0, 1, 0x86, 0xA0}, true)},
        {"palette shorter than its indices", ShortPalettePng()},
        // One both ignore.
        {"text", WithChunk(EncodePng(art).value(), "tEXt", {'a', 0, 'b'})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAsLibpng(c.bytes);
    }
}

TEST(ImageCodec, CommittedPicturesDecodeAsLibpngDecodesThem) {
    size_t pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MORVIK_RESOURCES_DIR)) {
        if (entry.path().extension() != ".png")
            continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        ExpectAsLibpng(bytes);
        ++pictures;
    }
    // Without a lower bound, a folder with no pictures would pass with nothing compared.
    EXPECT_GE(pictures, 9u) << "the item sheets at least";
}

} // namespace
