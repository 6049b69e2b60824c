/*
 * Feeds catalogues built from RoleEntry values to the handler's Check and steps the scene until
 * that coroutine ends. SetUp points the process-wide settings (data and resources roots, current
 * panel, Roles2) at this test's own objects before it loads the scene that holds the handler. A
 * test usually puts art on the server with Serve, writes the returned body's size and the route's
 * address into an entry, runs the catalogue, and then looks at the handler, the requests and the
 * cache folder. TearDown takes the scene down before it lets go of the panel and the resources
 * root.
 */
#pragma once
// The common ground of the role catalogue tests: the handler in a headless scene, a temporary data folder
// and resources folder (with the team pictures), a real HTTP server on loopback, and a download panel
// that notes whether it was shown.

#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "game/CRole2Handler.h"
#include "startup/DownloadPanel.h"
#include "tests/game/RoleArt.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvik::test {

inline std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Binary mode keeps PNG bytes unchanged on every platform. A file that cannot be opened reads as
// an empty string, so a comparison with real content fails without an exception.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One catalogue entry; every value a string except Team. Pictures default to none.
struct RoleEntry {
    RoleEntry(std::string id, int team, std::string name, std::string subCat = "", std::string isShown = "1")
        : id(std::move(id)), team(team), name(std::move(name)), subCat(std::move(subCat)),
          isShown(std::move(isShown)) {}

    std::string id;
    int team = 0;
    std::string name;
    std::string subCat;
    std::string isShown;
    std::string desc = "توضیح";
    // Sizes are strings so that a test can also give one that is no number, such as "12kb" or "".
    std::string fileName = "null", fileSize = "0", url;
    std::string medalFileName = "null", medalFileSize = "0", medalUrl;

    // The remaining texts are made from the id ("cat-7", "attack-7" for id 7), so a value that
    // lands in the wrong field or role can be recognised.
    nlohmann::json Json() const {
        return {{"FileName", fileName},
                {"FileSize", fileSize},
                {"MedalFileName", medalFileName},
                {"MedalFileSize", medalFileSize},
                {"ID", id},
                {"Team", team},
                {"Name", name},
                {"Desc", desc},
                {"URL", url},
                {"MedalURL", medalUrl},
                {"isShown", isShown},
                {"Cat", "cat-" + id},
                {"SubCat", subCat},
                {"Unique", "unique-" + id},
                {"SheriffDetection", "sheriff-" + id},
                {"InvestigatorDetection", "investigator-" + id},
                {"AttackPower", "attack-" + id},
                {"DefencePower", "defence-" + id}};
    }
};

// Starting from array() makes an empty list dump as "[]"; a default json value would dump as
// "null".
inline nlohmann::json Catalogue(const std::vector<RoleEntry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const RoleEntry& entry : entries)
        list.push_back(entry.Json());
    return list;
}

// shown holds the last state and shows counts only the calls that show the panel: show, hide, show
// leaves shows at 2.
class PanelProbe : public startup::DownloadPanel {
public:
    void Show(bool shown) override {
        this->shown = shown;
        if (shown)
            ++shows;
    }
    void SetProgress(float) override {}
    bool shown = false;
    int shows = 0;
};

class RoleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Roles2 is static and outlives a test, so a pointer to the previous test's handler is
        // cleared before a new one is made.
        game::CRole2Handler::Roles2 = nullptr;
        engine::DataFolder::SetRoot(data.path());
        std::filesystem::create_directories(resources.path());
        engine::Resources::SetRoot(resources.path());
        // Written before the scene loads, so the team pictures are in place whenever the handler
        // first looks for them.
        for (const RolePicture& picture : RoleArt::DefaultPictures())
            resources.Write(picture.file.string(), AsText(PngOf(picture.image)));
        startup::DownloadPanel::SetCurrent(&panel);
        harness = std::make_unique<Harness>();
        harness->LoadScene(0, [this](engine::Scene& scene) {
            roles = &scene.CreateObject("Roles").AddComponent<game::CRole2Handler>();
        });
    }
    void TearDown() override {
        // The scene goes first, while the panel, server and folders it may use still exist. From
        // here on roles points to nothing.
        harness.reset();
        game::CRole2Handler::Roles2 = nullptr;
        startup::DownloadPanel::SetCurrent(nullptr);
        engine::Resources::SetRoot(MORVIK_RESOURCES_DIR);
    }

    // Returns a value, so it cannot use a fatal ASSERT; a failed encoding is recorded and gives
    // empty bytes.
    static std::vector<uint8_t> PngOf(const platform::DecodedImage& image) {
        auto png = platform::EncodePng(image);
        EXPECT_TRUE(png) << png.error();
        return png ? *png : std::vector<uint8_t>{};
    }

    // json is taken by value so that the coroutine's own frame holds the text while Check is
    // suspended.
    static engine::Routine Await(game::CRole2Handler* handler, std::string json, bool* done) {
        co_await handler->Check(std::move(json));
        *done = true;
    }

    // Starts Check on the handler itself, which outlives every scene.
    void StartCheck(std::string json, bool* done) {
        (void)roles->StartRoutine(Await(roles, std::move(json), done));
    }
    // Runs Check to its end; false when it did not end in time.
    bool RunCheck(std::string json) {
        bool done = false;
        StartCheck(std::move(json), &done);
        return harness->RunUntil([&] { return done; }, std::chrono::seconds(20));
    }
    bool RunCatalogue(const std::vector<RoleEntry>& entries) { return RunCheck(Catalogue(entries).dump()); }

    // A route serving a PNG; returns its bytes.
    std::string Serve(const std::string& path, const PixelArt& art) {
        // Encoded once, so the bytes served, the size given in the catalogue and the content later
        // compared with the cache are the same.
        std::string body = AsText(art.Png());
        HttpRoute route;
        route.body = body;
        route.contentType = "image/png";
        server.AddRoute(path, route);
        return body;
    }

    // Takes the name as cached, not as in the catalogue: "medal.png" is stored as "medal.morvik".
    std::filesystem::path Cache(const std::string& name) const { return data / "Roles" / name; }

    // Members are destroyed in reverse order, so the folders, server and panel declared ahead of
    // harness outlive the scene in it.
    TempDir data;
    TempDir resources;
    TestHttpServer server;
    PanelProbe panel;
    std::unique_ptr<Harness> harness;
    game::CRole2Handler* roles = nullptr;
};

} // namespace morvik::test
