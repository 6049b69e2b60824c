#pragma once
// ImageRenderer: draws the Rect and Image commands of a draw list: plain rectangles of a colour and
// sprites tinted by theirs, with the command's group alpha, preserveAspect, the three fills and the
// rotation about the pivot. Whole textures go through SDL_RenderCopyEx; sprites cut from an atlas,
// rotated plain rectangles and radial fills through SDL_RenderGeometry, whose float texture
// coordinates can keep linear filtering from reaching into a neighbouring sprite. Main thread only.

#include "desktop/lib/SdlTypes.h"
#include "engine/ui/DrawList.h"

#include <span>
#include <vector>

namespace morvik::desktop {

class TextureCache;

class ImageRenderer {
public:
    ImageRenderer(SDL_Renderer& renderer, TextureCache& textures)
        : m_renderer(renderer), m_textures(textures) {}

    void Draw(const engine::ui::DrawCommand& command);

    // The colour SDL is given: the command's colour with its group alpha multiplied in.
    static SDL_Color ColourOf(engine::ui::Color color, float alpha);

private:
    struct Source {
        SDL_Texture* texture = nullptr;
        // In texture pixels, top row 0.
        engine::ui::Rect rect;
        int textureWidth = 1;
        int textureHeight = 1;
        bool wholeTexture = true;
        // Where texture coordinates may go (ImageGeometry::SampleBounds).
        engine::ui::Rect sampleBounds{0, 0, 1, 1};
    };

    void DrawQuad(const engine::ui::DrawCommand& command, const Source& source, const engine::ui::Rect& dest);
    // Triangles from the fan's first point to each pair of the next; points in the unit square over
    // `dest`.
    void DrawFan(const engine::ui::DrawCommand& command, const Source& source, const engine::ui::Rect& dest,
                 std::span<const engine::ui::Vector2> fan);

    SDL_Renderer& m_renderer;
    TextureCache& m_textures;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace morvik::desktop
