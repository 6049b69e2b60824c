/*
 * Turns nested screen rectangles into SDL clip rectangles. The top entry is already cut to the
 * ones beneath it, so it alone is the effective clip, and a change made by Push, Pop or Reset ends
 * in Apply, which hands it to SDL.
 */
#include "desktop/lib/ClipStack.h"

#include <algorithm>
#include <cmath>

namespace morvik::desktop {

void ClipStack::Push(const engine::ui::Rect& screen) {
    // Edges round to the nearest pixel boundary, as pixel centres inside the rect are what it covers.
    int x0 = static_cast<int>(std::lround(screen.x));
    int y0 = static_cast<int>(std::lround(screen.y));
    int x1 = static_cast<int>(std::lround(screen.x + screen.width));
    int y1 = static_cast<int>(std::lround(screen.y + screen.height));
    if (!m_stack.empty()) {
        const SDL_Rect& outer = m_stack.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.w);
        y1 = std::min(y1, outer.y + outer.h);
    }
    // Disjoint masks leave x1 below x0; clamped to 0 they still take an entry, so the matching Pop
    // removes the right one.
    m_stack.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    Apply();
}

void ClipStack::Pop() {
    if (m_stack.empty())
        return;
    m_stack.pop_back();
    Apply();
}

void ClipStack::Reset() {
    m_stack.clear();
    Apply();
}

void ClipStack::Apply() {
    if (m_stack.empty() || closed())
        SDL_RenderSetClipRect(&m_renderer, nullptr);
    else
        SDL_RenderSetClipRect(&m_renderer, &m_stack.back());
}

} // namespace morvik::desktop
