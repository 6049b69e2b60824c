#pragma once
// A widget scene drawn by the desktop renderer into an offscreen surface, the picture written as a PNG
// and read back with the image codec, so tests look at what a screenshot would show. The screen is
// 360x640 at canvas scale 1; Place puts a widget at a rect given from its parent's top-left corner
// in screen pixels.

#include "desktop/lib/DrawListRenderer.h"
#include "desktop/lib/FontLibrary.h"
#include "desktop/lib/OffscreenTarget.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "platform/ImageCodec.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace morvik::test {

using Rgb = std::array<uint8_t, 3>;

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class RenderTest : public ::testing::Test {
public:
    static Rgb At(const platform::DecodedImage& image, int x, int y);
    // Pixels in the box (clipped to the image) for which the test holds.
    static int Count(const platform::DecodedImage& image, PixelBox box, const std::function<bool(Rgb)>& test);
    static bool Lit(Rgb pixel) { return pixel[0] > 24 || pixel[1] > 24 || pixel[2] > 24; }

protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    RenderTest();
    ~RenderTest() override;

    engine::GameObject& canvasObject() { return *m_canvasObject; }

    // A child with a RectTransform at `box` inside its parent.
    engine::ui::RectTransform& Place(engine::GameObject& parent, std::string name, PixelBox box);
    // A texture of one colour, or of `top` over `bottom` halves.
    std::shared_ptr<const engine::Texture> SolidTexture(int width, int height, Rgb top, Rgb bottom);

    // Steps a frame, draws it, writes the PNG and decodes it again.
    platform::DecodedImage Picture();

    Harness h;
    TempDir dir;
    std::unique_ptr<desktop::OffscreenTarget> target;
    std::unique_ptr<desktop::FontLibrary> fonts;
    std::unique_ptr<desktop::DrawListRenderer> renderer;
    engine::ui::DrawList list;

private:
    engine::GameObject* m_canvasObject = nullptr;
    std::vector<std::shared_ptr<const engine::Texture>> m_textures;
};

} // namespace morvik::test
