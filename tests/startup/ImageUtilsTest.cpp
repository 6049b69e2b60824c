// The image cache: the size cases, shared loads, sprites kept for reuse, names that may not become paths,
// and requests whose owner is gone before the image is.

#include "startup/ImageUtils.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tests/startup/AssetsFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelArt.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::startup;
using namespace morvik::test;
namespace fs = std::filesystem;

namespace {

// The height is fixed, so the width tells one picture from another.
std::string Png(int width, Rgba colour = Rgba{200, 60, 90}) {
    PixelArt art(width, 16);
    art.FillRect(0, 0, width, 16, colour);
    return AsText(art.Png());
}

// Checks ImageUtils by three traces: the sprite handed back, the requests the server saw and the
// files left in the cache folders. ImageUtils keeps its sprites and loads in static state, so
// SetUp and TearDown clear the sprites, and TearDown first lets pending loads end.
class ImageUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data root lies one level inside the temporary folder, so that a name climbing out of
        // it still lands where a test can plant a file.
        engine::DataFolder::SetRoot(root / "data");
        ImageUtils::ClearSprites();
        harness = std::make_unique<Harness>();
        harness->LoadScene(
            0, [this](engine::Scene& scene) { owner = &scene.CreateObject("Owner").AddComponent<Owner>(); });
    }
    void TearDown() override {
        // Loads still under way finish into the next engine otherwise.
        harness->RunUntil([] { return ImageUtils::PendingLoads() == 0; });
        harness.reset();
        ImageUtils::ClearSprites();
    }

    // Holds a request as a member, so destroying the component's object also drops the request.
    struct Owner : engine::Component {
        SpriteRequest kept;
        int calls = 0;
        SharedSprite got;
    };

    // `out` and `done` are written only when the routine is resumed; if its owner is destroyed
    // first, both stay as they were.
    static engine::Routine Fetch(ImageFile file, ImageFolder folder, SharedSprite* out, bool* done) {
        *out = co_await ImageUtils::GetSprite(file, folder);
        *done = true;
    }
    // The sprite a routine gets for the file.
    SharedSprite Get(const ImageFile& file, ImageFolder folder = ImageFolder::GM) {
        // A null result means the load ended without a sprite. If it never ends, the expectation
        // below fails and null is returned as well.
        SharedSprite sprite;
        bool done = false;
        (void)owner->StartRoutine(Fetch(file, folder, &sprite, &done));
        EXPECT_TRUE(harness->RunUntil([&] { return done; }));
        return sprite;
    }

    // `fileSize` is the size the catalogue claims and is independent of `body`, so a test can
    // promise more or fewer bytes than the server sends.
    ImageFile Served(const std::string& name, std::string body, int64_t fileSize,
                     HttpRouteMode mode = HttpRouteMode::Answer) {
        HttpRoute route;
        route.body = std::move(body);
        route.mode = mode;
        route.dripBytes = 64;
        route.dripPause = std::chrono::milliseconds(30);
        server.AddRoute("/" + name, route);
        return ImageFile{server.BaseUrl() + "/" + name, fileSize, name};
    }
    // Repeated requests count separately, which lets tests tell a second download from a reused
    // file.
    size_t Requests(const std::string& name) const {
        auto all = server.Requested();
        return static_cast<size_t>(std::count(all.begin(), all.end(), "/" + name));
    }
    // Takes the name without its extension: "mask.png" is cached as "mask.morvik".
    fs::path Cache(std::string_view folder, const std::string& stem) const {
        return root / "data" / folder / (stem + ".morvik");
    }
    // The error code overload makes a missing folder read as empty instead of throwing, so an
    // empty set also covers a folder that was never created.
    std::set<std::string> Folder(std::string_view folder) const {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root / "data" / folder, ec))
            names.insert(entry.path().filename().string());
        return names;
    }

    TempDir root;
    TestHttpServer server;
    std::unique_ptr<Harness> harness;
    Owner* owner = nullptr;
};

TEST_F(ImageUtilsTest, SizeCases) {
    const std::string image = Png(40);
    const std::string oneShort = image.substr(0, image.size() - 1);
    const std::string otherImage = Png(24);
    const std::string junk = "no image at all";
    const int64_t size = static_cast<int64_t>(image.size());
    struct Case {
        const char* name;
        std::optional<std::string> cached;
        int64_t fileSize;
        std::string served;
        size_t requests;      // by the first call
        bool sprite;          // from the first call
        size_t laterRequests; // by a second call, the sprites kept for reuse forgotten
    };
    // For "one byte short" the cached file has size - 1 bytes, so the first call downloads once
    // and the second finds a file of the right size: 1 + 0 requests. For "a short download"
    // nothing usable is kept, so the second call asks again: 1 + 1 requests, with null both times.
    const Case cases[] = {
        {"0 takes any cached file", otherImage, 0, image, 0, true, 0},
        {"below 0 likewise", otherImage, -5, image, 0, true, 0},
        {"exact size: no request", image, size, image, 0, true, 0},
        {"one byte short: one download", oneShort, size, image, 1, true, 0},
        {"a short download gives none and is tried again", oneShort, size, oneShort, 1, false, 1},
        {"a longer download likewise", std::nullopt, size, image + "extra", 1, false, 1},
        {"not cached: downloaded and kept", std::nullopt, size, image, 1, true, 0},
        {"not cached, size 0: downloaded and kept", std::nullopt, 0, image, 1, true, 0},
        {"cached bytes that are no image: downloaded again", junk, 0, image, 1, true, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stem of its own for each case keeps files, routes and request counts apart.
        const std::string stem = "img" + std::to_string(n++);
        ImageFile file = Served(stem + ".png", c.served, c.fileSize);
        if (c.cached)
            root.Write("data/GM/" + stem + ".morvik", *c.cached);
        SharedSprite sprite = Get(file);
        EXPECT_EQ(Requests(file.fileName), c.requests);
        EXPECT_EQ(sprite != nullptr, c.sprite);
        if (sprite) {
            EXPECT_EQ(sprite->pivot().x, 0.5f);
            EXPECT_EQ(sprite->rect().width, sprite->texture().width()) << "the whole image";
        }
        // Without this the second call could be answered by the sprite in memory and would say
        // nothing about the file on disk.
        ImageUtils::ClearSprites();
        EXPECT_EQ(Get(file) != nullptr, c.sprite);
        EXPECT_EQ(Requests(file.fileName), c.requests + c.laterRequests);
        // A temporary file must be gone after failed downloads as well as after good ones.
        EXPECT_FALSE(fs::exists(Cache("GM", stem).string() + ".part"));
    }
}

TEST_F(ImageUtilsTest, RequestsForOneImageShareOneDownloadAndOneSprite) {
    const std::string image = Png(64);
    // The slow answer keeps the download under way while the other requests join it.
    ImageFile file = Served("mask.png", image, static_cast<int64_t>(image.size()), HttpRouteMode::SlowDrip);
    SharedSprite a, b;
    bool doneA = false, doneB = false;
    (void)owner->StartRoutine(Fetch(file, ImageFolder::MM, &a, &doneA));
    (void)owner->StartRoutine(Fetch(file, ImageFolder::MM, &b, &doneB));
    harness->Step();
    int called = 0;
    SharedSprite c;
    // The request object has to stay in scope until the callback has run, as dropping it silences
    // the callback.
    SpriteRequest third = ImageUtils::GetSprite(file, ImageFolder::MM, [&](SharedSprite s) {
        ++called;
        c = std::move(s);
    });
    EXPECT_EQ(ImageUtils::PendingLoads(), 1u);
    ASSERT_TRUE(harness->RunUntil([&] { return doneA && doneB && called == 1; }));
    EXPECT_EQ(Requests("mask.png"), 1u);
    ASSERT_NE(a, nullptr);
    // Compares pointers: the three requesters hold one object, not equal copies.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(ReadFile(Cache("MM", "mask")), image);
    EXPECT_EQ(Folder("MM"), (std::set<std::string>{"mask.morvik"}));

    // Asked for again: the same sprite, with no new texture, read or request.
    EXPECT_EQ(Get(file, ImageFolder::MM), a);
    EXPECT_EQ(Requests("mask.png"), 1u);
    // The same name in another folder is another image.
    EXPECT_NE(Get(file, ImageFolder::EndMask), a);
    EXPECT_EQ(Requests("mask.png"), 2u);
}

TEST_F(ImageUtilsTest, ServerNamesThatAreNoPlainFileNamesAreNeverUsed) {
    test::LogCapture log;
    // From data/GM, "../../outside.png" would reach this file and "../outside.png" the next one.
    // Both are valid images and the size asked for is 0, which accepts any cached file, so using
    // either name would return a sprite.
    root.Write("outside.morvik", Png(8));
    root.Write("data/outside.morvik", Png(8));
    const std::string image = Png(8);
    for (const char* name : {"../../outside.png", "../outside.png", "sub/x.png", "..", ".", "", "a\\b.png"}) {
        SCOPED_TRACE(name);
        HttpRoute route;
        route.body = image;
        server.AddRoute("/evil", route);
        EXPECT_EQ(Get(ImageFile{server.BaseUrl() + "/evil", 0, name}), nullptr);
    }
    // The names are refused before any download, not just when the file is written.
    EXPECT_TRUE(server.Requested().empty());
    EXPECT_TRUE(Folder("GM").empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "not a plain file name"));
}

TEST_F(ImageUtilsTest, ACutDownloadLeavesNoFileAndAFailureReportsWhy) {
    test::LogCapture log;
    const std::string image = Png(32);
    // With size 0 there is no expected size to compare, so the broken transfer itself has to be
    // noticed.
    EXPECT_EQ(Get(Served("cut.png", image, 0, HttpRouteMode::CutShort)), nullptr);
    EXPECT_EQ(Get(ImageFile{server.BaseUrl() + "/none.png", 0, "none.png"}), nullptr);
    EXPECT_TRUE(Folder("GM").empty()) << "neither a cache file nor a temporary one";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Error downloading image: "));
    // This transfer completes, but 10 bytes against the full size fails the size check, which logs
    // a message of its own.
    EXPECT_EQ(Get(Served("short.png", image.substr(0, 10), static_cast<int64_t>(image.size()))), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Downloaded file size does not match the expected size."));
}

TEST_F(ImageUtilsTest, NoCompletionReachesAnOwnerThatIsGone) {
    const std::string image = Png(48);
    ImageFile file = Served("late.png", image, 0, HttpRouteMode::SlowDrip);
    // A component keeps the callback form's request; a routine of the same owner awaits the other form.
    int ownerCalls = 0;
    // The component pointer is copied because `owner` is set to null below, and the counter is a
    // local so it can be read after the component is gone.
    owner->kept = ImageUtils::GetSprite(file, ImageFolder::GM, [o = owner, &ownerCalls](SharedSprite s) {
        ++ownerCalls;
        ++o->calls;
        o->got = std::move(s);
    });
    SharedSprite fromRoutine;
    bool routineDone = false;
    (void)owner->StartRoutine(Fetch(file, ImageFolder::GM, &fromRoutine, &routineDone));
    // A cancelled request hears nothing either.
    int cancelledCalls = 0;
    SpriteRequest cancelled =
        ImageUtils::GetSprite(file, ImageFolder::GM, [&](SharedSprite) { ++cancelledCalls; });
    // The request object stays alive to the end of the test, so it is the call to Cancel that
    // silences it and not its destruction.
    cancelled.Cancel();
    harness->Step();
    // Takes with it both the kept request and the waiting routine, while the slow download is
    // still running.
    engine::GameObject::Destroy(&owner->gameObject());
    harness->Step();
    owner = nullptr;
    // The load is not tied to those who asked for it: it stays pending with no listener left and
    // still fills the cache.
    ASSERT_TRUE(harness->RunUntil([] { return ImageUtils::PendingLoads() == 0; }));
    // Extra frames give a completion that was queued by mistake the chance to show up in the
    // counts.
    harness->Step(2);
    EXPECT_FALSE(routineDone);
    EXPECT_EQ(ownerCalls, 0);
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(ReadFile(Cache("GM", "late")), image) << "the load itself ran to its end";

    // A sprite known at once is delivered from the queue, not inside the call, and not once dropped.
    int calls = 0;
    // The weights tell the outcomes apart: 1 is a sprite, 100 a null, 1000 the dropped request. A
    // final 1 therefore means one delivery with a sprite; 1001 would mean the dropped request was
    // called too.
    SpriteRequest kept =
        ImageUtils::GetSprite(file, ImageFolder::GM, [&](SharedSprite s) { calls += s ? 1 : 100; });
    {
        SpriteRequest dropped =
            ImageUtils::GetSprite(file, ImageFolder::GM, [&](SharedSprite) { calls += 1000; });
    }
    // Still 0 before a frame has run, which shows that neither callback ran inside GetSprite.
    EXPECT_EQ(calls, 0);
    harness->Step();
    EXPECT_EQ(calls, 1);
}

} // namespace
