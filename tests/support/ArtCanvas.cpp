/*
 * Paints shapes and pictures into an RGBA buffer. Fill turns the signed distance of a shape into a
 * coverage per pixel, asks the paint for its colour there and passes both to Blend, where Paste
 * ends up too. Blend does not check its coordinates, so its callers have to clip to the picture
 * first.
 */
#include "tests/support/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace morvik::test {

ArtCanvas::ArtCanvas(int width, int height, float scale) : m_scale(scale) {
    m_image.width = width;
    m_image.height = height;
    m_image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

void ArtCanvas::Blend(int x, int y, Rgba colour, float coverage) {
    uint8_t* p =
        &m_image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(m_image.width) + static_cast<size_t>(x)) *
                      4];
    if (colour.a == 255 && coverage >= 1) {
        // What "over" gives for an opaque source, without its arithmetic.
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
        p[3] = 255;
        return;
    }
    const float sourceAlpha = static_cast<float>(colour.a) / 255.f * coverage;
    // Past this return the combined alpha is above 0, so the division below is defined.
    if (sourceAlpha <= 0)
        return;
    const float targetAlpha = static_cast<float>(p[3]) / 255.f;
    const float alpha = sourceAlpha + targetAlpha * (1 - sourceAlpha);
    // Dividing by the combined alpha keeps the colour straight. Over a clear pixel the target
    // weighs nothing and the source colour stays undarkened; at half coverage, 200 over an opaque
    // 0 gives 100.
    const auto over = [&](uint8_t source, uint8_t target) {
        const float value = (static_cast<float>(source) * sourceAlpha +
                             static_cast<float>(target) * targetAlpha * (1 - sourceAlpha)) /
                            alpha;
        return static_cast<uint8_t>(std::clamp(std::lround(value), 0l, 255l));
    };
    p[0] = over(colour.r, p[0]);
    p[1] = over(colour.g, p[1]);
    p[2] = over(colour.b, p[2]);
    p[3] = static_cast<uint8_t>(std::clamp(std::lround(alpha * 255.f), 0l, 255l));
}

void ArtCanvas::Fill(const ArtShape& shape, const ArtPaint& paint, float opacity) {
    const ArtBox& box = shape.bounds();
    // Skips inverted boxes such as that of ArtShape::Empty, whose huge limits would not fit the
    // int casts below.
    if (!(box.left < box.right && box.top < box.bottom))
        return;
    // One pixel beyond the box, where the edge's half-pixel of coverage can fall.
    const int left = std::max(0, static_cast<int>(std::floor(box.left * m_scale)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(box.top * m_scale)) - 1);
    const int right = std::min(m_image.width, static_cast<int>(std::ceil(box.right * m_scale)) + 1);
    const int bottom = std::min(m_image.height, static_cast<int>(std::ceil(box.bottom * m_scale)) + 1);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const float cx = (static_cast<float>(x) + 0.5f) / m_scale,
                        cy = (static_cast<float>(y) + 0.5f) / m_scale;
            // The distance becomes pixels and is read as coverage: 1 from half a pixel inside, 0.5
            // on the edge, 0 from half a pixel outside. At scale 2, a centre 0.125 units outside
            // is 0.25 pixels away and gets 0.25.
            const float coverage = std::clamp(0.5f - shape.DistanceAt(cx, cy) * m_scale, 0.f, 1.f);
            if (coverage > 0)
                Blend(x, y, paint.At(cx, cy), coverage * opacity);
        }
}

void ArtCanvas::FillAll(const ArtPaint& paint) {
    Fill(ArtShape::Rect(0, 0, Width(), Height()), paint);
}

// The scale plays no part here: one source pixel lands on one target pixel.
void ArtCanvas::Paste(const platform::DecodedImage& picture, int x, int y) {
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column) {
            const int tx = x + column, ty = y + row;
            // Clipping each pixel allows negative positions; with x = -3 the first three columns
            // are dropped.
            if (tx < 0 || ty < 0 || tx >= m_image.width || ty >= m_image.height)
                continue;
            const uint8_t* p = &picture.rgba[(static_cast<size_t>(row) * static_cast<size_t>(picture.width) +
                                              static_cast<size_t>(column)) *
                                             4];
            Blend(tx, ty, Rgba{p[0], p[1], p[2], p[3]}, 1);
        }
}

} // namespace morvik::test
