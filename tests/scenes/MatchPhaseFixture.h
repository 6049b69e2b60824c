#pragma once
// The match scene as the program registers it, joined to a scripted game server on loopback, on a clock
// that moves only when the test moves it: the lines a test sends reach the real dispatch and managers,
// and every time the test reads is exact.

#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/CGameManager.h"
#include "game/CSpawn.h"
#include "game/CUIHandler.h"
#include "game/GameDispatch.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "tests/net/GamePeer.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace morvik::test {

struct MatchPhaseFixture : ::testing::Test {
    std::unique_ptr<TestWebSocketServer> server = std::move(TestWebSocketServer::Create()).value();
    GamePeer* peer = nullptr;
    ConnectionId connection = 0;
    Harness h{0.0};

    void SetUp() override {
        net::IpPort::ResetAll();
        net::IpPort::ip = "127.0.0.1";
        net::IpPort::port = std::to_string(server->Port());
        net::IpPort::id = 42;
        net::IpPort::gameID = "g7";
        net::IpPort::fsokfgbr = "pw";
        auto handler = std::make_unique<GamePeer>(*server, "pw");
        peer = handler.get();
        peer->SendOnOpen({"Connected2Game"});
        peer->AnswerTo("Ping", {"Pong"});
        server->SetHandler(std::move(handler));
        scenes::RegisterScenes();
    }
    void TearDown() override { net::IpPort::ResetAll(); }

    // Loads the match (again) and waits until its link has joined on a new connection.
    // `beforeConnecting` runs in the loaded scene before its link connects.
    void Join(const std::function<void()>& beforeConnecting = {}) {
        const size_t before = server->Connections().size();
        engine::SceneManager::LoadScene(2);
        h.Step(2);
        if (beforeConnecting)
            beforeConnecting();
        h.StepBy(4);
        ASSERT_TRUE(h.RunUntil([&] {
            auto all = server->Connections();
            return all.size() > before && !peer->Lines(all.back()).empty();
        }));
        connection = server->Connections().back();
    }
    static uint64_t Handled() {
        uint64_t sum = 0;
        if (auto* d = game::GameDispatch::instance)
            for (size_t i = 0; i < game::kGameReceivedCount; ++i)
                sum += d->HandledCount(static_cast<game::GameReceived>(i));
        return sum;
    }
    // Sends the lines and runs frames (taking no time) until the dispatch has taken them all.
    void Send(const std::vector<std::string>& lines) {
        const uint64_t before = Handled();
        for (const auto& line : lines)
            peer->Send(connection, line);
        ASSERT_TRUE(h.RunUntil([&] { return Handled() >= before + lines.size(); }));
        h.Step();
    }
    // Moves game time on a frame per step.
    void Wait(double seconds, double step = 0.25) {
        for (double done = 0; done + 1e-9 < seconds; done += step)
            h.StepBy(std::min(step, seconds - done));
    }

    std::string TextAt(std::string_view path) { return h.Get(path).GetComponent<engine::ui::Text>()->text(); }
    bool Shown(std::string_view path) { return h.Get(path).activeInHierarchy(); }
    std::string Title() { return TextAt("Canvas/MatchTopBar/Bar/thePhase"); }
    std::string Time() { return TextAt("Canvas/MatchTopBar/Bar/theTime"); }
    std::string ChatTime() { return TextAt("Canvas/MatchTopBar/ChatBar/theTime_chat"); }

    game::CGameManager& GM() { return *game::CGameManager::GameManager; }
    game::CUIHandler& UI() { return *game::CUIHandler::UIHandler; }
    game::CSpawn& Spawn() { return *game::CSpawn::CSPAWN; }
    // The village transition started since `before` transitions had started; empty when none.
    std::string TransitionSince(int32_t before) {
        return Spawn().TransitionsStarted() > before ? Spawn().LastTransition() : std::string();
    }
};

} // namespace morvik::test
