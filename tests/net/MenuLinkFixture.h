#pragma once
// A menu link in a menu scene, connected to a real loopback server whose peer decrypts what the link
// sends. Frames do not move the manual clock here: only StepBy does, so the keep-alive's 5 s are exact
// while the test still waits in real time for the socket.

#include "engine/DataFolder.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "tests/net/MenuLinkPeer.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWebSocketServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvik::test {

inline constexpr const char* kLinkPassword = "menu-link-test";

struct MenuLinkFixture;

// The scene's seams as the link's tests see them: counts what the link asked and answers from the
// fixture.
class RecordingMenuSeams final : public net::MenuLinkSeams {
public:
    MenuLinkFixture* fixture = nullptr;

    void StartDownloads() override;
    void Boot() override;
    void HideConnecting() override;
    void ShowLostConnection() override;
    bool IsLoadingGameScene() const override;
    bool IsRegistrationInProgress() const override;
    void Dispatch(net::CMenuSvLink& link, const net::MessageLine& line) override;
};

struct MenuLinkFixture : ::testing::Test {
    TempDir dir;
    std::unique_ptr<TestWebSocketServer> server;
    MenuLinkPeer* peer = nullptr;
    std::unique_ptr<Harness> h;
    net::CMenuSvLink* link = nullptr;

    // What the link asked of the shell.
    int downloadsStarted = 0;
    int boots = 0;
    int lostPanels = 0;
    int connectingHidden = 0;
    bool loadingGameScene = false;
    bool registering = false;
    struct Dispatched {
        std::vector<std::string> items;
        uint64_t frame;
    };
    std::vector<Dispatched> dispatched;
    // What the dispatch table does with a line, for tests that need a failing handler.
    std::function<void(const net::MessageLine&)> handler;

    void SetUp() override {
        engine::DataFolder::SetRoot(dir.path());
        net::IpPort::ResetAll();
        auto created = TestWebSocketServer::Create();
        ASSERT_TRUE(created);
        server = std::move(created).value();
        auto owned = std::make_unique<MenuLinkPeer>(*server, kLinkPassword);
        peer = owned.get();
        server->SetHandler(std::move(owned));
        net::IpPort::MenuIP = server->Url();
        net::IpPort::fsokfgbr = kLinkPassword;
    }

    void TearDown() override {
        h.reset();
        net::IpPort::ResetAll();
    }

    // The link of a menu scene, with the recording seams beside it.
    net::CMenuSvLink& AddLink(engine::Scene& s) {
        auto& object = s.CreateObject("CMenuSvLink");
        auto& seams = object.AddComponent<RecordingMenuSeams>();
        seams.fixture = this;
        auto& added = object.AddComponent<net::CMenuSvLink>();
        added.seams = engine::Handle<net::MenuLinkSeams>(seams);
        return added;
    }

    // A fresh menu scene whose link runs until the shell's login step has been called.
    void StartLink() {
        auto previous = peer->connection();
        h.reset();
        link = nullptr;
        downloadsStarted = boots = lostPanels = connectingHidden = 0;
        dispatched.clear();
        h = std::make_unique<Harness>(0.0);
        h->LoadScene(1, [this](engine::Scene& s) { link = &AddLink(s); });
        ASSERT_TRUE(h->RunUntil([&] { return boots == 1; }));
        // The client may see the socket open before the server has recorded the new connection.
        if (link->isConnected && link->w && link->w->isConnected()) {
            ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return peer->connection() != previous; }));
        }
    }

    // Lines the server sent have arrived in the link's queue (no frame stepped).
    void WaitQueued(size_t count) {
        ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return link->w->queuedMessages() >= count; }));
    }
    void WaitSent(std::string_view line, size_t count) {
        ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return peer->Count(line) >= count; }))
            << line << " x" << count << ", got " << peer->Count(line);
    }
    // The link sends a marker and the server has it: every line sent before it has arrived too, so a
    // count taken now is final.
    void Sync() {
        size_t before = peer->Count("RefreshVars");
        link->RefreshVars();
        WaitSent("RefreshVars", before + 1);
    }
    // The server's answer to a login, handled on the next frame.
    void ServerLogsIn(std::string_view result = "1") {
        peer->Send(std::string("Logination^*n#Vzd!5^") + std::string(result) + "^*n#Vzd!5^ali");
        WaitQueued(1);
        h->Step();
    }
};

inline void RecordingMenuSeams::StartDownloads() {
    ++fixture->downloadsStarted;
}
inline void RecordingMenuSeams::Boot() {
    ++fixture->boots;
}
inline void RecordingMenuSeams::HideConnecting() {
    ++fixture->connectingHidden;
}
inline void RecordingMenuSeams::ShowLostConnection() {
    ++fixture->lostPanels;
}
inline bool RecordingMenuSeams::IsLoadingGameScene() const {
    return fixture->loadingGameScene;
}
inline bool RecordingMenuSeams::IsRegistrationInProgress() const {
    return fixture->registering;
}
inline void RecordingMenuSeams::Dispatch(net::CMenuSvLink&, const net::MessageLine& line) {
    fixture->dispatched.push_back({line.items(), engine::Time::frameCount()});
    if (fixture->handler)
        fixture->handler(line);
}

} // namespace morvik::test
