#include "tests/support/ArtGroups.h"

#include <algorithm>
#include <array>
#include <string>

namespace morvik::test {

namespace {

// The client cuts an item's sheet into equal columns (startup/ItemSheet): the item's views side by
// side, then its shop picture centred over the columns that are left.
struct SheetRow {
    std::string_view name; // Art/Items/<name><N>
    int items;
    int columns;
    int frameWidth;
    int frameHeight;
    std::vector<ArtPicture> (*source)();
    std::string (*framePath)(int item, std::string_view view);
    std::array<std::string_view, 6> views;
    size_t viewCount;
    std::string_view shopView;
};

std::string SkinFrame(int skin, std::string_view view) {
    return "Art/Characters/skin" + std::to_string(skin) + "_" + std::string(view) + ".png";
}

std::string HouseFrame(int house, std::string_view view) {
    return std::string(house < 10 ? "Art/Village/house0" : "Art/Village/house") + std::to_string(house) +
           "_" + std::string(view) + ".png";
}

// A tomb has one picture; it stands for every view.
std::string TombFrame(int tomb, std::string_view) {
    return "Art/Village/tomb" + std::to_string(tomb) + ".png";
}

// The local catalogues sell skins 0 to 5, houses 0 to 3 and tombs 0 to 3.
// clang-format off
const std::array<SheetRow, 3> kSheets = {{
    {"skin", 6, 8, 128, 192, CharacterArt, SkinFrame,
     {"front_0", "front_1", "front_2", "back_0", "back_1", "back_2"}, 6, "front_0"},
    {"house", 4, 6, 256, 256, HouseArt, HouseFrame,
     {"front_day", "back_day", "front_night", "back_night"}, 4, "front_day"},
    {"tomb", 4, 5, 128, 160, VillageArt, TombFrame, {"", "", "", ""}, 4, ""},
}};
// clang-format on

platform::DecodedImage Frame(const std::vector<ArtPicture>& sources, const std::string& path) {
    const auto found = std::find_if(sources.begin(), sources.end(),
                                    [&path](const ArtPicture& picture) { return picture.path == path; });
    return found == sources.end() ? platform::DecodedImage{} : found->Draw();
}

void Sheet(ArtCanvas& c, const SheetRow& row, const std::vector<ArtPicture>& sources, int item) {
    for (size_t i = 0; i < row.viewCount; ++i)
        c.Paste(Frame(sources, row.framePath(item, row.views[i])), static_cast<int>(i) * row.frameWidth, 0);
    const int left = static_cast<int>(row.viewCount) * row.frameWidth;
    const int span = (row.columns - static_cast<int>(row.viewCount)) * row.frameWidth;
    c.Paste(Frame(sources, row.framePath(item, row.shopView)), left + (span - row.frameWidth) / 2, 0);
}

} // namespace

std::vector<ArtPicture> ItemSheetArt() {
    std::vector<ArtPicture> pictures;
    for (const SheetRow& row : kSheets) {
        const int width = row.columns * row.frameWidth;
        const ArtSize size{width, row.frameHeight, static_cast<float>(width)};
        for (int item = 0; item < row.items; ++item)
            pictures.push_back(
                ArtPicture::Make("Items", std::string(row.name) + std::to_string(item), size,
                                 [&row, item](ArtCanvas& c) { Sheet(c, row, row.source(), item); }));
    }
    return pictures;
}

} // namespace morvik::test
