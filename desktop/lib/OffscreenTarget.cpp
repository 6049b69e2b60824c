/*
 * Makes a surface and a software renderer on top of it, and hands both over only when each was
 * made; on a failure the owning pointers release what exists.
 */
#include "desktop/lib/OffscreenTarget.h"

#include <string>

namespace morvik::desktop {

namespace {
constexpr int kMaxSide = 16384;
}

Result<std::unique_ptr<OffscreenTarget>> OffscreenTarget::Create(int width, int height) {
    // At the largest size allowed the surface takes 16384 x 16384 x 4 bytes, which is 1 GiB.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return MakeError("OffscreenTarget: bad size " + std::to_string(width) + "x" + std::to_string(height));
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        return MakeError(std::string("OffscreenTarget: cannot make the surface: ") + SDL_GetError());
    SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer)
        return MakeError(std::string("OffscreenTarget: cannot make the software renderer: ") +
                         SDL_GetError());
    // Moving the owning pointer leaves the surface at its address, which the renderer keeps.
    return std::make_unique<OffscreenTarget>(Key{}, std::move(surface), std::move(renderer));
}

OffscreenTarget::OffscreenTarget(Key, SdlSurfacePtr surface, SdlRendererPtr renderer)
    : m_surface(std::move(surface)), m_renderer(std::move(renderer)) {}

} // namespace morvik::desktop
