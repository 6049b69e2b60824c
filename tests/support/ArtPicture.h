#pragma once
// ArtPicture: one picture of resources/Art/: where it is shipped, its size in pixels, the size its
// drawing is made in (design units) and the drawing.

#include "platform/ImageCodec.h"
#include "tests/support/ArtCanvas.h"

#include <functional>
#include <string>
#include <string_view>

namespace morvik::test {

// Pixel size and design width of a group of pictures drawn alike.
struct ArtSize {
    int width;
    int height;
    float designWidth;
};

struct ArtPicture {
    std::string path; // below resources/, e.g. "Art/UI/spinner.png"
    int width = 0;
    int height = 0;
    float designWidth = 0; // the drawing's width in its own units; its height follows the picture's shape
    std::function<void(ArtCanvas&)> draw;

    // The picture "Art/<group>/<name>.png".
    static ArtPicture Make(std::string_view group, std::string_view name, ArtSize size,
                           std::function<void(ArtCanvas&)> draw);

    platform::DecodedImage Draw() const;
};

} // namespace morvik::test
