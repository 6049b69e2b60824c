#pragma once
// DesktopWindow: the client's resizable window and its renderer: a hardware renderer when the machine
// has one, else SDL's software renderer (Xvfb, remote desktops). Needs SDL's video subsystem started.
// Main thread only.

#include "desktop/lib/RenderTarget.h"
#include "platform/Result.h"

#include <memory>
#include <string>

namespace morvik::desktop {

class DesktopWindow final : public RenderTarget {
    struct Key {};

public:
    // Fails with "DesktopWindow: ..." when neither renderer can be made.
    static Result<std::unique_ptr<DesktopWindow>> Create(const std::string& title, int width, int height);

    DesktopWindow(Key, SdlWindowPtr window, SdlRendererPtr renderer);

    SDL_Renderer& renderer() override { return *m_renderer; }
    void Present() override { SDL_RenderPresent(m_renderer.get()); }

    uint32_t id() const { return SDL_GetWindowID(m_window.get()); }
    // Window pixels, as mouse positions are given.
    int width() const;
    int height() const;
    // After a resize: the draw list and the mouse are in window units; where the renderer's output has
    // more pixels than the window (a high-density display) it is scaled to match.
    void FitRendererToWindow();
    // The renderer SDL picked ("opengl", "software", ...).
    std::string rendererName() const;

private:
    // Declared first so the renderer goes before its window.
    SdlWindowPtr m_window;
    SdlRendererPtr m_renderer;
};

} // namespace morvik::desktop
