#include "tests/support/ArtGroups.h"

#include <algorithm>
#include <array>
#include <string>

namespace morvik::test {

namespace {

constexpr int kFrameWidth = 128;
constexpr int kFrameHeight = 192;
constexpr int kSkins = 6;
// The client cuts a skin sheet into eight equal columns: the three front frames, the three back frames,
// then the shop picture over the last two (startup/ItemSheet).
constexpr int kColumns = 8;
constexpr std::array<std::string_view, 6> kFrames = {"front_0", "front_1", "front_2",
                                                     "back_0",  "back_1",  "back_2"};
constexpr std::string_view kShopFrame = "front_0";

platform::DecodedImage Frame(const std::vector<ArtPicture>& figures, int skin, std::string_view frame) {
    const std::string path = "Art/Characters/skin" + std::to_string(skin) + "_" + std::string(frame) + ".png";
    const auto found = std::find_if(figures.begin(), figures.end(),
                                    [&path](const ArtPicture& picture) { return picture.path == path; });
    return found == figures.end() ? platform::DecodedImage{} : found->Draw();
}

void Sheet(ArtCanvas& c, int skin) {
    const std::vector<ArtPicture> figures = CharacterArt();
    for (size_t i = 0; i < kFrames.size(); ++i)
        c.Paste(Frame(figures, skin, kFrames[i]), static_cast<int>(i) * kFrameWidth, 0);
    // Centred in its double-width column.
    c.Paste(Frame(figures, skin, kShopFrame),
            static_cast<int>(kFrames.size()) * kFrameWidth + kFrameWidth / 2, 0);
}

} // namespace

std::vector<ArtPicture> SkinSheetArt() {
    constexpr ArtSize kSize{kColumns * kFrameWidth, kFrameHeight, kColumns * kFrameWidth};
    std::vector<ArtPicture> pictures;
    for (int skin = 0; skin < kSkins; ++skin)
        pictures.push_back(ArtPicture::Make("Items", "skin" + std::to_string(skin), kSize,
                                            [skin](ArtCanvas& c) { Sheet(c, skin); }));
    return pictures;
}

} // namespace morvik::test
