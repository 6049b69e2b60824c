#pragma once
// RenderTarget: where a frame is drawn: the window (DesktopWindow) or an offscreen surface
// (OffscreenTarget) for screenshots with no window and no X server. Main thread only.

#include "desktop/lib/SdlTypes.h"

namespace morvik::desktop {

class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    virtual SDL_Renderer& renderer() = 0;
    // Shows the drawn frame; nothing to show offscreen.
    virtual void Present() = 0;
};

} // namespace morvik::desktop
