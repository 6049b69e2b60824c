#pragma once
// PixelArt: draws simple flat-colour pictures in code (rectangles, triangles, ellipses, small numbers)
// for the built-in sprites in resources/ and for test and benchmark images. Pixels are counted from the
// top-left corner, as the decoded images count them. Nothing shared; any thread.

#include "platform/ImageCodec.h"
#include "tests/support/Rgba.h"

#include <cstdint>
#include <vector>

namespace morvik::test {

class PixelArt {
public:
    // A transparent picture.
    PixelArt(int width, int height);

    int width() const { return m_image.width; }
    int height() const { return m_image.height; }

    // Shapes are clipped to the picture.
    void FillRect(int x, int y, int width, int height, Rgba colour);
    void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba colour);
    void FillEllipse(int centreX, int centreY, int radiusX, int radiusY, Rgba colour);
    // A line of square dots `thickness` wide from one point to another.
    void DrawLine(int x0, int y0, int x1, int y1, int thickness, Rgba colour);
    // Decimal digits of a 3 by 5 dot font, each dot `scale` pixels, left edge at x, top at y.
    void DrawNumber(int x, int y, int scale, int number, Rgba colour);
    // Width in pixels of DrawNumber's text.
    static int NumberWidth(int number, int scale);
    // Every pixel opaque and random, so the picture does not compress.
    void FillNoise(uint32_t seed);

    const platform::DecodedImage& image() const { return m_image; }
    // The picture as PNG bytes; empty if encoding fails.
    std::vector<uint8_t> Png() const;

private:
    void Put(int x, int y, Rgba colour);

    platform::DecodedImage m_image;
};

} // namespace morvik::test
