// The event catalogue: which table each asset lands in, the tables by event id, the music clips kept
// paired with their ids, what readers see, and the order of the requests.

#include "startup/EventAssetKind.h"
#include "tests/startup/EventsFixture.h"
#include "tests/support/LogCapture.h"

using namespace morvik;
using namespace morvik::startup;
using namespace morvik::test;

namespace {

using CEventHandlerTest = EventsFixture;

TEST(EventAssetKindTest, TheBeginningOfTheFileNameGivesTheKind) {
    struct Case {
        std::string_view name;
        std::optional<EventAssetKind> kind;
    };
    const Case cases[] = {
        {"BTE3.png", EventAssetKind::BTE},
        {"EMD3.png", EventAssetKind::EMD},
        {"EMN3.jpg", EventAssetKind::EMN},
        {"EID3.png", EventAssetKind::EID},
        {"EIN3.png", EventAssetKind::EIN},
        {"Em3.mp3", EventAssetKind::Em},
        // The three-letter prefixes go first; after them "Em" alone decides, case and all.
        {"EmD3.png", EventAssetKind::Em},
        {"EMD", EventAssetKind::EMD},
        {"em3.mp3", std::nullopt},
        {"EM3.mp3", std::nullopt},
        {"bte3.png", std::nullopt},
        {"XEMD3.png", std::nullopt},
        {"E", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindOfFileName(c.name), c.kind) << c.name;
    for (const EventAssetPrefix& row : kEventAssetPrefixes)
        EXPECT_EQ(IsMusic(row.kind), row.kind == EventAssetKind::Em) << row.prefix;
}

TEST_F(CEventHandlerTest, TablesRunToTheLargestIdAndTheLaterAssetWins) {
    nlohmann::json two = NoAssets(), five = NoAssets(), fiveAgain = NoAssets(), empty = NoAssets();
    two["MenuMaskDay"] = Asset("EMD2.png", PictureOfWidth(20), 2);
    five["MenuMaskDay"] = Asset("EMD5.png", PictureOfWidth(50), 5);
    // The kind follows the name, not the field: a day mask named in the music field.
    five["MenuMusic"] = Asset("EMD5b.png", PictureOfWidth(51), 5);
    fiveAgain["InGameMaskNight"] = Asset("EIN5.png", PictureOfWidth(52), 5);
    fiveAgain["MenuMaskDay"] = Asset("EMD5c.png", PictureOfWidth(53), 5);
    ASSERT_TRUE(RunCheck(nlohmann::json::array({two, empty, five, fiveAgain}).dump()));

    ASSERT_EQ(events->menuMaskDay.size(), 6u);
    for (int id = 0; id < 6; ++id)
        EXPECT_EQ(events->menuMaskDay.At(id) != nullptr, id == 2 || id == 5) << id;
    EXPECT_EQ(events->EMD_id, (std::vector<int>{2, 5, 5, 5}));
    EXPECT_EQ(events->GetSprite(EventAssetKind::EMD, 2)->texture().width(), 20);
    EXPECT_EQ(events->GetSprite(EventAssetKind::EMD, 5)->texture().width(), 53) << "the last of three";
    EXPECT_EQ(events->GetSprite(EventAssetKind::EMD, 5)->pivot().x, 0.5f);
    ASSERT_EQ(events->inGameMaskNight.size(), 6u);
    EXPECT_EQ(events->GetSprite(EventAssetKind::EIN, 5)->texture().width(), 52);
    // Kinds nothing loaded have no table; the event with no files made none longer.
    for (const SpriteTable* table : {&events->ButtonMasks, &events->menuMaskNight, &events->inGameMaskDay})
        EXPECT_FALSE(table->built());
    EXPECT_FALSE(events->menuMusic.built());
}

TEST_F(CEventHandlerTest, AMusicFileThatDoesNotDecodeLeavesItsOwnIdEmpty) {
    const std::string first = ToneMp3(0.5), third = ToneMp3(1.0);
    ASSERT_FALSE(first.empty());
    nlohmann::json one = NoAssets(), two = NoAssets(), three = NoAssets();
    one["MenuMusic"] = Asset("Em1.mp3", first, 1);
    two["MenuMusic"] = Asset("Em2.mp3", std::string(3000, 'x'), 2);
    three["MenuMusic"] = Asset("Em3.mp3", third, 3);
    // The third clip is also in the cache already, so both sources are paired alike.
    data.Write("Events/Em3.morvik", third);
    ASSERT_TRUE(RunCheck(nlohmann::json::array({one, two, three}).dump()));

    EXPECT_EQ(events->Em_id, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(events->menuMusic.size(), 4u);
    ASSERT_NE(events->GetMusic(1), nullptr);
    EXPECT_NEAR(events->GetMusic(1)->length(), 0.5, 0.06);
    EXPECT_EQ(events->GetMusic(2), nullptr);
    ASSERT_NE(events->GetMusic(3), nullptr);
    EXPECT_NEAR(events->GetMusic(3)->length(), 1.0, 0.06) << "the third event keeps its own clip";
    EXPECT_FALSE(std::filesystem::exists(data / "Events/Em2.morvik"))
        << "bytes that are no sound are not kept";
    EXPECT_EQ(server.Requested(), (std::vector<std::string>{"/Em1.mp3", "/Em2.mp3"}));
}

TEST_F(CEventHandlerTest, ReadersKeepTheirDefaultLookWithoutAnEventAsset) {
    nlohmann::json zero = NoAssets(), three = NoAssets();
    zero["ButtonsMask"] = Asset("BTE0.png", PictureOfWidth(10), 0);
    three["ButtonsMask"] = Asset("BTE3.png", PictureOfWidth(30), 3);
    three["MenuMusic"] = Asset("Em3.mp3", ToneMp3(0.3), 3);
    ASSERT_TRUE(RunCheck(nlohmann::json::array({zero, three}).dump()));
    ASSERT_EQ(events->ButtonMasks.size(), 4u);

    struct Case {
        int evntID;
        EventAssetKind kind;
        bool shown;
    };
    const Case cases[] = {
        {0, EventAssetKind::BTE, false}, // no event, even with an asset at entry 0
        {3, EventAssetKind::BTE, true},       {2, EventAssetKind::BTE, false},  // an empty entry
        {4, EventAssetKind::BTE, false},      {-1, EventAssetKind::BTE, false}, // outside the table
        {100001, EventAssetKind::BTE, false}, {3, EventAssetKind::EMD, false},  // a table never built
        {3, EventAssetKind::Em, false},                                         // music is no sprite
    };
    for (const Case& c : cases) {
        net::IpPort::evntID = c.evntID;
        EXPECT_EQ(events->CurrentSprite(c.kind) != nullptr, c.shown)
            << c.evntID << " " << static_cast<int>(c.kind);
    }
    net::IpPort::evntID = 3;
    EXPECT_NE(events->CurrentMusic(), nullptr);
    for (int id : {0, 2, 4, -5}) {
        net::IpPort::evntID = id;
        EXPECT_EQ(events->CurrentMusic(), nullptr) << id;
    }
}

TEST_F(CEventHandlerTest, WithinAnEventTheRequestsGoOutInTheFixedAssetOrder) {
    test::LogCapture log;
    nlohmann::json event = nlohmann::json::object();
    // Named so that neither the names nor the fields' order in the text give the load order.
    event["MenuMusic"] = Asset("Em7.mp3", ToneMp3(0.2), 7);
    event["InGameMaskNight"] = Asset("EIN7.png", PictureOfWidth(5), 7);
    event["InGameMaskDay"] = Asset("EID7.png", PictureOfWidth(4), 7);
    event["MenuMaskNight"] = Asset("em7.png", PictureOfWidth(3), 7); // of no kind: not fetched
    event["MenuMaskDay"] = Asset("EMD7.png", PictureOfWidth(2), 7);
    event["ButtonsMask"] = Asset("BTE7.png", PictureOfWidth(1), 7);
    nlohmann::json second = NoAssets();
    second["ButtonsMask"] = Asset("BTE8.png", PictureOfWidth(1), 8);
    second["MenuMaskDay"] = EventAttr("EMD8.png", "100", "eight", server.BaseUrl() + "/EMD8.png");
    second["MenuMaskNight"] = EventAttr("EMN8.png", "-", "8", server.BaseUrl() + "/EMN8.png");
    second["InGameMaskDay"] = {{"FileName", "EID8.png"}, {"FileSize", 100}}; // a number, not a text
    second.erase("InGameMaskNight");
    second["MenuMusic"] = Asset("Em8.mp3", ToneMp3(0.2), 8);
    ASSERT_TRUE(RunCheck(nlohmann::json::array({event, second}).dump()));

    EXPECT_EQ(server.Requested(),
              (std::vector<std::string>{"/BTE7.png", "/EMD7.png", "/EID7.png", "/EIN7.png", "/Em7.mp3",
                                        "/BTE8.png", "/Em8.mp3"}));
    EXPECT_EQ(events->lastCounts()->downloaded, 7u);
    // A bad asset costs only itself.
    EXPECT_NE(events->GetSprite(EventAssetKind::BTE, 8), nullptr);
    EXPECT_NE(events->GetMusic(8), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "eight"));
}

TEST_F(CEventHandlerTest, ACatalogueThatIsNoListBuildsNothingAndTheHandlerOutlivesItsScene) {
    ASSERT_TRUE(RunCheck("{\"events\": []}"));
    EXPECT_FALSE(events->menuMaskDay.built());
    EXPECT_EQ(CEventHandler::Events, events);
    EXPECT_EQ(CatalogueHandler::For(CatalogueKind::Events), events);

    // A second handler in a later scene removes itself; the first survives the change.
    CEventHandler* second = nullptr;
    harness->LoadScene(1, [&](engine::Scene& scene) {
        second = &scene.CreateObject("Events2").AddComponent<CEventHandler>();
    });
    harness->Step();
    EXPECT_EQ(CEventHandler::Events, events);
    EXPECT_EQ(harness->Find("Events2"), nullptr);
    (void)second;
}

} // namespace
