// The local server's item catalogues serve each skin, house and tomb as a sheet the client can cut: every
// view the playground, the village and the profiles show holds a figure, not a strip of a single picture.
#include "platform/ImageCodec.h"
#include "startup/ItemSheet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace morvik;
using startup::ItemSheet;
using startup::ItemSheetKind;

const std::filesystem::path kSource = std::filesystem::path(MORVIK_TEST_DATA_DIR).parent_path().parent_path();
// The catalogues name the generated art below this address.
constexpr std::string_view kArtAddress = "http://127.0.0.1:8080/morvik/Art/";

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The share of a rect's pixels that are not clear.
double Drawn(const platform::DecodedImage& image, const engine::PixelRect& rect) {
    size_t opaque = 0;
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            if (image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                            static_cast<size_t>(x)) *
                               4 +
                           3] > 0)
                ++opaque;
    return static_cast<double>(opaque) / static_cast<double>(rect.width * rect.height);
}

TEST(LocalItemSheets, EveryViewOfEveryServedItemHoldsAFigure) {
    for (const char* name : {"Items3.json", "ItemsTest.json"}) {
        SCOPED_TRACE(name);
        const auto bytes = ReadBytes(kSource / "devserver/content/morvik/Items" / name);
        const auto items = nlohmann::json::parse(bytes.begin(), bytes.end());
        std::set<ItemSheetKind> kinds;
        for (const auto& item : items) {
            const auto kind = ItemSheet::KindOfType(item.at("Type").get<std::string>());
            ASSERT_TRUE(kind) << item.dump();
            kinds.insert(*kind);
            const std::string url = item.at("URL");
            SCOPED_TRACE(url);
            ASSERT_EQ(url.rfind(kArtAddress, 0), 0u);
            auto image =
                platform::DecodeImage(ReadBytes(kSource / "resources/Art" / url.substr(kArtAddress.size())));
            ASSERT_TRUE(image) << image.error();
            for (const auto& cut : ItemSheet::Views(*kind))
                EXPECT_GT(Drawn(*image, ItemSheet::Rect(cut, image->width, image->height)), 0.15)
                    << cut.name << " is nearly empty";
        }
        EXPECT_EQ(kinds.size(), startup::kItemSheetKindCount) << "every kind is served";
    }
}

} // namespace
