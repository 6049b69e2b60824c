// The menu link's receive routine with 10,000 lines queued, one taken a frame: time per frame spent
// taking, decrypting, splitting and dispatching a line whose handler does nothing (the last rows of the
// table, so the lookup walks it whole). Target under 5 µs a frame on top of an empty frame.
#include "engine/DataFolder.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuManagers.h"
#include "menu/MenuSceneSeams.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "tests/net/MenuLinkPeer.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWebSocketServer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace morvik;

constexpr int kLines = 10'000;
constexpr const char* kPassword = "menu-dispatch-bench";

struct MenuScene {
    test::TempDir dir;
    std::unique_ptr<test::TestWebSocketServer> server;
    test::MenuLinkPeer* peer = nullptr;
    std::unique_ptr<test::Harness> h;
    net::CMenuSvLink* link = nullptr;

    bool Start() {
        engine::DataFolder::SetRoot(dir.path());
        auto created = test::TestWebSocketServer::Create();
        if (!created)
            return false;
        server = std::move(created).value();
        auto owned = std::make_unique<test::MenuLinkPeer>(*server, kPassword);
        peer = owned.get();
        server->SetHandler(std::move(owned));
        net::IpPort::MenuIP = server->Url();
        net::IpPort::fsokfgbr = kPassword;
        h = std::make_unique<test::Harness>(0.0);
        h->LoadScene(1, [this](engine::Scene& s) {
            auto& seams = menu::AddMenuManagers(s.CreateObject("Menu"));
            link = &s.CreateObject("CMenuSvLink").AddComponent<net::CMenuSvLink>();
            seams.Connect(*link);
        });
        return h->RunUntil([&] {
            auto* shell = menu::CMenuUIHandle::MenuUIHandle;
            return shell && shell->boots > 0;
        }) && test::TestWebSocketServer::WaitFor([&] { return peer->connection() != 0; });
    }
    bool Queue(int count) {
        for (int i = 0; i < count; ++i)
            peer->Send(i % 2 ? "GemUsed" : "AdService");
        return test::TestWebSocketServer::WaitFor(
            [&] { return link->w->queuedMessages() >= static_cast<size_t>(count); });
    }
    ~MenuScene() {
        h.reset();
        net::IpPort::ResetAll();
    }
};

void BM_MenuLinkFrameWithALine(benchmark::State& state) {
    MenuScene scene;
    if (!scene.Start() || !scene.Queue(kLines)) {
        state.SkipWithError("menu link did not start");
        return;
    }
    for (auto _ : state)
        scene.h->Step();
    state.counters["left"] = static_cast<double>(scene.link->w->queuedMessages());
}
BENCHMARK(BM_MenuLinkFrameWithALine)->Iterations(kLines)->Unit(benchmark::kMicrosecond);

// The same scene with nothing queued: what a frame costs without a line.
void BM_MenuLinkEmptyFrame(benchmark::State& state) {
    MenuScene scene;
    if (!scene.Start()) {
        state.SkipWithError("menu link did not start");
        return;
    }
    for (auto _ : state)
        scene.h->Step();
}
BENCHMARK(BM_MenuLinkEmptyFrame)->Iterations(kLines)->Unit(benchmark::kMicrosecond);

} // namespace
