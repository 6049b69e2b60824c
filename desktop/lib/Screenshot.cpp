/*
 * Copies a renderer's pixels into an RGBA image and, for Save, encodes it as PNG and writes it
 * out. Each step returns early on failure, so no file is opened until the whole picture is
 * encoded.
 */
#include "desktop/lib/Screenshot.h"

#include <fstream>
#include <string>

namespace morvik::desktop {

Result<platform::DecodedImage> Screenshot::Read(SDL_Renderer& renderer) {
    platform::DecodedImage image;
    if (SDL_GetRendererOutputSize(&renderer, &image.width, &image.height) != 0)
        return MakeError(std::string("Screenshot: no output size: ") + SDL_GetError());
    if (image.width <= 0 || image.height <= 0)
        return MakeError("Screenshot: the renderer has no pixels");
    // Four bytes a pixel: 100 x 50 takes 20000 bytes, in rows of 400. The casts come before the
    // multiplication so that it is not done in int.
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * 4) != 0)
        return MakeError(std::string("Screenshot: cannot read the pixels: ") + SDL_GetError());
    // Windows without an alpha channel read back as transparent on some drivers; the picture is opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

Result<void> Screenshot::Save(SDL_Renderer& renderer, const std::filesystem::path& file) {
    auto image = Read(renderer);
    // Read's errors already carry the prefix and pass unchanged; the encoder's gets it below.
    if (!image)
        return Error{image.error()};
    auto png = platform::EncodePng(*image);
    if (!png)
        return MakeError("Screenshot: " + png.error());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    // Closed before the test, because buffered bytes may reach the disk only now and a full disk
    // would show up here.
    out.close();
    if (!out)
        return MakeError("Screenshot: cannot write '" + file.string() + "'");
    return {};
}

} // namespace morvik::desktop
