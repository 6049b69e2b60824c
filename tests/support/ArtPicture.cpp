/*
 * Describes pictures by path, size and drawing, and renders them on demand.
 */
#include "tests/support/ArtPicture.h"

namespace morvik::test {

platform::DecodedImage ArtPicture::Draw() const {
    // One scale serves both axes, so nothing is stretched: 200 pixels over a design width of 100
    // gives 2 pixels per unit.
    ArtCanvas canvas(width, height, static_cast<float>(width) / designWidth);
    draw(canvas);
    return std::move(canvas).Take();
}

ArtPicture ArtPicture::Make(std::string_view group, std::string_view name, ArtSize size,
                            std::function<void(ArtCanvas&)> draw) {
    return {"Art/" + std::string(group) + "/" + std::string(name) + ".png", size.width, size.height,
            size.designWidth, std::move(draw)};
}

} // namespace morvik::test
