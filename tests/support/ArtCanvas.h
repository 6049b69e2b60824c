#pragma once
// ArtCanvas: a transparent picture that shapes are painted onto, each edge anti-aliased by the shape's
// distance at the pixel's centre and laid over what is there (straight alpha, "over"). Only float
// arithmetic with fixed inputs, so a drawing gives the same pixels on every run. Pixels are counted from
// the top-left corner; the centre of pixel (x, y) is (x + 0.5, y + 0.5). Drawings are made in design
// units, `scale` pixels each, so a picture's pixel size can change in a table without touching its
// drawing. Nothing shared; any thread.

#include "platform/ImageCodec.h"
#include "tests/support/ArtPaint.h"
#include "tests/support/ArtShape.h"

namespace morvik::test {

class ArtCanvas {
public:
    ArtCanvas(int width, int height, float scale = 1);

    // The size in design units.
    float Width() const { return static_cast<float>(m_image.width) / m_scale; }
    float Height() const { return static_cast<float>(m_image.height) / m_scale; }

    // `opacity` (0..1) scales the paint's alpha.
    void Fill(const ArtShape& shape, const ArtPaint& paint, float opacity = 1);
    // The whole picture.
    void FillAll(const ArtPaint& paint);
    // Another picture laid over this one with its top-left corner at pixel (x, y); what falls outside is
    // cut off.
    void Paste(const platform::DecodedImage& picture, int x, int y);

    const platform::DecodedImage& image() const { return m_image; }
    platform::DecodedImage Take() && { return std::move(m_image); }

private:
    void Blend(int x, int y, Rgba colour, float coverage);

    platform::DecodedImage m_image;
    float m_scale;
};

} // namespace morvik::test
