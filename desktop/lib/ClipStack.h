#pragma once
// ClipStack: the masks of a draw list as SDL clip rectangles. Each push narrows the clip to its
// intersection with the one outside it; a pop goes back to the outer one, or to no clipping. A clip
// that rounds to no pixels is "closed": the renderer then skips drawing until it is popped, since SDL
// takes an empty clip rectangle to mean none. Main thread only.

#include "desktop/lib/SdlTypes.h"
#include "engine/ui/Geometry.h"

#include <vector>

namespace morvik::desktop {

class ClipStack {
public:
    explicit ClipStack(SDL_Renderer& renderer) : m_renderer(renderer) {}

    void Push(const engine::ui::Rect& screen);
    // A pop with nothing pushed is ignored.
    void Pop();
    // Drops every clip (the start of a frame).
    void Reset();

    bool closed() const { return !m_stack.empty() && (m_stack.back().w <= 0 || m_stack.back().h <= 0); }
    size_t depth() const { return m_stack.size(); }

private:
    void Apply();

    SDL_Renderer& m_renderer;
    std::vector<SDL_Rect> m_stack;
};

} // namespace morvik::desktop
