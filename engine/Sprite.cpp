/*
 * Builds sprites through factories that all end in one checking function, so the private
 * constructor receives only a non-null texture, a rectangle inside it and a pivot in range. Image
 * bytes are decoded into a texture first and then take the whole-texture path, which supplies the
 * full rectangle and a centred pivot.
 */
#include "engine/Sprite.h"

#include <string>

namespace morvik::engine {

namespace {

std::string Describe(const PixelRect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + ")";
}

} // namespace

Sprite::Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, Vector2 pivot, std::string name)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_name(std::move(name)) {}

Result<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, PixelRect rect, Vector2 pivot,
                              std::string name) {
    if (!texture)
        return MakeError("Sprite: no texture");
    // Subtracting the offset from the texture size, rather than adding it to the rectangle's,
    // avoids overflow with huge values: in a 64 wide texture, x 60 leaves 4, so width 5 is
    // refused.
    bool inside = rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                  rect.width <= texture->width() - rect.x && rect.height <= texture->height() - rect.y;
    if (!inside)
        return MakeError("Sprite: rect " + Describe(rect) + " is not inside the " +
                         std::to_string(texture->width()) + "x" + std::to_string(texture->height()) +
                         " texture");
    // Written as negations so that NaN is refused too.
    if (!(pivot.x >= 0 && pivot.x <= 1 && pivot.y >= 0 && pivot.y <= 1))
        return MakeError("Sprite: pivot must lie within 0..1");
    return Sprite(std::move(texture), rect, pivot, std::move(name));
}

Result<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, std::string name) {
    // Measured before the move below empties the pointer. A null texture gets an empty rectangle
    // here and is reported by the call below.
    PixelRect whole = texture ? PixelRect{0, 0, texture->width(), texture->height()} : PixelRect{};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, std::move(name));
}

Result<Sprite> Sprite::FromImageBytes(std::span<const uint8_t> bytes, std::string name) {
    auto texture = Texture::LoadImage(bytes, name);
    if (!texture)
        return MakeError(texture.error());
    return Create(std::shared_ptr<const Texture>(std::move(texture).value()), std::move(name));
}

PixelRect Sprite::RectFromTop() const {
    // In a texture 100 high, a rectangle at y 10 with height 30 starts 100 - 10 - 30 = 60 rows
    // from the top.
    return {m_rect.x, m_texture->height() - m_rect.y - m_rect.height, m_rect.width, m_rect.height};
}

} // namespace morvik::engine
