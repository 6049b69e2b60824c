#pragma once
// OffscreenTarget: SDL's software renderer drawing into an RGBA surface of its own. Needs no video
// subsystem, so the headless host and tests use it for pictures. Main thread only.

#include "desktop/lib/RenderTarget.h"
#include "platform/Result.h"

#include <memory>

namespace morvik::desktop {

class OffscreenTarget final : public RenderTarget {
    struct Key {};

public:
    // Fails with "OffscreenTarget: ..." for a bad size or when SDL cannot make the surface.
    static Result<std::unique_ptr<OffscreenTarget>> Create(int width, int height);

    OffscreenTarget(Key, SdlSurfacePtr surface, SdlRendererPtr renderer);

    SDL_Renderer& renderer() override { return *m_renderer; }
    void Present() override {}

private:
    // Declared first so the renderer, which draws into it, goes first.
    SdlSurfacePtr m_surface;
    SdlRendererPtr m_renderer;
};

} // namespace morvik::desktop
