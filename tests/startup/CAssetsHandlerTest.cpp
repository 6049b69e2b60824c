// The item catalogue's tables and readers, and the handler's life across scenes.

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "startup/Item.h"
#include "tests/startup/AssetsFixture.h"

using namespace morvik;
using namespace morvik::startup;
using namespace morvik::test;

namespace {

using CAssetsHandlerTest = AssetsFixture;

// Drives the item handler with small catalogues served over loopback and checks the result through
// its tables and readers. A catalogue entry passes from its number, type and size checks to a
// fetched sheet, which is cut into sprites stored under the item's number in one table per view.
// Readers turn gaps and numbers out of range into the error sprite of the kind. The last test
// follows the handler's static pointer through scene changes until its object is destroyed.
TEST_F(CAssetsHandlerTest, TablesRunToTheLargestNumberWithGapsReadingAsTheErrorSprite) {
    const std::string house3 = Serve("/h3.png", Sheet(ItemSheetKind::House, 1200, 40, 3));
    const std::string house7 = Serve("/h7.png", Sheet(ItemSheetKind::House, 600, 40, 7));
    const std::string logoA = Serve("/la.png", Sheet(ItemSheetKind::Logo, 32, 32));
    const std::string logoB = Serve("/lb.png", Sheet(ItemSheetKind::Logo, 48, 48));
    const std::string base = server.BaseUrl();
    ASSERT_TRUE(RunCatalogue(nlohmann::json::array({
        ItemEntry("h3.png", "H3", "house", std::to_string(house3.size()), base + "/h3.png"),
        ItemEntry("h7.png", "H7", "house", std::to_string(house7.size()), base + "/h7.png"),
        ItemEntry("la.png", "L2", "logo", std::to_string(logoA.size()), base + "/la.png"),
        ItemEntry("lb.png", "L2", "logo", std::to_string(logoB.size()), base + "/lb.png"),
    })));

    for (ItemView view : {ItemView::HF, ItemView::HB, ItemView::nHF, ItemView::nHB, ItemView::HLogo}) {
        const SpriteTable& table = assets->Table(view);
        // The largest house number is 7, so the table has entries 0 to 7, which makes 8.
        ASSERT_EQ(table.size(), 8u);
        for (int number = 0; number < 8; ++number) {
            const bool loaded = number == 3 || number == 7;
            EXPECT_EQ(table.At(number) != nullptr, loaded) << number;
            // Both sides are booleans: the reader must give the error sprite exactly where nothing
            // was loaded, and something else at 3 and 7.
            EXPECT_EQ(assets->Get(view, number) == assets->ErrorSprite(ItemSheetKind::House), !loaded)
                << number;
        }
        EXPECT_EQ(assets->Get(view, 8), assets->ErrorSprite(ItemSheetKind::House)) << "past the end";
        EXPECT_EQ(assets->Get(view, -1), assets->ErrorSprite(ItemSheetKind::House));
    }
    // The 1200 pixel house: four views of 200 and the icon of 400.
    const std::pair<ItemView, engine::PixelRect> house[] = {
        {ItemView::HF, {0, 0, 200, 40}},      {ItemView::HB, {200, 0, 200, 40}},
        {ItemView::nHF, {400, 0, 200, 40}},   {ItemView::nHB, {600, 0, 200, 40}},
        {ItemView::HLogo, {800, 0, 400, 40}},
    };
    for (const auto& [view, rect] : house) {
        EXPECT_EQ(assets->Get(view, 3)->rect(), rect);
        // Addresses are compared, so the five views must share one texture object and differ only
        // in their rectangles.
        EXPECT_EQ(&assets->Get(view, 3)->texture(), &assets->Get(ItemView::HF, 3)->texture())
            << "one texture";
    }
    // The load list holds only numbers that loaded, in catalogue order, without the gaps the
    // tables have.
    EXPECT_EQ(assets->house_id, (std::vector<int>{3, 7}));
    // Two entries with one number: both are in the load lists, the later one is in the table.
    EXPECT_EQ(assets->logo_id, (std::vector<int>{2, 2}));
    // 48 is the width of lb.png, the second entry numbered 2; la.png would give 32.
    EXPECT_EQ(assets->GetLogo(2)->texture().width(), 48);
    // Kinds that nothing loaded have no table; their readers give the kind's error sprite.
    EXPECT_FALSE(assets->CF_0.built());
    EXPECT_FALSE(assets->TF.built());
    EXPECT_EQ(assets->Get(ItemView::CB_2, 0), assets->ErrorSprite(ItemSheetKind::Skin));
    EXPECT_EQ(assets->Get(ItemView::nTB, 0), assets->ErrorSprite(ItemSheetKind::Tomb));
}

// The type is matched without regard to case, and it decides only what is built from a file, not
// whether the file is fetched. An entry of unknown type therefore still costs a download and a
// cache file.
TEST_F(CAssetsHandlerTest, TypesInAnyCaseLoadAndOtherTypesAddNothing) {
    const std::string house = Serve("/house.png", Sheet(ItemSheetKind::House, 60));
    const std::string tomb = Serve("/tomb.png", Sheet(ItemSheetKind::Tomb, 50));
    const std::string hat = Serve("/hat.png", Sheet(ItemSheetKind::Logo, 20, 20));
    const std::string base = server.BaseUrl();
    ASSERT_TRUE(RunCatalogue(nlohmann::json::array({
        ItemEntry("house.png", "H1", "House", std::to_string(house.size()), base + "/house.png"),
        ItemEntry("tomb.png", "T2", "TOMB", std::to_string(tomb.size()), base + "/tomb.png"),
        ItemEntry("hat.png", "X3", "hat", std::to_string(hat.size()), base + "/hat.png"),
    })));
    EXPECT_NE(assets->Get(ItemView::nHB, 1), assets->ErrorSprite(ItemSheetKind::House));
    EXPECT_NE(assets->Get(ItemView::TLogo, 2), assets->ErrorSprite(ItemSheetKind::Tomb));
    // The cache file takes the catalogue name with its extension replaced, here hat.png to
    // hat.morvik, and holds the served bytes unchanged.
    EXPECT_EQ(ReadFile(Cache("hat.morvik")), hat) << "the file is fetched and cached all the same";
    // One house and one tomb make 2; the hat would push the sum to 3 if it were counted under
    // either kind.
    EXPECT_EQ(assets->house_id.size() + assets->tomb_id.size(), 2u);
    EXPECT_TRUE(assets->char_id.empty());
    EXPECT_TRUE(assets->logo_id.empty());
}

// Each bad entry has one fault and is otherwise loadable: its URL answers and the remaining fields
// are good. A check that let one through would show as a request or a logo table.
TEST_F(CAssetsHandlerTest, NumbersAndSizesThatDoNotReadAreSkippedBeforeAnyRequest) {
    const std::string good = Serve("/good.png", Sheet(ItemSheetKind::Logo, 16, 16));
    const std::string url = server.BaseUrl() + "/good.png", size = std::to_string(good.size());
    // H100001 is one past the largest number taken, and H2000000000 would ask for a table of two
    // billion entries. The rest have a sign, a space, a fraction, a stray letter or no digits; the
    // number must be digits alone up to the end.
    const std::string badIds[] = {"H2000000000", "H100001", "H-3", "H",   "",
                                  "Hx1",         "H1.5",    "H 1", "H+1", "H1 "};
    // Zero is refused along with text that is not purely digits. The last value does not fit in 64
    // bits, so it also covers overflow while reading.
    const std::string badSizes[] = {"12kb", "-5",  "0",           "",
                                    "1e3",  " 12", "99999999999", "9999999999999999999999"};
    nlohmann::json catalogue = nlohmann::json::array();
    for (const std::string& id : badIds)
        catalogue.push_back(ItemEntry("good.png", id, "logo", size, url));
    for (const std::string& bad : badSizes)
        catalogue.push_back(ItemEntry("good.png", "L1", "logo", bad, url));
    // Values that are not JSON strings do not map.
    catalogue.push_back(
        {{"FileName", "good.png"}, {"ItemID", "L1"}, {"Type", "logo"}, {"FileSize", 100}, {"URL", url}});
    ASSERT_TRUE(RunCatalogue(catalogue));
    EXPECT_TRUE(server.Requested().empty());
    EXPECT_FALSE(assets->logo.built());
    // 10 bad ids, 8 bad sizes and the entry with a numeric FileSize make 19, all skipped.
    EXPECT_EQ(assets->lastCounts()->skipped, catalogue.size());

    // The largest number taken makes a table of that many entries, and no more.
    ASSERT_TRUE(RunCatalogue(nlohmann::json::array({ItemEntry("good.png", "L100000", "logo", size, url)})));
    // Entry 0 counts too, so the largest number 100000 gives 100001 entries.
    EXPECT_EQ(assets->logo.size(), static_cast<size_t>(Item::kMaxNumber) + 1);
    EXPECT_NE(assets->GetLogo(Item::kMaxNumber), assets->ErrorSprite(ItemSheetKind::Logo));
}

// With no tables at all, the logo reader still tells two cases apart: -1 gives the default logo,
// while any other number without a logo, such as 5 or -2, gives the error sprite.
TEST_F(CAssetsHandlerTest, AnEmptyCatalogueBuildsNoTableAndLogosFallBack) {
    ASSERT_TRUE(RunCheck(std::string("[]")));
    for (size_t v = 0; v < kItemViewCount; ++v)
        EXPECT_FALSE(assets->Table(static_cast<ItemView>(v)).built());
    // Checked before the comparisons below, which would also hold if both sides were null.
    ASSERT_NE(assets->ErrorSprite(ItemSheetKind::Logo), nullptr);
    EXPECT_EQ(assets->GetLogo(5), assets->ErrorSprite(ItemSheetKind::Logo));
    EXPECT_EQ(assets->GetLogo(-2), assets->ErrorSprite(ItemSheetKind::Logo));
    ASSERT_NE(assets->GetLogo(-1), nullptr);
    EXPECT_EQ(assets->GetLogo(-1)->name(), "Sprites/DefaultLogo");
    for (ItemSheetKind kind : {ItemSheetKind::House, ItemSheetKind::Skin, ItemSheetKind::Tomb})
        EXPECT_NE(assets->ErrorSprite(kind), nullptr);
    EXPECT_TRUE(assets->TrophyMedal && assets->InviteMedal);
}

// The static pointer belongs to the first handler for as long as its object lives. A later handler
// must not take it over, or code holding the first one's sprites would be looking at an empty
// catalogue.
TEST_F(CAssetsHandlerTest, TheFirstHandlerIsKeptAcrossScenesAndASecondRemovesItself) {
    ASSERT_EQ(CAssetsHandler::Assets, assets);
    engine::GameObject* second = nullptr;
    harness->LoadScene(1, [&](engine::Scene& scene) {
        second = &scene.CreateObject("MoreAssets");
        second->AddComponent<CAssetsHandler>();
    });
    // The second handler's object is looked up only after a step, which gives its removal time to
    // take effect.
    harness->Step();
    EXPECT_EQ(CAssetsHandler::Assets, assets);
    EXPECT_EQ(harness->Find("MoreAssets"), nullptr) << "the second handler removed its own object";

    // The match scene has no menu objects; the default logo does not depend on them.
    harness->LoadScene(2, [](engine::Scene& scene) { scene.CreateObject("Match"); });
    ASSERT_EQ(CAssetsHandler::Assets, assets);
    // The pointer alone could be left over from a destroyed object; finding the object by name in
    // the new scene shows that it was carried along.
    EXPECT_EQ(&assets->gameObject(), harness->Find("Assets"));
    ASSERT_NE(CAssetsHandler::Assets->GetLogo(-1), nullptr);
    EXPECT_EQ(CAssetsHandler::Assets->GetLogo(-1)->name(), "Sprites/DefaultLogo");

    engine::GameObject::Destroy(&assets->gameObject());
    harness->Step();
    // Destroying the owner clears the pointer, so no reader is left with a dangling one and a
    // later handler can take the place.
    EXPECT_EQ(CAssetsHandler::Assets, nullptr);
}

} // namespace
