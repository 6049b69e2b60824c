// Start-up from launch to the menu scene's first frame against a loopback content server, every
// catalogue answered: target under 500 ms.

#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/SceneManager.h"
#include "net/Envelope.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "startup/LoadingSettings.h"
#include "startup/StartupRecord.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace morvik;

// Sets only the body; the route's other fields keep their defaults.
test::HttpRoute Route(std::string body) {
    test::HttpRoute route;
    route.body = std::move(body);
    return route;
}

void StartupToMenu(benchmark::State& state) {
    test::TempDir dir;
    engine::DataFolder::SetRoot(dir.path());
    test::TestHttpServer server;
    auto key = net::Envelope::DeriveKey("vyrqetnuh");
    std::string record;
    // A separator goes before each field but the first, recognised by the record still being
    // empty. The first field must therefore not be empty, while the empty one near the end still
    // gets its separator and keeps its position.
    for (auto field : {"ws://127.0.0.1:1", "0.0.1", "0.1.0", "1", "null", "0", "0", "", "pw"})
        record += (record.empty() ? "" : std::string(startup::kRecordSeparator)) + field;
    server.AddRoute("/morvik/LoadingInfo/LoadingInfo0-15-0CafeBazaar.php",
                    Route(net::Envelope::EncryptString(record, key, net::Envelope::ZeroIv())));
    server.AddRoute("/morvik/SponserFiles/SponsersList.php",
                    Route(net::Envelope::EncryptString("", key, net::Envelope::ZeroIv())));
    // An empty JSON array answers each catalogue request without listing any entry to download.
    for (auto path : {"/morvik/Items/Items3.json", "/morvik/Events/Events.json",
                      "/morvik/Bundles/Bundles3.json", "/morvik/Roles/Roles3.json"})
        server.AddRoute(path, Route("[]"));
    auto& settings = startup::LoadingSettings::Current();
    // The address comes from the running server, so this has to follow its construction. The
    // settings are held by reference, so the change reaches the start-up code.
    settings.contentBase = settings.sponsorBase = server.BaseUrl();
    // A fixed answer keeps the result independent of the machine's real network state.
    engine::Application::SetReachabilityProbe(
        [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
    for (auto _ : state) {
        net::IpPort::ResetAll();
        // Built and torn down inside the timed loop, so the harness's own cost is part of each
        // result. The data folder and the server are shared by all iterations.
        test::Harness h;
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        // Steps until the scene with build index 1 is active, or gives up after 10 seconds and
        // returns false.
        bool reached = h.RunUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 1; },
                                  std::chrono::seconds(10));
        if (!reached)
            state.SkipWithError("the menu scene was not reached");
    }
    // The probe is set statically and would otherwise outlast this function.
    engine::Application::SetReachabilityProbe({});
}

} // namespace

BENCHMARK(StartupToMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
