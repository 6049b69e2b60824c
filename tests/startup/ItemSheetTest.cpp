/*
 * Checks how a sheet texture is cut into sprites, when a sheet is refused and how a type string
 * becomes a kind. The cutting tests build blank textures, because only rectangles, pivots, texture
 * identity and the success or failure of the cut are compared, not pixels.
 */
#include "startup/ItemSheet.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvik;
using namespace morvik::startup;

namespace {

// The factors are widened to size_t before they are multiplied, so the byte count, four per pixel,
// is not computed in int.
std::shared_ptr<const engine::Texture> Blank(int width, int height) {
    platform::DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return engine::Texture::FromImage(std::move(image), "sheet");
}

struct SheetCase {
    ItemSheetKind kind;
    int width;
    // Each x is multiplied out before dividing, so odd widths can leave a column in no view: in
    // the 1205-pixel house the second view ends before column 400 and the third starts at 401.
    std::vector<std::pair<int, int>> xAndWidth; // per view, in sheet order
    engine::Vector2 viewPivot;                  // every view but the icon
};

TEST(ItemSheet, CutsEveryKindAsItsLayoutSays) {
    const engine::Vector2 house{0.5f, 0.25f}, skin{0.5f, 0.02f}, corner{0, 0};
    const SheetCase cases[] = {
        {ItemSheetKind::House, 1200, {{0, 200}, {200, 200}, {400, 200}, {600, 200}, {800, 400}}, house},
        // 1205 / 6 = 200, 1205 / 3 = 401, 1205 / 2 = 602, 2 * 1205 / 3 = 803.
        {ItemSheetKind::House, 1205, {{0, 200}, {200, 200}, {401, 200}, {602, 200}, {803, 401}}, house},
        {ItemSheetKind::Skin,
         800,
         {{0, 100}, {100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}, {600, 200}},
         skin},
        // 803 / 8 = 100, 3 * 803 / 8 = 301, 5 * 803 / 8 = 501, 6 * 803 / 8 = 602, 803 / 4 = 200.
        {ItemSheetKind::Skin,
         803,
         {{0, 100}, {100, 100}, {200, 100}, {301, 100}, {401, 100}, {501, 100}, {602, 200}},
         skin},
        {ItemSheetKind::Tomb, 500, {{0, 100}, {100, 100}, {200, 100}, {300, 100}, {400, 100}}, corner},
        // 2 * 503 / 5 = 201, 3 * 503 / 5 = 301, 4 * 503 / 5 = 402.
        {ItemSheetKind::Tomb, 503, {{0, 100}, {100, 100}, {201, 100}, {301, 100}, {402, 100}}, corner},
        {ItemSheetKind::Logo, 64, {{0, 64}}, corner},
        {ItemSheetKind::Logo, 7, {{0, 7}}, corner},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.width));
        auto texture = Blank(c.width, 30);
        auto sprites = ItemSheet::CutSheet(c.kind, texture);
        ASSERT_TRUE(sprites) << sprites.error();
        // The loop below indexes xAndWidth by sprite number, so a differing count has to stop the
        // test here.
        ASSERT_EQ(sprites->size(), c.xAndWidth.size());
        const auto views = ItemSheet::Views(c.kind);
        for (size_t k = 0; k < sprites->size(); ++k) {
            const engine::Sprite& sprite = (*sprites)[k];
            // The last view of a sheet is its icon, which has the corner pivot. A logo has just
            // that one view, so the viewPivot in its rows is not read.
            const bool icon = k + 1 == sprites->size();
            EXPECT_EQ(sprite.rect(), (engine::PixelRect{c.xAndWidth[k].first, 0, c.xAndWidth[k].second, 30}))
                << views[k].name;
            EXPECT_EQ(sprite.pivot(), icon ? corner : c.viewPivot) << views[k].name;
            // Addresses are compared, so an equal copy of the texture would fail as well.
            EXPECT_EQ(&sprite.texture(), texture.get()) << "views share their sheet";
            EXPECT_EQ(ItemSheet::KindOf(views[k].view), c.kind);
        }
    }
}

// Each width is one pixel short of the layout's divisor. A house view takes a sixth of the sheet,
// and 5 / 6 is 0 in integer division, while the width of 6 at the end gives one pixel and is
// accepted.
TEST(ItemSheet, ASheetTooNarrowForItsViewsIsRefused) {
    struct Case {
        ItemSheetKind kind;
        int width;
    };
    for (const Case c :
         {Case{ItemSheetKind::House, 5}, Case{ItemSheetKind::Skin, 7}, Case{ItemSheetKind::Tomb, 4}}) {
        auto sprites = ItemSheet::CutSheet(c.kind, Blank(c.width, 10));
        ASSERT_FALSE(sprites);
        // A search from the end that may only start at position 0 is a prefix test.
        EXPECT_EQ(sprites.error().rfind("ItemSheet: ", 0), 0u) << sprites.error();
    }
    EXPECT_TRUE(ItemSheet::CutSheet(ItemSheetKind::House, Blank(6, 10)));
}

// Letter case is ignored but the whole word must match: one letter more ("houses") or less
// ("hous") gives no kind, as does empty text.
TEST(ItemSheet, TypesAreReadInAnyLetterCase) {
    struct Case {
        const char* type;
        std::optional<ItemSheetKind> kind;
    };
    const Case cases[] = {
        {"house", ItemSheetKind::House}, {"House", ItemSheetKind::House},
        {"TOMB", ItemSheetKind::Tomb},   {"sKiN", ItemSheetKind::Skin},
        {"logo", ItemSheetKind::Logo},   {"hat", std::nullopt},
        {"houses", std::nullopt},        {"", std::nullopt},
        {"hous", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemSheet::KindOfType(c.type), c.kind) << c.type;
}

} // namespace
