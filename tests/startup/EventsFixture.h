/*
 * Gives each event test a fresh scene holding a CEventHandler and a separate component that runs
 * routines, plus builders for the catalogue JSON and media. A test describes its assets, passes
 * the text to RunCheck(), which steps the harness until the handler's Check has finished, and then
 * inspects the handler. The handler pointer, the ports and the folder roots are static state, so
 * they are set before the scene is built and most are reset after it is gone.
 */
#pragma once
// The common ground of the event catalogue tests: a handler in a headless scene, temporary data and
// resources folders, a real HTTP server on loopback, and small pictures and sounds to serve.

#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "net/IpPort.h"
#include "platform/AudioCodec.h"
#include "startup/CEventHandler.h"
#include "startup/Event.h"
#include "tests/startup/AssetsFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/PixelArt.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace morvik::test {

// All four values are JSON strings, so callers turn sizes and ids into text first.
inline nlohmann::json EventAttr(std::string fileName, std::string fileSize, std::string eventId,
                                std::string url) {
    return {{"FileName", std::move(fileName)},
            {"FileSize", std::move(fileSize)},
            {"EventID", std::move(eventId)},
            {"URL", std::move(url)}};
}

// A picture `width` wide, so tests can tell one sprite from another.
inline std::string PictureOfWidth(int width) {
    PixelArt art(width, 8);
    art.FillRect(0, 0, width, 8, Rgba{30, 120, 200});
    return AsText(art.Png());
}

// A mono tone of `seconds`, as MP3.
inline std::string ToneMp3(double seconds, double pitch = 440) {
    platform::PcmAudio pcm;
    pcm.sampleRate = 44100;
    pcm.channels = 1;
    // The cast drops any part frame: 0.5 s at 44100 Hz gives 22050 samples.
    const int frames = static_cast<int>(seconds * pcm.sampleRate);
    for (int i = 0; i < frames; ++i)
        pcm.samples.push_back(
            static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * pitch * i / pcm.sampleRate)));
    // A failed encoding yields an empty string instead of failing the test here.
    auto mp3 = platform::AudioCodec::EncodeMp3(pcm);
    return mp3 ? AsText(*mp3) : std::string();
}

class EventsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        startup::CEventHandler::Events = nullptr;
        net::IpPort::ResetAll();
        engine::DataFolder::SetRoot(data.path());
        std::filesystem::create_directories(resources.path());
        engine::Resources::SetRoot(resources.path());
        harness = std::make_unique<Harness>();
        harness->LoadScene(0, [this](engine::Scene& scene) {
            events = &scene.CreateObject("Events").AddComponent<startup::CEventHandler>();
            runner = &scene.CreateObject("Runner").AddComponent<Runner>();
        });
        // Emptied after the scene is loaded, so the test starts without entries whatever loading
        // put there.
        events->stuffInRes.clear();
    }
    void TearDown() override {
        // The scene goes first, while the pointer and the folder roots it ran with are still in
        // place.
        harness.reset();
        startup::CEventHandler::Events = nullptr;
        net::IpPort::ResetAll();
        engine::Resources::SetRoot(MORVIK_RESOURCES_DIR);
    }

    struct Runner : engine::Component {};

    // Static, with the text taken by value: a coroutine keeps its parameters in its own frame, so
    // the JSON lives until Check ends.
    static engine::Routine Await(startup::CEventHandler* handler, std::string json, bool* done) {
        co_await handler->Check(std::move(json));
        *done = true;
    }
    // True means only that Check finished within 20 seconds, not that it accepted the catalogue.
    bool RunCheck(std::string json) {
        bool done = false;
        (void)runner->StartRoutine(Await(events, std::move(json), &done));
        return harness->RunUntil([&] { return done; }, std::chrono::seconds(20));
    }

    // Serves the bytes at "/<name>" and describes them as an asset of the event.
    nlohmann::json Asset(const std::string& name, const std::string& bytes, int eventId) {
        // The declared size is taken from the served bytes, so the two agree; a test of a mismatch
        // has to change the returned entry.
        HttpRoute route;
        route.body = bytes;
        server.AddRoute("/" + name, route);
        return EventAttr(name, std::to_string(bytes.size()), std::to_string(eventId),
                         server.BaseUrl() + "/" + name);
    }

    // An event with a placeholder in each asset field, for a test to overwrite the ones it needs.
    static nlohmann::json NoAssets() {
        nlohmann::json event = nlohmann::json::object();
        for (const char* field : startup::Event::kAssetFields)
            event[field] = EventAttr("null", "0", "0", "");
        return event;
    }

    TempDir data;
    TempDir resources;
    TestHttpServer server;
    std::unique_ptr<Harness> harness;
    startup::CEventHandler* events = nullptr;
    Runner* runner = nullptr;
};

} // namespace morvik::test
