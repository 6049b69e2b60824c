// The shipped item pictures and the built-in catalogue: the files are what BuiltInArt draws (or, with
// MORVIK_WRITE_RESOURCES=1, are written by it), the catalogue names them with their real sizes, and it
// loads from them alone.

#include "engine/Resources.h"
#include "platform/Json.h"
#include "startup/BuiltInItems.h"
#include "startup/Item.h"
#include "startup/ItemSheet.h"
#include "tests/startup/AssetsFixture.h"

#include <cstdlib>

using namespace morvik;
using namespace morvik::startup;
using namespace morvik::test;
namespace fs = std::filesystem;

namespace {

// Checks the shipped pictures and catalogue against the code that draws them, then loads the
// catalogue through the handler. With the environment variable set, the first test becomes a
// writer: pictures go out first, then the catalogue built from their sizes on disk. Otherwise it
// decodes each shipped file and compares pixels. The other tests read that catalogue, so a changed
// drawing needs both rewritten together.
const fs::path kShipped = MORVIK_RESOURCES_DIR;

TEST(BuiltInResources, PicturesAreWhatTheGeneratorDraws) {
    const std::vector<BuiltInPicture> pictures = BuiltInArt::Pictures();
    if (const char* write = std::getenv("MORVIK_WRITE_RESOURCES"); write && std::string(write) == "1") {
        for (const BuiltInPicture& picture : pictures) {
            // Encoded straight from the drawing; a failed encode ends the test before this
            // picture's file is opened, so the old one stays.
            auto png = platform::EncodePng(picture.image);
            ASSERT_TRUE(png) << png.error();
            // An output stream does not create folders, so a picture in a new subfolder would
            // otherwise be lost.
            fs::create_directories((kShipped / picture.resource).parent_path());
            std::ofstream(kShipped / picture.resource, std::ios::binary) << AsText(*png);
        }
        // The sizes are read back from disk, so this must come after the loop that writes the
        // pictures. They follow the order of Items(), the only thing that ties a size to its item.
        std::vector<size_t> sizes;
        for (const BuiltInItemArt& item : BuiltInArt::Items())
            sizes.push_back(static_cast<size_t>(fs::file_size(kShipped / "Items" / item.fileName)));
        std::ofstream(kShipped / "DefaultItemsJson.json", std::ios::binary)
            << BuiltInArt::CatalogueJson(sizes);
        // The skip leaves the test here, so a writing run does not go on to compare.
        GTEST_SKIP() << "wrote the built-in resources";
    }
    for (const BuiltInPicture& picture : pictures) {
        SCOPED_TRACE(picture.resource);
        auto bytes = engine::Resources::LoadBytes(picture.resource);
        ASSERT_TRUE(bytes);
        EXPECT_LT(bytes->size(), 8u * 1024) << "small pictures";
        auto decoded = platform::DecodeImage(*bytes);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded->width, picture.image.width);
        EXPECT_EQ(decoded->height, picture.image.height);
        // Pixels are compared, not PNG bytes, so another encoder setting does not fail the test.
        // The plain boolean keeps a failure from printing the whole pixel buffer.
        EXPECT_TRUE(decoded->rgba == picture.image.rgba) << "the drawing changed; write the resources again";
    }
}

TEST(BuiltInResources, TheBuiltInCatalogueNamesEveryShippedSheetWithItsSize) {
    auto text = engine::Resources::LoadText(kDefaultItemsJson);
    ASSERT_TRUE(text);
    auto list = platform::ParseJson(*text);
    ASSERT_TRUE(list) << list.error();
    ASSERT_TRUE(list->is_array());
    std::vector<std::string> names;
    for (const nlohmann::json& entry : *list) {
        auto item = platform::ReadRecord<Item>(entry);
        ASSERT_TRUE(item) << item.error();
        names.push_back(item->FileName);
        // The resource is looked up without its extension: everything from the first dot on is
        // cut.
        auto path = engine::Resources::Path("Items/" + item->FileName.substr(0, item->FileName.find('.')));
        ASSERT_TRUE(path) << item->FileName;
        EXPECT_EQ(item->FileSize, std::to_string(fs::file_size(*path))) << item->FileName;
        EXPECT_TRUE(item->Number()) << item->ItemID;
        EXPECT_TRUE(ItemSheet::KindOfType(item->Type)) << item->Type;
    }
    // Vector equality also fixes the order and rules out a sheet listed twice.
    EXPECT_EQ(names, std::vector<std::string>(kBuiltInItemSheets.begin(), kBuiltInItemSheets.end()));
}

class BuiltInCatalogue : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // Comes after the base SetUp, so the shipped folder is the root in force when the test
        // runs.
        engine::Resources::SetRoot(kShipped);
    }
};

TEST_F(BuiltInCatalogue, LoadsFromTheShippedSheetsAloneWithNoRequestAndNoCacheFile) {
    auto text = engine::Resources::LoadText(kDefaultItemsJson);
    ASSERT_TRUE(text);
    ASSERT_TRUE(RunCheck(*text));
    const ContentCache::Counts& counts = *assets->lastCounts();
    EXPECT_EQ(counts.fromBuiltIn, kBuiltInItemSheets.size());
    // The counters are unsigned, so the sum is zero only when each of them is.
    EXPECT_EQ(counts.skipped + counts.requests + counts.fromCache, 0u);
    EXPECT_TRUE(CacheFolder().empty());

    struct Expect {
        ItemView view;
        size_t tableSize;
        int width;
    };
    const Expect expects[] = {
        {ItemView::HF, 2, 100}, {ItemView::HLogo, 2, 200}, {ItemView::CF_1, 2, 40}, {ItemView::SLogo, 2, 80},
        {ItemView::nTB, 2, 50}, {ItemView::TLogo, 2, 50},  {ItemView::logo, 3, 64},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(ItemSheet::Cut(e.view).name);
        EXPECT_EQ(assets->Table(e.view).size(), e.tableSize);
        // Numbers start at 0 with no gaps: a table of 2 must hold real sprites at 0 and 1.
        for (int number = 0; number < static_cast<int>(e.tableSize); ++number) {
            const engine::Sprite* sprite = assets->Get(e.view, number);
            ASSERT_NE(sprite, assets->ErrorSprite(ItemSheet::KindOf(e.view)));
            EXPECT_EQ(sprite->rect().width, e.width);
        }
    }
}

} // namespace
