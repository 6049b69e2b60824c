// The world drawn by the desktop renderer under the canvases, as a screenshot shows it.
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldCamera.h"
#include "tests/desktop/RenderFixture.h"

namespace morvik::test {
namespace {

using engine::Vector3;
using engine::world::SpriteRenderer;
using engine::world::Transform;
using engine::world::WorldCamera;

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

bool Near(Rgb pixel, Rgb wanted) {
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(int(pixel[i]) - int(wanted[i])) > 8)
            return false;
    return true;
}

class WorldRender : public RenderTest {
protected:
    WorldRender() {
        auto& camera = h.scene().CreateObject("Camera").AddComponent<WorldCamera>();
        // 640 pixels tall over 6.4 units: 100 pixels a unit; the origin at the screen's centre.
        camera.orthographicSize = 3.2f;
        camera.backgroundColor = {0, 1, 0, 1};
    }

    // A 100x100 sprite, red on the left half and blue on the right, centred at (x, y) in world units.
    SpriteRenderer& Sprite(float x, float y, Vector3 scale) {
        platform::DecodedImage image{100, 100, {}};
        for (int row = 0; row < 100; ++row)
            for (int col = 0; col < 100; ++col) {
                const Rgb& c = col < 50 ? kRed : kBlue;
                image.rgba.insert(image.rgba.end(), {c[0], c[1], c[2], 255});
            }
        texture = engine::Texture::FromImage(std::move(image), "halves");
        auto& object = h.scene().CreateObject("sprite");
        auto& t = object.AddComponent<Transform>();
        t.localPosition = {x, y, 0};
        t.localScale = scale;
        auto& r = object.AddComponent<SpriteRenderer>();
        r.sprite = engine::Sprite::Create(texture).value();
        return r;
    }

    std::shared_ptr<const engine::Texture> texture;
};

TEST_F(WorldRender, TheWorldIsDrawnUnderTheCanvasWithItsSpritesMirroredByScale) {
    Sprite(-1, 0, {1, 1, 1});
    auto keep = texture;
    Sprite(1, 0, {-1, 1, 1});
    auto& cover = Place(canvasObject(), "cover", {0, 0, 360, 100});
    cover.gameObject().AddComponent<engine::ui::Image>().SetColor({1, 1, 1, 1});

    auto picture = Picture();
    // Screen centre (180, 320); the plain sprite spans x 30..130, the mirrored one 230..330.
    EXPECT_TRUE(Near(At(picture, 50, 320), kRed));
    EXPECT_TRUE(Near(At(picture, 110, 320), kBlue));
    EXPECT_TRUE(Near(At(picture, 250, 320), kBlue)) << "mirrored: blue on the left";
    EXPECT_TRUE(Near(At(picture, 310, 320), kRed));
    EXPECT_TRUE(Near(At(picture, 180, 500), kGreen)) << "the camera's background";
    EXPECT_TRUE(Near(At(picture, 180, 50), (Rgb{255, 255, 255}))) << "the canvas draws over the world";
}

} // namespace
} // namespace morvik::test
