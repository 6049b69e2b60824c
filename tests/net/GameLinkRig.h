#pragma once
// GameLinkRig: a game link in a match scene of its own, against a GamePeer on loopback, on a clock that
// moves only when the test moves it. Frames in between take no game time, so the real sockets settle
// without the link's timers moving, and every time the tests read is exact.

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "net/CSvLink.h"
#include "net/GameLinkSeams.h"
#include "net/IpPort.h"
#include "tests/net/GamePeer.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvik::test {

// Writes down every call the link makes on the match scene. Going back to the menu loads scene 1.
class RecordingSeams final : public net::GameLinkSeams {
public:
    explicit RecordingSeams(std::vector<std::string>& calls) : m_calls(calls) {}

    // What the dispatch table is handed.
    std::function<void(const net::MessageLine&)> onDispatch;
    void Dispatch(net::CSvLink&, const net::MessageLine& line) override {
        if (onDispatch)
            onDispatch(line);
    }

    bool IsLostConnectionShown() const override { return m_lostShown; }
    void ShowLostConnection() override {
        m_lostShown = true;
        m_calls.push_back("ShowLostConnection");
    }
    void ShowStartWithBots() override { m_calls.push_back("ShowStartWithBots"); }
    void HideStartWithBots() override { m_calls.push_back("HideStartWithBots"); }
    void CloudHanlde(bool show) override {
        m_calls.push_back(std::string("CloudHanlde(") + (show ? "1)" : "0)"));
    }
    void BackToMenu() override {
        m_calls.push_back("BackToMenu");
        engine::SceneManager::LoadScene(1);
    }
    void SetMyUserID(std::string_view id) override {
        m_calls.push_back("SetMyUserID(" + std::string(id) + ")");
    }
    void OnOffChecks(const std::vector<int32_t>& id, const std::vector<int32_t>& isOn) override {
        std::string call = "OnOffChecks(";
        for (size_t i = 0; i < id.size(); ++i)
            call += (i ? "," : "") + std::to_string(id[i]) + ":" + std::to_string(isOn.at(i));
        m_calls.push_back(call + ")");
    }
    void ResetNightTarget() override { m_calls.push_back("ResetNightTarget"); }
    void TwoTargetNight() override { m_calls.push_back("TwoTargetNight"); }
    void WhatIsDeadMayNeverDie() override { m_calls.push_back("WhatIsDeadMayNeverDie"); }
    // Every session begins with it; left out of the calls so they show what the lines did.
    void SendUnsentTexts() override {}
    void SetSusID(int32_t id) override { m_calls.push_back("SetSusID(" + std::to_string(id) + ")"); }
    void HandlePhase(int32_t phase, bool mode) override {
        m_calls.push_back("HandlePhase(" + std::to_string(phase) + "," + (mode ? "1)" : "0)"));
    }
    void InitialzieAdService() override { m_calls.push_back("InitialzieAdService"); }
    void HideJudgementBoards() override { m_calls.push_back("HideJudgementBoards"); }
    void BlackOut(std::string_view mode) override {
        m_calls.push_back("BlackOut(" + std::string(mode) + ")");
    }

private:
    std::vector<std::string>& m_calls;
    bool m_lostShown = false;
};

class GameLinkRig {
public:
    static constexpr double kStep = 0.25; // exact in binary, so sums of steps hit the link's timers exactly
    static constexpr int kMatchScene = 2;
    static constexpr int kMenuScene = 1;

    GameLinkRig() {
        net::IpPort::ResetAll();
        net::IpPort::ip = "127.0.0.1";
        net::IpPort::port = std::to_string(server->Port());
        net::IpPort::id = 42;
        net::IpPort::gameID = "g7";
        net::IpPort::fsokfgbr = "pw";
        auto handler = std::make_unique<GamePeer>(*server, "pw");
        peer = handler.get();
        server->SetHandler(std::move(handler));
        engine::Log::SetEnabled(true);
        engine::Log::SetLevel(engine::LogLevel::Debug);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            log.emplace_back(text);
            // The socket writes every line it sends as a warning.
            if (level == engine::LogLevel::Warning)
                sent.emplace_back(text);
        });
        engine::SceneManager::Register(kMenuScene, "Menu", [](engine::Scene&) {});
    }
    GameLinkRig(const GameLinkRig&) = delete;
    GameLinkRig& operator=(const GameLinkRig&) = delete;
    ~GameLinkRig() {
        engine::Log::SetSink({});
        engine::Log::SetEnabled(false);
        net::IpPort::ResetAll();
    }

    // Loads the match scene with `links` links (each with its own seams); the first link's Start has run
    // when this returns.
    void Start(int links = 1) {
        h.LoadScene(kMatchScene, [this, links](engine::Scene& scene) {
            for (int i = 0; i < links; ++i) {
                auto& object = scene.CreateObject("Link" + std::to_string(i));
                auto& seams = object.AddComponent<RecordingSeams>(calls);
                auto& link = object.AddComponent<net::CSvLink>();
                link.seams = engine::Handle<net::GameLinkSeams>(seams);
                seams.onDispatch = [this](const net::MessageLine& line) {
                    dispatched.push_back(line.command());
                    dispatchFrames.push_back(engine::Time::frameCount());
                    if (onDispatch)
                        onDispatch(line);
                };
                if (i == 0)
                    m_link = engine::Handle<net::CSvLink>(link);
            }
        });
        h.Step();
        startTime = h.clock().Now();
    }

    net::CSvLink& Link() {
        auto* link = m_link.Get();
        if (!link)
            throw std::runtime_error("GameLinkRig: the link is gone");
        return *link;
    }
    bool LinkAlive() const { return m_link.Get() != nullptr; }
    double Elapsed() { return h.clock().Now() - startTime; }
    int SceneIndex() { return h.scene().buildIndex(); }

    // Frames without game time until the condition holds (bounded in frames and wall time).
    bool Pump(const std::function<bool()>& condition) {
        return h.RunUntil([&] {
            NoteConnections();
            return condition();
        });
    }
    // Lets the current attempt's socket finish what it is doing, then lets the link react to it.
    void Settle() {
        EXPECT_TRUE(Pump([this] {
            auto* link = m_link.Get();
            return !link || !link->w || link->w->error() || link->w->isConnected();
        }));
        h.Step(2);
        NoteConnections();
    }
    // Moves game time on in exact steps, settling the sockets at each instant.
    void Advance(double seconds) {
        for (double done = 0; done < seconds; done += kStep) {
            h.StepBy(kStep);
            Settle();
        }
    }

    // Moves game time on to `seconds` from now: the loss is declared exactly at its end and not a step
    // before, once, with the cloud, and the socket closes.
    void ExpectLossDeclaredAfter(double seconds) {
        Advance(seconds - kStep);
        EXPECT_EQ(Count(calls, "ShowLostConnection"), 0u);
        Advance(kStep);
        EXPECT_EQ(Count(calls, "ShowLostConnection"), 1u);
        EXPECT_EQ(Count(calls, "CloudHanlde(1)"), 1u);
        EXPECT_TRUE(Pump([this] { return server->OpenConnections().empty(); })) << "the socket closes";
    }

    size_t Count(const std::vector<std::string>& lines, std::string_view line) const {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    size_t LogLinesStartingWith(std::string_view start) const {
        return static_cast<size_t>(std::count_if(log.begin(), log.end(),
                                                 [&](const std::string& l) { return l.starts_with(start); }));
    }

    // Declared first, destroyed last: the engine and the link's socket go before the server.
    std::unique_ptr<TestWebSocketServer> server = std::move(TestWebSocketServer::Create()).value();
    GamePeer* peer = nullptr;
    Harness h{0.0};

    std::vector<std::string> calls;       // what the link asked of the scene
    std::vector<std::string> dispatched;  // commands handed to the dispatch
    std::vector<uint64_t> dispatchFrames; // the frame of each
    std::function<void(const net::MessageLine&)> onDispatch;
    std::vector<std::string> sent;       // lines the link's socket sent, as logged
    std::vector<std::string> log;        // every log line
    std::vector<double> connectionTimes; // game time, since Start, of each connection the server saw
    double startTime = 0;

private:
    void NoteConnections() {
        while (connectionTimes.size() < server->Connections().size())
            connectionTimes.push_back(Elapsed());
    }

    engine::Handle<net::CSvLink> m_link;
};

} // namespace morvik::test
