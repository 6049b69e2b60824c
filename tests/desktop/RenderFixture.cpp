/*
 * Sets up a small canvas scene, an offscreen target, fonts and a renderer, then turns the scene
 * into a decoded picture that tests can sample by pixel. Picture does the whole trip: step the
 * scene, build the draw lists, render, save a PNG and decode it. Place and SolidTexture supply the
 * content, At and Count read the result. The screen size and the text hooks are global, so the
 * destructor puts them back.
 */
#include "tests/desktop/RenderFixture.h"

#include "desktop/lib/Screenshot.h"
#include "desktop/lib/TextHooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/world/WorldDrawList.h"
#include "tests/support/UiDriver.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace morvik::test {

using namespace engine::ui;

RenderTest::RenderTest() {
    // The size is set before the canvas exists and matches the offscreen target made below, so a
    // canvas unit is one pixel of the picture.
    Canvas::SetScreenSize(kWidth, kHeight);
    AddEventSystem(h.scene());
    m_canvasObject = &AddCanvas(h.scene(), "Canvas").gameObject();
    h.Step();

    auto made = desktop::OffscreenTarget::Create(kWidth, kHeight);
    EXPECT_TRUE(made) << made.error();
    target = std::move(made).value();
    auto file = desktop::FontLibrary::FindDefault();
    EXPECT_TRUE(file) << "DejaVu Sans is installed by scripts/packages.txt";
    if (file) {
        // The faces the program draws with: Persian runs in Noto Sans Arabic when it is installed.
        auto opened = desktop::FontLibrary::Open(*file, desktop::FontLibrary::FindPersian());
        EXPECT_TRUE(opened) << opened.error();
        fonts = std::move(opened).value();
        desktop::TextHooks::InstallMeasurer(*fonts);
    }
    desktop::TextHooks::InstallShaper();
    // `fonts` is null here when no default font was found.
    renderer = std::make_unique<desktop::DrawListRenderer>(target->renderer(), fonts.get());
}

RenderTest::~RenderTest() {
    // The measurer was installed with `*fonts`, so the hooks must go before the members are
    // destroyed.
    desktop::TextHooks::Remove();
    Canvas::SetScreenSize(1080, 1920);
}

RectTransform& RenderTest::Place(engine::GameObject& parent, std::string name, PixelBox box) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    // Anchors and pivot all sit at the top-left corner and y grows upwards here, which is why a
    // box at y 20 becomes an anchored position of -20.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({static_cast<float>(box.width), static_cast<float>(box.height)});
    rect.SetAnchoredPosition({static_cast<float>(box.x), -static_cast<float>(box.y)});
    return rect;
}

std::shared_ptr<const engine::Texture> RenderTest::SolidTexture(int width, int height, Rgb top, Rgb bottom) {
    platform::DecodedImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // An odd height gives the extra row to the bottom: of 5 rows, 2 are `top` and 3
            // `bottom`.
            const Rgb& c = y < height / 2 ? top : bottom;
            image.rgba.insert(image.rgba.end(), {c[0], c[1], c[2], 255});
        }
    std::shared_ptr<const engine::Texture> texture = engine::Texture::FromImage(std::move(image), "solid");
    m_textures.push_back(texture);
    return texture;
}

platform::DecodedImage RenderTest::Picture() {
    h.Step();
    engine::ui::DrawList world;
    engine::world::WorldDrawList::Build(world);
    DrawListBuilder::Build(list);
    renderer->Render(world, list);
    auto file = dir / "picture.png";
    auto saved = desktop::Screenshot::Save(target->renderer(), file);
    EXPECT_TRUE(saved) << saved.error();
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto decoded = platform::DecodeImage(bytes);
    EXPECT_TRUE(decoded) << decoded.error();
    // EXPECT does not end the test, so a failed decode must leave here before the value is used.
    if (!decoded)
        return {};
    EXPECT_EQ(decoded->width, kWidth);
    EXPECT_EQ(decoded->height, kHeight);
    return std::move(decoded).value();
}

Rgb RenderTest::At(const platform::DecodedImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return {0, 0, 0};
    // Four bytes per pixel, rows from the top: in a picture 360 wide, (10, 2) starts at (2 * 360 +
    // 10) * 4 = 2920.
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

int RenderTest::Count(const platform::DecodedImage& image, PixelBox box,
                      const std::function<bool(Rgb)>& test) {
    int count = 0;
    for (int y = std::max(0, box.y); y < std::min(image.height, box.y + box.height); ++y)
        for (int x = std::max(0, box.x); x < std::min(image.width, box.x + box.width); ++x)
            if (test(At(image, x, y)))
                ++count;
    return count;
}

} // namespace morvik::test
