/*
 * Draws rectangle and image commands in two stages. Draw finds the texture and the source rect,
 * then fits the destination to the aspect and cuts it for a linear fill. Radial fills go straight
 * to DrawFan; the rest go to DrawQuad, which picks a plain fill, a texture copy or a fan of two
 * triangles. The vertex and index buffers are members refilled by each fan, so their memory is
 * reused from one command to the next.
 */
#include "desktop/lib/ImageRenderer.h"

#include "desktop/lib/ImageGeometry.h"
#include "desktop/lib/TextureCache.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace morvik::desktop {

using engine::ui::DrawCommand;
using engine::ui::DrawKind;
using engine::ui::FillMethod;
using engine::ui::ImageType;
using engine::ui::Rect;
using engine::ui::Vector2;

namespace {

// Clamping first keeps the product within a byte; rounding takes 0.5 to 128.
Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::lround(engine::ui::Clamp01(value) * 255.0f));
}

} // namespace

SDL_Color ImageRenderer::ColourOf(engine::ui::Color color, float alpha) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
}

void ImageRenderer::Draw(const DrawCommand& command) {
    Source source;
    // Stays null for a Rect command and for an image without a sprite; both are then drawn in
    // their plain colour.
    const engine::Sprite* sprite = command.kind == DrawKind::Image ? command.image.sprite : nullptr;
    Rect dest = command.rect;
    if (sprite) {
        source.texture = m_textures.Get(sprite->texture());
        // A sprite whose texture cannot be had is left out, not replaced by a coloured rectangle.
        if (!source.texture)
            return;
        engine::PixelRect pixels = sprite->RectFromTop();
        source.rect = {static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                       static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
        source.textureWidth = sprite->texture().width();
        source.textureHeight = sprite->texture().height();
        // A sprite that fills its texture has no neighbours to bleed in from, so DrawQuad may copy
        // it directly.
        source.wholeTexture = pixels.x == 0 && pixels.y == 0 && pixels.width == source.textureWidth &&
                              pixels.height == source.textureHeight;
        source.sampleBounds =
            ImageGeometry::SampleBounds(source.rect, source.textureWidth, source.textureHeight);
        if (command.image.preserveAspect && pixels.height > 0)
            dest = ImageGeometry::PreserveAspect(dest, command.pivot, source.rect.width / source.rect.height);
    } else {
        // A unit source, with the one by one texture size that Source starts with, lets DrawFan
        // compute its coordinates without dividing by zero.
        source.rect = {0, 0, 1, 1};
    }

    if (command.image.type == ImageType::Filled) {
        // The source is not cut here: DrawFan gives each fan point the texture coordinate that
        // belongs to its place in the rect.
        if (command.image.fillMethod == FillMethod::Radial360) {
            auto fan = ImageGeometry::RadialFan(command.image);
            if (!fan.empty())
                DrawFan(command, source, dest, fan);
            return;
        }
        FillCut cut = ImageGeometry::LinearFill(command.image, source.rect, dest);
        // The sampling bounds still describe the uncut sprite, which is enough, since what lies
        // beyond the cut is the sprite's own pixels.
        source.rect = cut.source;
        dest = cut.dest;
    }
    // A linear fill of 0 ends here with an empty destination.
    if (dest.width > 0 && dest.height > 0)
        DrawQuad(command, source, dest);
}

void ImageRenderer::DrawQuad(const DrawCommand& command, const Source& source, const Rect& dest) {
    SDL_Color colour = ColourOf(command.color, command.alpha);
    if (colour.a == 0)
        return;
    if (!source.texture && command.rotation == 0) {
        // Set again for the draw, because clearing the frame leaves the same renderer with
        // blending off.
        SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&m_renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_FRect rect{dest.x, dest.y, dest.width, dest.height};
        SDL_RenderFillRectF(&m_renderer, &rect);
        return;
    }
    if (!source.texture) {
        // A turned rectangle: a fan from one corner is its two triangles.
        constexpr Vector2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        DrawFan(command, source, dest, kCorners);
        return;
    }
    if (!source.wholeTexture || command.image.flipX || command.image.flipY) {
        // Part of an atlas, or mirrored: drawn with texture coordinates kept off its neighbours.
        constexpr Vector2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        DrawFan(command, source, dest, kCorners);
        return;
    }
    // SDL keeps these values on the texture, which other commands may share, so both are set
    // before the copy.
    SDL_SetTextureColorMod(source.texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(source.texture, colour.a);
    SDL_Rect from{static_cast<int>(std::lround(source.rect.x)), static_cast<int>(std::lround(source.rect.y)),
                  static_cast<int>(std::lround(source.rect.width)),
                  static_cast<int>(std::lround(source.rect.height))};
    // The copy takes whole source pixels, and a thin cut can round to none: 0.1 of a sprite 4
    // pixels wide is 0.4, which becomes 0.
    if (from.w <= 0 || from.h <= 0)
        return;
    SDL_FRect to{dest.x, dest.y, dest.width, dest.height};
    if (command.rotation == 0) {
        SDL_RenderCopyF(&m_renderer, source.texture, &from, &to);
        return;
    }
    // SDL turns clockwise about a point given relative to the destination's corner.
    SDL_FPoint centre{command.pivot.x - dest.x, command.pivot.y - dest.y};
    // The command's rotation is anticlockwise, hence the minus sign; the turn then agrees with
    // ImageGeometry::Rotate in the fan path.
    SDL_RenderCopyExF(&m_renderer, source.texture, &from, &to, -command.rotation, &centre, SDL_FLIP_NONE);
}

void ImageRenderer::DrawFan(const DrawCommand& command, const Source& source, const Rect& dest,
                            std::span<const Vector2> fan) {
    SDL_Color colour = ColourOf(command.color, command.alpha);
    // Fewer than three points make no triangle.
    if (colour.a == 0 || fan.size() < 3)
        return;
    m_vertices.clear();
    m_indices.clear();
    float textureWidth = static_cast<float>(source.textureWidth);
    float textureHeight = static_cast<float>(source.textureHeight);
    for (Vector2 unit : fan) {
        // Scaled to the destination first and turned second, so a rect that is not square keeps
        // its right angles.
        Vector2 at = ImageGeometry::Rotate({dest.x + unit.x * dest.width, dest.y + unit.y * dest.height},
                                           command.pivot, command.rotation);
        const Rect& bounds = source.sampleBounds;
        // Mirroring changes where the texture is read and not where the point lands, so a flipped
        // image covers the same area.
        Vector2 sample{command.image.flipX ? 1 - unit.x : unit.x, command.image.flipY ? 1 - unit.y : unit.y};
        float u = std::clamp(source.rect.x + sample.x * source.rect.width, bounds.x, bounds.x + bounds.width);
        float v =
            std::clamp(source.rect.y + sample.y * source.rect.height, bounds.y, bounds.y + bounds.height);
        SDL_FPoint uv{u / textureWidth, v / textureHeight};
        m_vertices.push_back({{at.x, at.y}, colour, uv});
    }
    // A fan of n points gives n - 2 triangles: five points give (0, 1, 2), (0, 2, 3) and (0, 3,
    // 4).
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i)
        m_indices.insert(m_indices.end(), {0, i, i + 1});
    if (source.texture) {
        // The tint is already in the vertices, so the texture's own modulation is put back to
        // neutral.
        SDL_SetTextureColorMod(source.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(source.texture, 255);
    }
    SDL_RenderGeometry(&m_renderer, source.texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
}

} // namespace morvik::desktop
