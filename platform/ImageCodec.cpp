#include "platform/ImageCodec.h"

#include <png.h>
#include <stb/stb_image.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvik::platform {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 3> kJpegSignature = {0xFF, 0xD8, 0xFF};

template <size_t N>
bool StartsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& signature) {
    return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

Error CodecError(std::string what) {
    return MakeError("ImageCodec: " + std::move(what));
}

Result<void> CheckDimensions(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0)
        return CodecError("empty image (" + std::to_string(width) + "x" + std::to_string(height) + ")");
    if (width > kMaxImageDimension || height > kMaxImageDimension || width * height > kMaxImagePixels)
        return CodecError("image too large (" + std::to_string(width) + "x" + std::to_string(height) + ")");
    return {};
}

// png_image_free may be called at any point after the header is read, and again after finish_read.
struct PngImageGuard {
    png_image& image;
    ~PngImageGuard() { png_image_free(&image); }
};

uint32_t ReadBigEndian32(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

// Chunks on which libpng's simplified reader converts colours or alpha; stb_image ignores them, so a file
// with any of them goes to libpng. An sRGB chunk alone changes nothing in eight-bit output (libpng's own
// writer adds one to every file). Colour-key tRNS is left to libpng too; only a palette's is taken, and
// only a palette of all 256 entries, since stb_image reads stray memory for an index past the end.
constexpr std::array<std::string_view, 5> kConvertingChunks = {"gAMA", "cHRM", "iCCP", "sBIT", "CgBI"};
constexpr std::array<std::string_view, 4> kCriticalChunks = {"IHDR", "PLTE", "IDAT", "IEND"};
constexpr uint8_t kPaletteColourType = 3;
constexpr uint32_t kFullPaletteBytes = 256 * 3;

bool IsChunkName(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

template <size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// True when the bytes are a whole, well-formed PNG (every chunk's CRC right, through IEND) of eight-bit
// samples that asks for no conversion: stb_image gives exactly libpng's pixels for those, about three
// times faster (its inflate handles the long runs of flat art far better than zlib's). Anything else,
// odd or broken, goes to libpng, whose answer, pixels or error, stays the reference.
bool PlainEightBitPng(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(INT_MAX))
        return false;
    size_t at = kPngSignature.size();
    bool palette = false;
    bool sawFullPalette = false;
    bool sawData = false;
    bool dataEnded = false;
    for (bool first = true;; first = false) {
        if (bytes.size() - at < 12)
            return false;
        const uint32_t length = ReadBigEndian32(&bytes[at]);
        if (length > bytes.size() - at - 12)
            return false;
        const uint8_t* type = &bytes[at + 4];
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        const uLong crc = crc32(0, type, 4 + length);
        if (crc != ReadBigEndian32(type + 4 + length))
            return false;
        const uint8_t* data = type + 4;
        at += 12 + length;

        if (!IsChunkName(name) || first != (name == "IHDR"))
            return false;
        if (name == "IHDR") {
            // Eight bits a sample, deflate, adaptive filtering; either interlace.
            if (length != 13 || data[8] != 8 || data[10] != 0 || data[11] != 0 || data[12] > 1)
                return false;
            palette = data[9] == kPaletteColourType;
        } else if (name == "PLTE") {
            sawFullPalette = length == kFullPaletteBytes;
        } else if (name == "IDAT") {
            if (dataEnded)
                return false;
            sawData = true;
        } else if (name == "IEND") {
            return sawData && (sawFullPalette || !palette);
        } else if (Holds(kConvertingChunks, name) || (name == "tRNS" && !palette)) {
            return false;
        } else if ((type[0] & 0x20) == 0 && !Holds(kCriticalChunks, name)) {
            return false; // an unknown critical chunk
        }
        if (sawData && name != "IDAT")
            dataEnded = true;
    }
}

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

std::optional<DecodedImage> DecodeWithStb(std::span<const uint8_t> bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const auto size = static_cast<int>(bytes.size());
    // The header's size is checked before stb_image allocates for it.
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) ||
        !CheckDimensions(width, height))
        return std::nullopt;
    std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4));
    if (!pixels)
        return std::nullopt;
    DecodedImage decoded;
    decoded.width = width;
    decoded.height = height;
    decoded.rgba.assign(pixels.get(),
                        pixels.get() + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return decoded;
}

Result<DecodedImage> DecodePng(std::span<const uint8_t> bytes) {
    if (PlainEightBitPng(bytes))
        if (auto decoded = DecodeWithStb(bytes))
            return std::move(decoded).value();
    return DecodePngWithLibpng(bytes);
}

struct TjDestroy {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDestroy>;

Result<DecodedImage> DecodeJpeg(std::span<const uint8_t> bytes) {
    TjHandle handle(tjInitDecompress());
    if (!handle)
        return CodecError(std::string("JPEG: ") + tjGetErrorStr2(nullptr));
    // TurboJPEG takes a non-const pointer but only reads the source.
    auto* source = const_cast<unsigned char*>(bytes.data());
    auto sourceSize = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(handle.get(), source, sourceSize, &width, &height, &subsampling, &colorspace) !=
        0)
        return CodecError(std::string("JPEG: ") + tjGetErrorStr2(handle.get()));
    if (auto checked = CheckDimensions(width, height); !checked)
        return Error{checked.error()};

    DecodedImage decoded;
    decoded.width = width;
    decoded.height = height;
    decoded.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // NOTE: warnings stop decoding. A truncated file is only a warning to libjpeg, which would fill the
    // missing rows with grey; we would rather show nothing than a half-grey picture.
    if (tjDecompress2(handle.get(), source, sourceSize, decoded.rgba.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_STOPONWARNING) != 0)
        return CodecError(std::string("JPEG: ") + tjGetErrorStr2(handle.get()));
    return decoded;
}

} // namespace

Result<DecodedImage> DecodePngWithLibpng(std::span<const uint8_t> bytes) {
    if (!StartsWith(bytes, kPngSignature))
        return CodecError("not a PNG image");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    PngImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return CodecError(std::string("PNG: ") + image.message);
    if (auto checked = CheckDimensions(image.width, image.height); !checked)
        return Error{checked.error()};

    image.format = PNG_FORMAT_RGBA;
    DecodedImage decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr))
        return CodecError(std::string("PNG: ") + image.message);
    return decoded;
}

Result<DecodedImage> DecodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return CodecError("no image data");
    if (StartsWith(bytes, kPngSignature))
        return DecodePng(bytes);
    if (StartsWith(bytes, kJpegSignature))
        return DecodeJpeg(bytes);
    return CodecError("not a PNG or JPEG image");
}

Result<std::vector<uint8_t>> EncodePng(const DecodedImage& image) {
    if (auto checked = CheckDimensions(image.width, image.height); !checked)
        return Error{checked.error()};
    size_t expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    if (image.rgba.size() != expected)
        return CodecError("RGBA buffer holds " + std::to_string(image.rgba.size()) + " bytes, " +
                          std::to_string(image.width) + "x" + std::to_string(image.height) + " needs " +
                          std::to_string(expected));

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    PngImageGuard guard{png};
    // The first call only measures; the second writes into a buffer of that size.
    size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr))
        return CodecError(std::string("PNG: ") + png.message);
    std::vector<uint8_t> encoded(size);
    if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, image.rgba.data(), 0, nullptr))
        return CodecError(std::string("PNG: ") + png.message);
    encoded.resize(size);
    return encoded;
}

} // namespace morvik::platform
