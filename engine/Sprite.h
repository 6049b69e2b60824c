#pragma once
// Sprite: a rectangle of a texture with a pivot, what an Image shows. A small value: copies share the
// texture.
//
// Coordinates follow game engines rather than pixel buffers: the rectangle's x and y are the pixel offsets
// of its lower-left corner from the texture's lower-left corner (y grows upwards), and the pivot is
// normalized over the rectangle, (0, 0) lower left, (1, 1) upper right. RectFromTop() gives the same
// rectangle with y counted from the top row, as the texture's pixels and SDL count. Main thread only.

#include "engine/Texture.h"
#include "engine/Vector2.h"
#include "platform/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace morvik::engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Sprite {
public:
    // The rectangle must lie inside the texture and the pivot inside 0..1; otherwise a "Sprite: ..." error.
    static Result<Sprite> Create(std::shared_ptr<const Texture> texture, PixelRect rect,
                                 Vector2 pivot = {0.5f, 0.5f}, std::string name = {});
    // The whole texture, pivot at the centre.
    static Result<Sprite> Create(std::shared_ptr<const Texture> texture, std::string name = {});
    // The whole of a PNG or JPEG picture, pivot at the centre; bad data is an "ImageCodec: ..." error.
    static Result<Sprite> FromImageBytes(std::span<const uint8_t> bytes, std::string name = {});

    const Texture& texture() const { return *m_texture; }
    const std::shared_ptr<const Texture>& sharedTexture() const { return m_texture; }
    const PixelRect& rect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    const std::string& name() const { return m_name; }
    PixelRect RectFromTop() const;

private:
    Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, Vector2 pivot, std::string name);

    // NOTE: the one shared ownership in the engine. Many sprites are cut from one atlas and are copied
    // into widgets freely; the texture must live as long as any of them, and no single owner outlives them
    // all.
    std::shared_ptr<const Texture> m_texture;
    PixelRect m_rect;
    Vector2 m_pivot;
    std::string m_name;
};

} // namespace morvik::engine
