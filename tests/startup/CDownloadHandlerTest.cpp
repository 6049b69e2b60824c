// Sponsor media and the role-guide text at the top of a temporary data folder, fetched from a real
// HTTP server on loopback.

#include "startup/CDownloadHandler.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "net/IpPort.h"
#include "tests/startup/AssetsFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace morvik;
using namespace morvik::startup;
using namespace morvik::test;
namespace fs = std::filesystem;

namespace {

// Runs the download handler inside a small scene harness against a loopback server and looks at
// two results: the files in a temporary data folder and the shared role-guide text. Sponsor media
// wait on the static start flag, then download side by side. A role guide shows the built-in text
// first and replaces it once a download is whole. The handler's pointer, its flag and the IpPort
// values are static, so the fixture resets them around each test. Names from the server are tried
// with paths and foreign files to see that nothing else in the folder changes.
const std::string kBuiltInGuide = "0**شهروند**متن آماده##";

// Scene 0 holds the handler and a separate runner; scene 1 is an almost empty menu for the tests
// that change scenes. The data folder lies one level inside the temporary root, and resources hold
// just the built-in guide.
class CDownloadHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Statics outlive a test. A pointer left from an earlier one would make the new handler
        // look like a second, and a flag left true would start sponsor downloads at once.
        CDownloadHandler::DownloadHandler = nullptr;
        CDownloadHandler::b_startDL = false;
        net::IpPort::ResetAll();
        engine::DataFolder::SetRoot(data);
        resources.Write("DefaultRoleGuide.txt", kBuiltInGuide);
        engine::Resources::SetRoot(resources.path());
        harness = std::make_unique<Harness>();
        engine::SceneManager::Register(1, "menu", [](engine::Scene& scene) { scene.CreateObject("Menu"); });
        harness->LoadScene(0, [this](engine::Scene& scene) {
            handler = &scene.CreateObject("CDownloadHandler").AddComponent<CDownloadHandler>();
            runner = &scene.CreateObject("Runner").AddComponent<Runner>();
        });
    }
    void TearDown() override {
        // The harness goes first, so whatever its objects do while being destroyed is wiped by the
        // resets that follow.
        harness.reset();
        CDownloadHandler::DownloadHandler = nullptr;
        CDownloadHandler::b_startDL = false;
        net::IpPort::ResetAll();
        engine::Resources::SetRoot(MORVIK_RESOURCES_DIR);
    }

    // Has no behaviour of its own; it hosts the tests' routines so that they do not count in the
    // handler's RunningRoutines().
    struct Runner : engine::Component {};

    // Turns the end of a routine into a flag the harness can poll. The routine is taken by value
    // because the coroutine frame must own it after the call returns; the flag is a plain pointer
    // and must live until the routine ends.
    static engine::Routine Await(engine::Routine routine, bool* done) {
        co_await std::move(routine);
        *done = true;
    }
    // Runs GetRoleGuide to its end.
    bool RoleGuide(bool alreadyhas, const std::string& name, const std::string& url) {
        bool done = false;
        (void)runner->StartRoutine(Await(handler->GetRoleGuide(alreadyhas, name, url), &done));
        // The answer tells only that the routine ended, not that the download succeeded; a failed
        // one ends as well.
        return harness->RunUntil([&] { return done; });
    }

    std::string Serve(const std::string& path, std::string body, HttpRouteMode mode = HttpRouteMode::Answer,
                      unsigned status = 200) {
        HttpRoute route;
        route.body = std::move(body);
        route.status = status;
        route.mode = mode;
        // The drip values matter in SlowDrip mode: a body of 1500 bytes goes out in 15 pieces 40
        // ms apart, a little over half a second.
        route.dripBytes = 100;
        route.dripPause = std::chrono::milliseconds(40);
        // Serving a path a second time replaces its answer, which the tests use to change a file
        // on the server.
        server.AddRoute(path, route);
        return server.BaseUrl() + path;
    }
    void AddMedia(SponsorMediaLists& lists, std::string name, std::string url) {
        // The four lists run in parallel, one index per medium. The id is the list's length before
        // the push, so ids run 0, 1, 2 and match the index.
        lists.id.push_back(static_cast<int>(lists.id.size()));
        lists.name.push_back(std::move(name));
        lists.url.push_back(std::move(url));
        lists.time.push_back(10);
    }
    std::vector<std::string> Requested() const {
        auto all = server.Requested();
        // Downloads that run side by side may reach the server in either order, so the paths are
        // sorted before comparing.
        std::sort(all.begin(), all.end());
        return all;
    }
    std::set<std::string> TopFiles() const {
        std::set<std::string> names;
        // Lists files and folders directly in the data folder, so a leftover temporary file shows
        // up too.
        for (const auto& entry : fs::directory_iterator(data))
            names.insert(entry.path().filename().string());
        return names;
    }

    TempDir root; // holds the data folder, so that "../" names have something to reach for
    // Built from root, so it must stay declared after it: members are initialised in order of
    // declaration.
    fs::path data = root / "data";
    TempDir resources;
    TestHttpServer server;
    std::unique_ptr<Harness> harness;
    CDownloadHandler* handler = nullptr;
    Runner* runner = nullptr;
};

// Nine entries lead to two requests. ad1.png is already there, the second ad2.jpg is a repeat, and
// five names are refused: a path upward, the settings file, a subfolder, a temporary-file name and
// an empty name. The routine starts in scene 0 and must still be waiting in scene 1.
TEST_F(CDownloadHandlerTest, SponsorMediaWaitForTheMenuLinkAcrossTheSceneChange) {
    root.Write("data/ad1.png", "already here");
    root.Write("data/prefs.sqlite", "settings");
    root.Write("outside.png", "not ours");
    SponsorMediaLists lists;
    AddMedia(lists, "ad1.png", Serve("/ad1.png", "new ad1"));
    AddMedia(lists, "ad2.jpg", Serve("/ad2.jpg", "ad2 bytes"));
    AddMedia(lists, "ad3.mp4", Serve("/ad3.mp4", "gone", HttpRouteMode::Answer, 404));
    AddMedia(lists, "ad2.jpg", Serve("/ad2.jpg", "ad2 bytes")); // listed twice, fetched once
    for (const char* refused : {"../outside.png", "prefs.sqlite", "sub/ad.png", "ad4.png.part", ""})
        AddMedia(lists, refused, Serve("/refused", "x"));
    (void)handler->StartRoutine(handler->IEGetSponsers(lists));

    harness->Step(30);
    EXPECT_TRUE(server.Requested().empty()) << "nothing before the menu link starts";
    engine::SceneManager::LoadScene(1);
    harness->Step(3);
    ASSERT_NE(harness->Find("Menu"), nullptr);
    ASSERT_EQ(CDownloadHandler::DownloadHandler, handler) << "the handler survives the change of scene";
    EXPECT_EQ(handler->RunningRoutines(), 1u) << "and its waiting routine with it";
    EXPECT_TRUE(server.Requested().empty());

    CDownloadHandler::b_startDL = true;
    // Both conditions are needed. No download is running before the first one starts, and the
    // second request arrives before its answer has been dealt with.
    ASSERT_TRUE(harness->RunUntil(
        [&] { return server.Requested().size() == 2 && handler->downloadsRunning() == 0; }));
    EXPECT_EQ(Requested(), (std::vector<std::string>{"/ad2.jpg", "/ad3.mp4"}));
    // The served body differs from the one on disk, so the old text shows that the file was not
    // fetched again.
    EXPECT_EQ(ReadFile(data / "ad1.png"), "already here");
    EXPECT_EQ(ReadFile(data / "ad2.jpg"), "ad2 bytes");
    EXPECT_EQ(ReadFile(data / "prefs.sqlite"), "settings");
    EXPECT_EQ(ReadFile(root / "outside.png"), "not ours");
    EXPECT_EQ(TopFiles(), (std::set<std::string>{"ad1.png", "ad2.jpg", "prefs.sqlite"}))
        << "a failed download writes nothing, not even its temporary file";
}

TEST_F(CDownloadHandlerTest, MissingSponsorMediaAreFetchedSideBySide) {
    // Each body drips for a good while; one at a time, the second request would come after the first file.
    const std::string video(1500, 'v'), image(1500, 'i');
    SponsorMediaLists lists;
    AddMedia(lists, "spot.mp4", Serve("/spot.mp4", video, HttpRouteMode::SlowDrip));
    AddMedia(lists, "banner.png", Serve("/banner.png", image, HttpRouteMode::SlowDrip));
    CDownloadHandler::b_startDL = true;
    (void)handler->StartRoutine(handler->IEGetSponsers(lists));
    bool bothUnderWay = false;
    ASSERT_TRUE(harness->RunUntil([&] {
        // Two requests with neither file written yet can only be seen if the second download
        // started before the first ended. The lambda runs at every poll and keeps the sighting in
        // the flag.
        if (server.Requested().size() == 2 && !fs::exists(data / "spot.mp4") &&
            !fs::exists(data / "banner.png"))
            bothUnderWay = true;
        return handler->downloadsRunning() == 0;
    }));
    EXPECT_TRUE(bothUnderWay);
    EXPECT_EQ(ReadFile(data / "spot.mp4"), video);
    EXPECT_EQ(ReadFile(data / "banner.png"), image);
}

// Two starts of the game are played in one test. In the first no file is there, so the built-in
// text stands in during a slow download; in the second the caller says the file is there and its
// text is used without the network.
TEST_F(CDownloadHandlerTest,
       RoleGuideFirstStartShowsTheBuiltInTextUntilTheDownloadEndsThenTheNextReadsTheFile) {
    const std::string served = "1**مافیا**متن تازه از سرور##2**مستقل**" + std::string(600, '.') + "##";
    const std::string url = Serve("/guide.txt", served, HttpRouteMode::SlowDrip);
    bool done = false;
    (void)runner->StartRoutine(Await(handler->GetRoleGuide(false, "RoleGuide3.txt", url), &done));
    // No step has run since StartRoutine, so the text must be set before the routine first waits.
    EXPECT_EQ(net::IpPort::RoleGuides, kBuiltInGuide) << "a text is at hand at once";
    std::vector<std::string> seen;
    ASSERT_TRUE(harness->RunUntil([&] {
        // Only changes are recorded. Two entries at the end mean one switch from the built-in text
        // to the full one, with no empty or partial text between them.
        if (seen.empty() || seen.back() != net::IpPort::RoleGuides)
            seen.push_back(net::IpPort::RoleGuides);
        return done;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{kBuiltInGuide, served}));
    EXPECT_EQ(ReadFile(data / "RoleGuide3.txt"), served);
    EXPECT_EQ(handler->_fileName, "RoleGuide3.txt");
    EXPECT_EQ(handler->_url, url);

    // The next start: the road finds the file; it is read as it stands and nothing is requested.
    Serve("/guide.txt", "changed on the server");
    // Cleared so that the text checked below must have been read anew; the server now answers
    // differently, so it can have come only from the file.
    net::IpPort::RoleGuides.clear();
    const size_t before = server.Requested().size();
    ASSERT_TRUE(RoleGuide(true, "RoleGuide3.txt", url));
    EXPECT_EQ(net::IpPort::RoleGuides, served);
    EXPECT_EQ(server.Requested().size(), before);
}

// Covers an error status and a 200 whose body breaks off. In the second the headers look good, so
// the missing rest of the body alone must stop the text from being used or saved.
TEST_F(CDownloadHandlerTest, AFailedRoleGuideDownloadKeepsTheBuiltInTextAndWritesNoFile) {
    struct Case {
        const char* name;
        HttpRouteMode mode;
        unsigned status;
    };
    const Case cases[] = {{"error status", HttpRouteMode::Answer, 404},
                          {"cut short", HttpRouteMode::CutShort, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the built-in text found afterwards was set by this call and is
        // not left from the one before.
        net::IpPort::RoleGuides.clear();
        ASSERT_TRUE(RoleGuide(false, "Guide.txt", Serve("/g.txt", "partial guide text", c.mode, c.status)));
        EXPECT_EQ(net::IpPort::RoleGuides, kBuiltInGuide);
        EXPECT_TRUE(TopFiles().empty());
    }
}

TEST_F(CDownloadHandlerTest, DeleteRoleGuideFetchesTheFirstGuideAgain) {
    ASSERT_TRUE(RoleGuide(false, "G1.txt", Serve("/g1.txt", "first")));
    ASSERT_TRUE(RoleGuide(false, "G2.txt", Serve("/g2.txt", "second")));
    EXPECT_EQ(handler->_fileName, "G1.txt") << "the first record's name is kept";
    EXPECT_EQ(net::IpPort::RoleGuides, "second");

    // A new body tells the second download of G1.txt from the first.
    Serve("/g1.txt", "first, again");
    handler->DeleteRoleGuide();
    EXPECT_FALSE(fs::exists(data / "G1.txt"));
    EXPECT_EQ(net::IpPort::RoleGuides, kBuiltInGuide);
    // DeleteRoleGuide starts its routine on the handler itself, so the end is seen in the
    // handler's count and not through Await.
    ASSERT_TRUE(harness->RunUntil([&] { return handler->RunningRoutines() == 0; }));
    EXPECT_EQ(ReadFile(data / "G1.txt"), "first, again");
    EXPECT_EQ(ReadFile(data / "G2.txt"), "second");
    EXPECT_EQ(net::IpPort::RoleGuides, "first, again");
}

// Each name is used both for saving and for deleting. They stand for a path upward, another file
// of the game, a folder, the parent folder and an absolute path.
TEST_F(CDownloadHandlerTest, NoServerNameReachesBeyondItsOwnFiles) {
    root.Write("outside.txt", "not ours");
    root.Write("data/prefs.sqlite", "settings");
    fs::create_directories(data / "Items");
    for (const char* name : {"../outside.txt", "prefs.sqlite", "Items", "..", "/etc/hostname"}) {
        SCOPED_TRACE(name);
        // The first name is kept while it is not empty. Without this, every later pass would try
        // to delete under the first name again.
        handler->_fileName.clear();
        // The downloaded text is used, but it is kept in no file.
        ASSERT_TRUE(RoleGuide(false, name, Serve("/named.txt", "guide")));
        EXPECT_EQ(net::IpPort::RoleGuides, "guide");
        // No route answers here, so the download after the delete brings nothing back, and a file
        // wrongly removed would stay missing.
        handler->_url = server.BaseUrl() + "/missing";
        handler->DeleteRoleGuide();
        ASSERT_TRUE(harness->RunUntil([&] { return handler->RunningRoutines() == 0; }));
    }
    EXPECT_EQ(ReadFile(root / "outside.txt"), "not ours");
    EXPECT_EQ(ReadFile(data / "prefs.sqlite"), "settings");
    EXPECT_TRUE(fs::is_directory(data / "Items"));
    // The folder's whole content is compared, so a guide saved under any other name would be
    // noticed as well.
    EXPECT_EQ(TopFiles(), (std::set<std::string>{"Items", "prefs.sqlite"}));
}

} // namespace
