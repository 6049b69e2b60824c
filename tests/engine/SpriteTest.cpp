/*
 * Exercises the path from encoded bytes to a texture, and from a texture to the sprites cut out of
 * it. Creation yields either a value or an error text, and rejected input is recognised by the
 * start of that text. Sprites share ownership of their texture, so its lifetime is followed as
 * closely as the geometry.
 */
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

namespace {

std::shared_ptr<const Texture> Atlas(int width, int height) {
    platform::DecodedImage image{width, height,
                                 std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0x80)};
    return Texture::FromImage(std::move(image), "atlas");
}

TEST(SpriteTexture, LoadImageDecodesAndBadBytesAreAnError) {
    // 3 x 2 pixels at 4 bytes each make 24 bytes. The ramp 0, 10, ... 230 gives every byte its own
    // value, so swapped channels, rows or columns would show after the round trip.
    platform::DecodedImage image{3, 2, std::vector<uint8_t>(24)};
    for (size_t i = 0; i < image.rgba.size(); ++i)
        image.rgba[i] = static_cast<uint8_t>(i * 10);
    auto png = platform::EncodePng(image).value();
    auto texture = Texture::LoadImage(png, "icon");
    ASSERT_TRUE(texture.ok()) << texture.error();
    EXPECT_EQ((*texture)->width(), 3);
    EXPECT_EQ((*texture)->height(), 2);
    EXPECT_EQ((*texture)->name(), "icon");
    EXPECT_EQ((*texture)->rgba(), image.rgba);
    EXPECT_NE((*texture)->id(), Atlas(1, 1)->id()) << "every texture has its own id";

    // Half of the PNG still begins with a valid signature but has lost its end, so decoding must
    // fail rather than hand back a partial image.
    png.resize(png.size() / 2);
    auto broken = Texture::LoadImage(png);
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().rfind("ImageCodec: ", 0), 0u) << broken.error();
}

TEST(SpriteTexture, SpriteKeepsItsRectPivotAndNameAndSharesItsTexture) {
    auto atlas = Atlas(64, 32);
    auto sprite = Sprite::Create(atlas, PixelRect{8, 4, 16, 20}, Vector2{0.25f, 1}, "btn_buy");
    ASSERT_TRUE(sprite.ok()) << sprite.error();
    EXPECT_EQ(sprite->rect(), (PixelRect{8, 4, 16, 20}));
    EXPECT_EQ(sprite->pivot(), (Vector2{0.25f, 1}));
    EXPECT_EQ(sprite->name(), "btn_buy");
    EXPECT_EQ(&sprite->texture(), atlas.get());
    // y counts from the bottom: 4 px up from the bottom edge of a 32 px texture, 20 px tall, is 8 px down
    // from its top.
    EXPECT_EQ(sprite->RectFromTop(), (PixelRect{8, 8, 16, 20}));

    Sprite copy = *sprite;
    EXPECT_EQ(copy.sharedTexture().get(), atlas.get());
    // The weak pointer watches without owning. Resetting atlas drops the test's own reference and
    // assigning the failed result drops the one in sprite, which leaves copy as the last owner.
    std::weak_ptr<const Texture> watch = atlas;
    atlas.reset();
    sprite = Sprite::Create(nullptr);
    EXPECT_FALSE(sprite.ok()) << "no texture, no sprite";
    EXPECT_FALSE(watch.expired()) << "the copy still holds the texture";
    copy = Sprite::Create(Atlas(2, 2)).value();
    EXPECT_TRUE(watch.expired()) << "freed with its last sprite";
    EXPECT_EQ(copy.rect(), (PixelRect{0, 0, 2, 2}));
    EXPECT_EQ(copy.pivot(), (Vector2{0.5f, 0.5f}));
}

TEST(SpriteTexture, RectOutsideTheTextureOrPivotOutsideTheUnitSquareIsAnError) {
    auto atlas = Atlas(64, 32);
    // Each case breaks one rule. On the 64 x 32 atlas, 60 + 8 = 68 passes the right edge and 30 +
    // 8 = 38 passes the top; a negative origin and a zero width are refused as well.
    const struct {
        PixelRect rect;
        Vector2 pivot;
        const char* fragment;
    } cases[] = {
        {{0, 0, 65, 1}, {0.5f, 0.5f}, "not inside"}, {{60, 0, 8, 8}, {0.5f, 0.5f}, "not inside"},
        {{0, 30, 8, 8}, {0.5f, 0.5f}, "not inside"}, {{-1, 0, 8, 8}, {0.5f, 0.5f}, "not inside"},
        {{0, 0, 0, 8}, {0.5f, 0.5f}, "not inside"},  {{0, 0, 2147483647, 8}, {0.5f, 0.5f}, "not inside"},
        {{0, 0, 8, 8}, {1.5f, 0.5f}, "pivot"},       {{0, 0, 8, 8}, {0.5f, -0.1f}, "pivot"},
    };
    for (auto& c : cases) {
        auto sprite = Sprite::Create(atlas, c.rect, c.pivot);
        ASSERT_FALSE(sprite.ok()) << c.fragment;
        EXPECT_EQ(sprite.error().rfind("Sprite: ", 0), 0u);
        EXPECT_NE(sprite.error().find(c.fragment), std::string::npos) << sprite.error();
    }
    // 48 + 16 = 64 and 16 + 16 = 32: the far edges may equal the texture size, and pivot values of
    // exactly 0 and 1 are allowed.
    EXPECT_TRUE(Sprite::Create(atlas, PixelRect{48, 16, 16, 16}, Vector2{1, 0}).ok())
        << "flush with the corner";
}

} // namespace
