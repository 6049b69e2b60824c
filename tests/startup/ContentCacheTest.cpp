// The content cache as the item catalogue uses it: where each file comes from, what is written to the
// data folder, the download panel, and what outside input may not do.

#include "tests/startup/AssetsFixture.h"
#include "tests/support/LogCapture.h"

using namespace morvik;
using namespace morvik::startup;
using namespace morvik::test;
namespace fs = std::filesystem;

namespace {

using ContentCacheTest = AssetsFixture;

// Feeds catalogues to the item handler and follows each entry through the sources in order:
// built-in file, cache file of the catalogue's size, then download. Sheets of different widths
// show which source won, and the server's request list shows what was asked for. Entries are
// walked one after another, and a failing one is counted as skipped while the walk goes on. Later
// tests cover unreadable catalogues, the progress panel, damaged or wrong-sized bodies, links in
// the cache folder and names that would leave it.
TEST_F(ContentCacheTest, EachEntryComesFromTheFirstSourceThatHasIt) {
    // Built-in: a 600 wide sheet in resources/, while a valid 1200 wide cache file and a route exist too.
    WriteResource("Items/Built.png", Sheet(ItemSheetKind::House, 600).image());
    const std::string builtCache = AsText(Sheet(ItemSheetKind::House, 1200).Png());
    data.Write("Items/Built.morvik", builtCache);
    Serve("/Built.png", Sheet(ItemSheetKind::House, 1200));
    // Cached: exactly the catalogue's size, so the changed image on the server is never asked for.
    const std::string cached = AsText(Sheet(ItemSheetKind::Skin, 800).Png());
    data.Write("Items/Cached.morvik", cached);
    Serve("/Cached.png", Sheet(ItemSheetKind::Skin, 640));
    // Stale: a cache file of another size is downloaded again and rewritten.
    data.Write("Items/Stale.morvik", "old bytes");
    const std::string stale = Serve("/Stale.png", Sheet(ItemSheetKind::Tomb, 500));
    // Fresh: no file yet.
    const std::string fresh = Serve("/Fresh.png", Sheet(ItemSheetKind::Logo, 64, 64));
    // Gone: the server has no such file; the walk goes on with the next entry.
    const std::string after = Serve("/After.png", Sheet(ItemSheetKind::House, 1200));

    const std::string base = server.BaseUrl();
    assets->assetsInRes = {"Built.png"};
    nlohmann::json catalogue = nlohmann::json::array({
        ItemEntry("Built.png", "H1", "house", std::to_string(builtCache.size()), base + "/Built.png"),
        ItemEntry("Cached.png", "S2", "skin", std::to_string(cached.size()), base + "/Cached.png"),
        ItemEntry("Stale.png", "T3", "tomb", std::to_string(stale.size()), base + "/Stale.png"),
        ItemEntry("Fresh.png", "L4", "logo", std::to_string(fresh.size()), base + "/Fresh.png"),
        ItemEntry("Gone.png", "H5", "house", "1000", base + "/Gone.png"),
        ItemEntry("After.png", "H6", "house", std::to_string(after.size()), base + "/After.png"),
    });
    ASSERT_TRUE(RunCatalogue(catalogue));

    EXPECT_EQ(server.Requested(),
              (std::vector<std::string>{"/Stale.png", "/Fresh.png", "/Gone.png", "/After.png"}));
    EXPECT_EQ(assets->Get(ItemView::HF, 1)->texture().width(), 600)
        << "the built-in copy wins over the cache";
    EXPECT_EQ(assets->Get(ItemView::SLogo, 2)->texture().width(), 800);
    EXPECT_EQ(assets->Get(ItemView::TF, 3)->texture().width(), 500);
    EXPECT_EQ(assets->GetLogo(4)->texture().width(), 64);
    EXPECT_EQ(assets->Get(ItemView::HF, 6)->texture().width(), 1200);

    EXPECT_EQ(ReadFile(Cache("Built.morvik")), builtCache) << "a built-in entry leaves the cache alone";
    EXPECT_EQ(ReadFile(Cache("Cached.morvik")), cached);
    EXPECT_EQ(ReadFile(Cache("Stale.morvik")), stale);
    EXPECT_EQ(ReadFile(Cache("Fresh.morvik")), fresh);
    EXPECT_EQ(ReadFile(Cache("After.morvik")), after);
    EXPECT_EQ(CacheFolder(), (std::set<std::string>{"Built.morvik", "Cached.morvik", "Stale.morvik",
                                                    "Fresh.morvik", "After.morvik"}))
        << "the missing file left nothing behind";

    // The skipped house has no sprites: its number reads as the house error sprite in every house view.
    EXPECT_EQ(assets->HF.size(), 7u);
    for (ItemView view : {ItemView::HF, ItemView::HB, ItemView::nHF, ItemView::nHB, ItemView::HLogo})
        EXPECT_EQ(assets->Get(view, 5), assets->ErrorSprite(ItemSheetKind::House));
    ASSERT_NE(assets->ErrorSprite(ItemSheetKind::House), nullptr);

    const ContentCache::Counts& counts = *assets->lastCounts();
    EXPECT_EQ(counts.fromBuiltIn, 1u);
    EXPECT_EQ(counts.fromCache, 1u);
    EXPECT_EQ(counts.downloaded, 3u);
    EXPECT_EQ(counts.skipped, 1u);
    EXPECT_EQ(counts.requests, 4u);
}

// Covers broken JSON as well as valid JSON that is no list: an object, a number, a string holding
// brackets, and null. RunCheck must come back true in each case, because a check that did not end
// would leave the startup waiting.
TEST_F(ContentCacheTest, TextThatIsNotACatalogueBuildsNothingAndStillEnds) {
    const char* texts[] = {"", "not json", "[", R"({"items": []})", "42", R"("[]")", "[1, 2", "null"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A new capture per text, so the error logged for one cannot satisfy the check for the
        // next.
        LogCapture log;
        ASSERT_TRUE(RunCheck(std::string(text)));
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "ContentCache: Items: "));
    }
    // A list whose entries are all unusable ends too, entry by entry.
    ASSERT_TRUE(RunCheck(std::string(R"([{"FileName": 5}, [], "x", {"FileName": "a.png"}])")));
    // The four are a name that is a number, an array, a string, and an object with most fields
    // missing; each costs one skip.
    EXPECT_EQ(assets->lastCounts()->skipped, 4u);
    for (size_t v = 0; v < kItemViewCount; ++v)
        EXPECT_FALSE(assets->Table(static_cast<ItemView>(v)).built());
    EXPECT_TRUE(server.Requested().empty());
    EXPECT_EQ(assets->GetLogo(5), assets->ErrorSprite(ItemSheetKind::Logo));
}

// Records what the panel is told during one slow download and looks into the cache folder at each
// progress report. The expected course is show, 0, rising values, 1, hide, with the final file
// appearing only at the end.
TEST_F(ContentCacheTest, ThePanelShowsWhileAFileDownloadsWithItsBarRisingToOne) {
    PixelArt noisy(120, 120);
    // The raw picture is 120 x 120 x 4 = 57600 bytes. Barely compressed, that is about 28 pieces
    // of 2048 bytes, whereas a plain drawing could fit in one and leave nothing to see between 0
    // and 1.
    noisy.FillNoise(7); // does not compress, so the body arrives in many pieces
    const std::string body = AsText(noisy.Png());
    HttpRoute drip;
    drip.body = body;
    drip.mode = HttpRouteMode::SlowDrip;
    // Small pieces well apart, so the bar is seen between 0 and 1 even on a loaded machine.
    drip.dripBytes = 2048;
    drip.dripPause = std::chrono::milliseconds(40);
    server.AddRoute("/Slow.png", drip);

    RecordingPanel panel;
    // The panel is a local object registered by pointer, so it has to outlive the catalogue run
    // below.
    DownloadPanel::SetCurrent(&panel);
    bool cacheSeenEarly = false, tempSeen = false;
    panel.onProgress = [&](float fill) {
        // At 1 the body is whole and the final file may already be in place, so this report says
        // nothing about the time before.
        if (fill >= 1)
            return;
        // Both flags gather over all reports: one sighting of the final name is enough to fail,
        // one of a temporary file is enough to pass.
        cacheSeenEarly |= fs::exists(Cache("Slow.morvik"));
        tempSeen |= CacheFolder().size() == 1;
    };
    ASSERT_TRUE(RunCatalogue(nlohmann::json::array(
        {ItemEntry("Slow.png", "L1", "logo", std::to_string(body.size()), server.BaseUrl() + "/Slow.png")})));

    // Stops here if too little was recorded, since front() and back() below need events to look
    // at.
    ASSERT_GE(panel.events.size(), 4u);
    EXPECT_TRUE(panel.events.front().isShow && panel.events.front().shown);
    EXPECT_TRUE(panel.events.back().isShow && !panel.events.back().shown);
    // Leaves out the first and last event, which are the show and the hide; everything between
    // must be progress.
    for (size_t i = 1; i + 1 < panel.events.size(); ++i)
        EXPECT_FALSE(panel.events[i].isShow) << "shown once, hidden once";
    const std::vector<float> fills = panel.Fills();
    EXPECT_EQ(fills.front(), 0.0f);
    EXPECT_EQ(fills.back(), 1.0f);
    // Sorted allows equal neighbours, so a repeated value is fine but a step back is not.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](float f) { return f > 0 && f < 1; }))
        << "the bar moves during the download";
    EXPECT_FALSE(cacheSeenEarly) << "the cache file appears only once the body is whole";
    EXPECT_TRUE(tempSeen) << "the body goes to a temporary file in the folder meanwhile";
    EXPECT_EQ(ReadFile(Cache("Slow.morvik")), body);
    EXPECT_EQ(CacheFolder(), std::set<std::string>{"Slow.morvik"});
    EXPECT_NE(assets->GetLogo(1), assets->ErrorSprite(ItemSheetKind::Logo));
}

// Five ways to fail, then one good entry that must still load: a body cut in half, one 100 bytes
// too long, an HTTP 500, an address without a scheme and a file address.
TEST_F(ContentCacheTest, FailedDownloadsWriteNoFileAndTheWalkGoesOn) {
    const std::string good = AsText(Sheet(ItemSheetKind::Logo, 32, 32).Png());
    HttpRoute cut;
    // Only half of the picture is sent and the connection then ends early.
    cut.body = good.substr(0, good.size() / 2);
    cut.mode = HttpRouteMode::CutShort;
    server.AddRoute("/Cut.png", cut);
    HttpRoute large;
    // A valid picture with extra bytes after it. A decoder might accept it, so it has to be
    // refused for its size.
    large.body = good + std::string(100, 'x');
    server.AddRoute("/Large.png", large);
    HttpRoute error;
    error.body = "server error";
    error.status = 500;
    server.AddRoute("/Error.png", error);
    Serve("/Good.png", Sheet(ItemSheetKind::Logo, 32, 32));

    RecordingPanel panel;
    DownloadPanel::SetCurrent(&panel);
    // All six entries state the good picture's size, so each of the first five fails by how it is
    // delivered and not by a bad size field.
    const std::string base = server.BaseUrl(), size = std::to_string(good.size());
    LogCapture log;
    ASSERT_TRUE(RunCatalogue(nlohmann::json::array({
        ItemEntry("Cut.png", "L1", "logo", size, base + "/Cut.png"),
        ItemEntry("Large.png", "L2", "logo", size, base + "/Large.png"),
        ItemEntry("Error.png", "L3", "logo", size, base + "/Error.png"),
        ItemEntry("NoScheme.png", "L4", "logo", size,
                  "127.0.0.1" + base.substr(std::string("http://").size())),
        ItemEntry("File.png", "L5", "logo", size, "file:///etc/hostname"),
        ItemEntry("Good.png", "L6", "logo", size, base + "/Good.png"),
    })));

    // The whole folder is compared, so temporary files left by the failed downloads would be seen
    // too.
    EXPECT_EQ(CacheFolder(), std::set<std::string>{"Good.morvik"});
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(assets->GetLogo(number), assets->ErrorSprite(ItemSheetKind::Logo)) << number;
    EXPECT_NE(assets->GetLogo(6), assets->ErrorSprite(ItemSheetKind::Logo));
    EXPECT_EQ(assets->lastCounts()->skipped, 5u);
    // The panel must be hidden at the end even though several downloads failed while it was in
    // use.
    EXPECT_FALSE(panel.shown);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "download of Error.png failed: HTTP 500"));
}

// A matching size is not enough to keep a file: bytes that cannot be turned into sprites are
// removed, whether they came from the cache or the server. Otherwise the same bad file would be
// picked up again at every start.
TEST_F(ContentCacheTest, BytesThatDoNotLoadAreDeleted) {
    // A cache file of the right size that is no image, and a served one that is too narrow to cut.
    const std::string broken = "these are not the bytes of a picture";
    data.Write("Items/Broken.morvik", broken);
    // A house sheet is cut into sixths, four views of one sixth and an icon of two: 600 pixels
    // give 100 and 200. A width of 5 leaves less than one pixel for a view.
    const std::string narrow = Serve("/Narrow.png", Sheet(ItemSheetKind::House, 5, 5));
    ASSERT_TRUE(RunCatalogue(nlohmann::json::array({
        ItemEntry("Broken.png", "H1", "house", std::to_string(broken.size()),
                  server.BaseUrl() + "/Broken.png"),
        ItemEntry("Narrow.png", "H2", "house", std::to_string(narrow.size()),
                  server.BaseUrl() + "/Narrow.png"),
    })));
    EXPECT_EQ(server.Requested(), std::vector<std::string>{"/Narrow.png"})
        << "a right-sized cache file is trusted";
    // Both are gone: the one that lay in the cache before the run and the one just downloaded.
    EXPECT_TRUE(CacheFolder().empty());
    EXPECT_FALSE(assets->HF.built());
    EXPECT_EQ(assets->lastCounts()->skipped, 2u);
}

// The catalogue asks for 10 bytes more than the server sends, so no attempt can match. Without a
// limit the walk would fetch the same file for ever and the startup would not end.
TEST_F(ContentCacheTest, AServedSizeThatKeepsDifferingIsTriedABoundedNumberOfTimes) {
    const std::string body = AsText(Sheet(ItemSheetKind::Logo, 32, 32).Png());
    Serve("/Short.png", Sheet(ItemSheetKind::Logo, 32, 32));
    data.Write("Items/Short.morvik", "stale");
    ASSERT_TRUE(RunCatalogue(nlohmann::json::array({ItemEntry(
        "Short.png", "L1", "logo", std::to_string(body.size() + 10), server.BaseUrl() + "/Short.png")})));
    EXPECT_EQ(server.Requested().size(), static_cast<size_t>(ContentCache::kMaxDownloads));
    // The stale file is gone as well, and none of the wrong-sized bodies was kept in its place.
    EXPECT_TRUE(CacheFolder().empty());
    EXPECT_EQ(assets->GetLogo(1), assets->ErrorSprite(ItemSheetKind::Logo));
}

// The link's target has exactly the size the catalogue states, so a check that followed the link
// would take it for a good cache file. The entry must be downloaded, and the new file must take
// the link's place instead of being written through it.
TEST_F(ContentCacheTest, ACacheFileThatIsALinkIsNotFollowed) {
    const std::string served = Serve("/Link.png", Sheet(ItemSheetKind::Logo, 24, 24, 2));
    // The catalogue's size, so that only the link itself tells it from a cache file.
    const std::string outside(served.size(), 'x');
    const fs::path target = data.Write("Outside.bin", outside);
    // The folder is made by hand because the link has to be there before the handler first uses
    // it.
    fs::create_directories(data / "Items");
    fs::create_symlink(target, Cache("Link.morvik"));
    ASSERT_TRUE(RunCatalogue(nlohmann::json::array({ItemEntry(
        "Link.png", "L1", "logo", std::to_string(served.size()), server.BaseUrl() + "/Link.png")})));
    EXPECT_EQ(server.Requested(), std::vector<std::string>{"/Link.png"});
    EXPECT_FALSE(fs::is_symlink(Cache("Link.morvik"))) << "the download replaced the link itself";
    EXPECT_EQ(ReadFile(Cache("Link.morvik")), served);
    // Writing through the link would have changed this file, which lies outside the Items folder.
    EXPECT_EQ(ReadFile(target), outside);
}

// Nine names that climb, contain a separator of either kind, lack a stem or hide a zero byte. Each
// is tried as a built-in name and as a cache name, and must be skipped before a file is opened or
// a request is sent.
TEST_F(ContentCacheTest, NamesThatAreNotPlainFileNamesNeverBecomePaths) {
    // Bait outside the Items folders, where a climbing name would land.
    const std::string bait = AsText(Sheet(ItemSheetKind::Logo, 16, 16).Png());
    // The bait is a real logo of the size the catalogue states. If "../Secret.png" were joined to
    // the Items folder, it would load and build a logo table, so the failure could not go
    // unnoticed.
    data.Write("Secret.morvik", bait);
    resources.Write("Secret.png", bait);
    Serve("/x.png", Sheet(ItemSheetKind::Logo, 16, 16));
    const std::string url = server.BaseUrl() + "/x.png", size = std::to_string(bait.size());
    // The name with the zero byte is given its length of 7, since a plain literal would end at
    // that byte and become "x".
    const std::vector<std::string> names = {
        "../Secret.png", "..", ".", "", ".png", "a/b.png", "a\\b.png", std::string("x\0y.png", 7),
        "../Secret",
    };
    nlohmann::json catalogue = nlohmann::json::array();
    // Each name gets its own number, L0 to L8, so one that got through would not be covered by
    // another.
    for (size_t i = 0; i < names.size(); ++i)
        catalogue.push_back(ItemEntry(names[i], "L" + std::to_string(i), "logo", size, url));

    // Once as names of built-in files, once as names of cache files.
    for (bool builtIn : {true, false}) {
        SCOPED_TRACE(builtIn ? "built-in" : "cache");
        // With the list filled, the names are looked for among the resources; with it empty, the
        // cache folder is next in line.
        assets->assetsInRes = builtIn ? names : std::vector<std::string>{};
        ASSERT_TRUE(RunCatalogue(catalogue));
        // The URL works, so an empty list means the names were refused before the download and not
        // that it failed.
        EXPECT_TRUE(server.Requested().empty());
        EXPECT_FALSE(assets->logo.built());
        EXPECT_EQ(assets->lastCounts()->skipped, names.size());
        EXPECT_TRUE(CacheFolder().empty());
    }
    std::set<std::string> top;
    for (const auto& entry : fs::directory_iterator(data.path()))
        top.insert(entry.path().filename().string());
    // Also looks one level above the cache folder, where a name starting with "../" would have
    // written its file.
    EXPECT_EQ(top, (std::set<std::string>{"Items", "Secret.morvik"}));
}

} // namespace
