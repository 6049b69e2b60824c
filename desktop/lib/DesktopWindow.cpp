/*
 * Opens the window with a hardware or software renderer and can match the renderer's scale to the
 * window. Create makes both SDL objects first and builds the DesktopWindow only when both exist,
 * so its methods need no null checks; on failure the smart pointers free what was made.
 */
#include "desktop/lib/DesktopWindow.h"

#include "engine/Log.h"

namespace morvik::desktop {

Result<std::unique_ptr<DesktopWindow>> DesktopWindow::Create(const std::string& title, int width,
                                                             int height) {
    SdlWindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN));
    if (!window)
        return MakeError(std::string("DesktopWindow: cannot open a window: ") + SDL_GetError());
    // No vsync: the host paces frames itself, and waiting twice would halve the rate.
    SdlRendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) {
        // SDL's error text is read before the second attempt, which may replace it.
        engine::Log::Info(std::string("DesktopWindow: no hardware renderer (") + SDL_GetError() +
                          "), drawing in software");
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer)
        return MakeError(std::string("DesktopWindow: cannot make a renderer: ") + SDL_GetError());
    // make_unique needs a public constructor; the private Key type keeps outside code from naming
    // it and calling that constructor by itself.
    return std::make_unique<DesktopWindow>(Key{}, std::move(window), std::move(renderer));
}

DesktopWindow::DesktopWindow(Key, SdlWindowPtr window, SdlRendererPtr renderer)
    : m_window(std::move(window)), m_renderer(std::move(renderer)) {}

int DesktopWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(m_window.get(), &w, nullptr);
    return w;
}

int DesktopWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(m_window.get(), nullptr, &h);
    return h;
}

void DesktopWindow::FitRendererToWindow() {
    int outputWidth = 0;
    int outputHeight = 0;
    // The size check prevents a division by zero; in any of these cases the old scale stays.
    if (SDL_GetRendererOutputSize(m_renderer.get(), &outputWidth, &outputHeight) != 0 || width() <= 0 ||
        height() <= 0)
        return;
    // A window 540 wide with an output of 1080 pixels gets a horizontal scale of 2.
    SDL_RenderSetScale(m_renderer.get(), static_cast<float>(outputWidth) / static_cast<float>(width()),
                       static_cast<float>(outputHeight) / static_cast<float>(height()));
}

std::string DesktopWindow::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer.get(), &info) != 0 || !info.name)
        return "unknown";
    return info.name;
}

} // namespace morvik::desktop
