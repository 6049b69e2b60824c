#pragma once
// DrawListRenderer: draws one frame's DrawList with an SDL_Renderer, back to front: rectangles and
// images (ImageRenderer), texts (TextRenderer), masks as nested clip rectangles (ClipStack). The list
// is in screen pixels, which are the renderer's output pixels (Canvas's screen size is the window's).
// Works with any SDL renderer, the software one included. Main thread only; lives no longer than the
// renderer and the fonts it is given.

#include "desktop/lib/ClipStack.h"
#include "desktop/lib/ImageRenderer.h"
#include "desktop/lib/SdlTypes.h"
#include "desktop/lib/TextRenderer.h"
#include "desktop/lib/TextureCache.h"
#include "engine/ui/DrawList.h"

#include <memory>

namespace morvik::desktop {

class FontLibrary;

class DrawListRenderer {
public:
    // Without fonts, texts are not drawn.
    DrawListRenderer(SDL_Renderer& renderer, FontLibrary* fonts);

    // Clears to the background colour, then draws every command.
    void Render(const engine::ui::DrawList& list);
    // The same with the world (engine/world/WorldDrawList) drawn first, under the canvases.
    void Render(const engine::ui::DrawList& world, const engine::ui::DrawList& canvases);

    engine::ui::Color background() const { return m_background; }
    void SetBackground(engine::ui::Color colour) { m_background = colour; }

    TextureCache& textures() { return m_textures; }
    TextRenderer* texts() { return m_texts.get(); }

private:
    void DrawCommands(const engine::ui::DrawList& list);

    SDL_Renderer& m_renderer;
    engine::ui::Color m_background{0, 0, 0, 1};
    TextureCache m_textures;
    ImageRenderer m_images;
    std::unique_ptr<TextRenderer> m_texts;
    ClipStack m_clips;
};

} // namespace morvik::desktop
