/*
 * Turns a frame's draw lists into SDL calls. The target is cleared, then both lists are walked in
 * order: clip commands change the clip stack, and the other commands go to the renderer for their
 * kind. World and canvases share the texture cache and the clip stack, and the stack is reset
 * before and after each list so that no mask carries over from one to the other.
 */
#include "desktop/lib/DrawListRenderer.h"

namespace morvik::desktop {

using engine::ui::DrawKind;

DrawListRenderer::DrawListRenderer(SDL_Renderer& renderer, FontLibrary* fonts)
    : m_renderer(renderer), m_textures(renderer), m_images(renderer, m_textures),
      m_texts(fonts ? std::make_unique<TextRenderer>(renderer, *fonts) : nullptr), m_clips(renderer) {}

void DrawListRenderer::Render(const engine::ui::DrawList& list) {
    Render(engine::ui::DrawList{}, list);
}

void DrawListRenderer::Render(const engine::ui::DrawList& world, const engine::ui::DrawList& canvases) {
    SDL_Color clear = ImageRenderer::ColourOf(m_background, 1);
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(&m_renderer);
    DrawCommands(world);
    DrawCommands(canvases);
    m_textures.EndFrame();
}

void DrawListRenderer::DrawCommands(const engine::ui::DrawList& list) {
    m_clips.Reset();
    for (const engine::ui::DrawCommand& command : list.commands()) {
        switch (command.kind) {
        case DrawKind::PushClip:
            m_clips.Push(command.rect);
            break;
        case DrawKind::PopClip:
            m_clips.Pop();
            break;
        case DrawKind::Rect:
        case DrawKind::Image:
            // While the clip is closed the drawing is skipped, but pushes and pops still run, so
            // the stack stays matched to the list.
            if (!m_clips.closed())
                m_images.Draw(command);
            break;
        case DrawKind::Text:
            if (!m_clips.closed() && m_texts)
                m_texts->Draw(command);
            break;
        case DrawKind::Count:
            break;
        }
    }
    m_clips.Reset();
}

} // namespace morvik::desktop
