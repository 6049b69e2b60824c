/*
 * Gives each test a scene with a live item handler, cut off from the real folders and network.
 * SetUp points the static data and resource roots at temporary folders and writes the sprites
 * before the scene is loaded, since the handler is created during that load. A test then usually
 * adds routes with Serve and calls RunCheck, which starts Check as a routine and runs the harness
 * until the routine reports its end. TearDown drops the scene first and then resets the static
 * state that would otherwise leak into the next test.
 */
#pragma once
// The common ground of the item catalogue tests: a handler in a headless scene, a temporary data folder
// and resources folder, a real HTTP server on loopback, and a download panel that records what it was
// told.

#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "startup/CAssetsHandler.h"
#include "startup/DownloadPanel.h"
#include "tests/startup/BuiltInArt.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace morvik::test {

// Both calls land in one list, so a test can check the order of shows and fills against each
// other.
class RecordingPanel : public startup::DownloadPanel {
public:
    struct Event {
        // Tells the two kinds of event apart; a show event carries a fill of 0 that means nothing,
        // which is why Fills leaves those out.
        bool isShow;
        bool shown;
        float fill;
    };
    void Show(bool shown) override {
        this->shown = shown;
        events.push_back({true, shown, 0});
    }
    void SetProgress(float fill) override {
        // Stores the visibility at this moment, so a fill sent while the panel was hidden can be
        // seen afterwards.
        events.push_back({false, shown, fill});
        // Runs inside the call, after the event is stored, so the callback already finds this fill
        // in events.
        if (onProgress)
            onProgress(fill);
    }
    std::vector<float> Fills() const {
        std::vector<float> fills;
        for (const Event& e : events)
            if (!e.isShow)
                fills.push_back(e.fill);
        return fills;
    }

    std::vector<Event> events;
    bool shown = false;
    std::function<void(float)> onProgress;
};

inline nlohmann::json ItemEntry(std::string fileName, std::string itemId, std::string type,
                                std::string fileSize, std::string url) {
    return {{"FileName", std::move(fileName)},
            {"ItemID", std::move(itemId)},
            {"Type", std::move(type)},
            {"FileSize", std::move(fileSize)},
            {"URL", std::move(url)}};
}

inline std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AssetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        startup::CAssetsHandler::Assets = nullptr;
        engine::DataFolder::SetRoot(data.path());
        std::filesystem::create_directories(resources.path());
        engine::Resources::SetRoot(resources.path());
        // The handler's own default sprites come from the shipped folder.
        for (const BuiltInPicture& picture : BuiltInArt::Pictures())
            if (picture.resource.rfind("Sprites/", 0) == 0)
                WriteResource(picture.resource, picture.image);
        harness = std::make_unique<Harness>();
        harness->LoadScene(0, [this](engine::Scene& scene) {
            assets = &scene.CreateObject("Assets").AddComponent<startup::CAssetsHandler>();
            runner = &scene.CreateObject("Runner").AddComponent<Runner>();
        });
    }
    void TearDown() override {
        // The scene goes while the roots and the current panel are still set; only then are the
        // statics cleared.
        harness.reset();
        startup::CAssetsHandler::Assets = nullptr;
        startup::DownloadPanel::SetCurrent(nullptr);
        // The root is static and the temporary folder goes away with the fixture, so the shipped
        // folder is put back.
        engine::Resources::SetRoot(MORVIK_RESOURCES_DIR);
    }

    // Adds nothing of its own; it is there to start routines from an object other than the
    // handler's.
    struct Runner : engine::Component {};

    // The text is taken by value so that the coroutine holds it across suspensions; the flag is
    // set only once Check has ended.
    static engine::Routine Await(startup::CAssetsHandler* handler, std::string json, bool* done) {
        co_await handler->Check(std::move(json));
        *done = true;
    }

    // Runs Check to its end; false when it did not end in time.
    bool RunCheck(std::string json) {
        bool done = false;
        (void)runner->StartRoutine(Await(assets, std::move(json), &done));
        return harness->RunUntil([&] { return done; }, std::chrono::seconds(20));
    }
    bool RunCatalogue(const nlohmann::json& catalogue) { return RunCheck(catalogue.dump()); }

    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void WriteResource(const std::string& name, const platform::DecodedImage& image) {
        auto png = platform::EncodePng(image);
        ASSERT_TRUE(png) << png.error();
        resources.Write(name, AsText(*png));
    }

    std::filesystem::path Cache(const std::string& name) const { return data / "Items" / name; }
    std::set<std::string> CacheFolder() const {
        std::set<std::string> names;
        std::error_code ec;
        // With the error code a missing folder gives an empty set instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(data / "Items", ec))
            names.insert(entry.path().filename().string());
        return names;
    }

    // A route serving the PNG of a sheet; returns its bytes.
    std::string Serve(const std::string& path, const PixelArt& art) {
        std::string body = AsText(art.Png());
        HttpRoute route;
        route.body = body;
        route.contentType = "image/png";
        server.AddRoute(path, route);
        return body;
    }

    static PixelArt Sheet(startup::ItemSheetKind kind, int width, int height = 40, int number = 1) {
        return BuiltInArt::ItemSheet(kind, width, height, number, Rgba{200, 90, 60});
    }

    TempDir data;
    TempDir resources;
    TestHttpServer server;
    std::unique_ptr<Harness> harness;
    // Both pointers are borrowed from the scene and are of no use once the harness is reset.
    startup::CAssetsHandler* assets = nullptr;
    Runner* runner = nullptr;
};

} // namespace morvik::test
