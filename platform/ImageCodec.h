#pragma once
// Image decoding and encoding for textures and screenshots: PNG and JPEG bytes in, 32-bit RGBA out (rows top
// first, four bytes a pixel, no padding), and RGBA to PNG. Built on libpng's simplified API, stb_image
// for the plain eight-bit PNGs it decodes to the same pixels faster, and TurboJPEG, all of which report
// bad data as return values, so no library error ever unwinds through our frames.
//
// Not a general image library: no colour management beyond what libpng does for gAMA/sRGB chunks, no
// animated images, no CMYK JPEG. Bytes come from outside (the content server, the cache), so every failure
// is an Error starting "ImageCodec: ". Pure functions, safe to call from any thread.

#include "platform/Result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvik::platform {

struct DecodedImage {
    int width = 0;
    int height = 0;
    // width * height * 4 bytes, R G B A, top row first.
    std::vector<uint8_t> rgba;
};

// Headers claiming more than this are refused before any pixel memory is allocated.
inline constexpr int kMaxImageDimension = 16384;
inline constexpr int64_t kMaxImagePixels = int64_t{8192} * 8192;

// Decodes PNG or JPEG, told apart by their signatures.
Result<DecodedImage> DecodeImage(std::span<const uint8_t> bytes);

// libpng alone: the reference DecodeImage's PNG pixels must equal, and what the bench compares.
Result<DecodedImage> DecodePngWithLibpng(std::span<const uint8_t> bytes);

// Encodes RGBA as a PNG with an alpha channel.
Result<std::vector<uint8_t>> EncodePng(const DecodedImage& image);

} // namespace morvik::platform
