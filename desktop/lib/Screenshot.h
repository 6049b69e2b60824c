#pragma once
// Screenshot: what a renderer has drawn, read back as RGBA and written as a PNG. Read it after drawing
// and before presenting: once presented, a window's back buffer holds nothing defined. Main thread only.

#include "desktop/lib/SdlTypes.h"
#include "platform/ImageCodec.h"
#include "platform/Result.h"

#include <filesystem>

namespace morvik::desktop {

class Screenshot {
public:
    Screenshot() = delete;

    // Every pixel of the renderer's output, opaque. Fails with "Screenshot: ...".
    static Result<platform::DecodedImage> Read(SDL_Renderer& renderer);
    static Result<void> Save(SDL_Renderer& renderer, const std::filesystem::path& file);
};

} // namespace morvik::desktop
