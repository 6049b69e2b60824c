#pragma once
// The match scene as the program builds it (its chat from the layout file), its link joined to a game
// peer on loopback, on a clock that moves only when the test moves it, with a fixture microphone that
// records a 440 Hz tone.

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/FixtureCaptureBackend.h"
#include "engine/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/CChatManager.h"
#include "game/C_VoiceMessage.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "net/MessageLine.h"
#include "platform/AudioCodec.h"
#include "scenes/SceneRegistry.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/net/GamePeer.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace morvik::test {

inline constexpr std::string_view kChatList =
    "Canvas/Chat/ChatScreen/ChatBox/ChatScrollRect/Viewport/Content";
inline constexpr std::string_view kChatControls = "Canvas/Chat/ChatScreen/ChatBox/Controls";

// Whether the trigger was set on the animator at some point.
inline bool Triggered(engine::Animator* animator, std::string_view trigger) {
    if (!animator)
        return false;
    const auto& record = animator->record();
    return std::any_of(record.begin(), record.end(),
                       [&](const auto& entry) { return entry.parameter == trigger && entry.value == "set"; });
}

struct ChatMatchFixture : ::testing::Test {
    void SetUp() override {
        net::IpPort::ResetAll();
        net::IpPort::ip = "127.0.0.1";
        net::IpPort::port = std::to_string(server->Port());
        net::IpPort::id = 42;
        net::IpPort::gameID = "g7";
        net::IpPort::fsokfgbr = "pw";
        auto handler = std::make_unique<GamePeer>(*server, "pw");
        peer = handler.get();
        server->SetHandler(std::move(handler));
        const auto wav = platform::AudioCodec::EncodeWav(SinePcm(440, 1.0));
        microphoneFile = dir.Write("tone.wav", std::string(wav.begin(), wav.end()));
        engine::AudioSystem::Get().UseCapture(
            std::make_unique<engine::FixtureCaptureBackend>(microphoneFile));
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(2);
        h.Step(2);
        ASSERT_NE(net::CSvLink::SvLink, nullptr);
        ASSERT_NE(game::CChatManager::ChatManager, nullptr);
        for (int i = 0; i < 17 && peer->Lines(1).empty(); ++i) {
            h.StepBy(0.25);
            h.RunUntil([&] { return !peer->Lines(1).empty(); }, std::chrono::milliseconds(200));
        }
        ASSERT_FALSE(peer->Lines(1).empty()) << "Connect2Game";
        // Each test moves time itself; the keep-alive would only add lines.
        auto& music = h.scene().CreateObject("Music").AddComponent<engine::AudioSource>();
        music.SetPlayOnAwake(false);
        Chat().musicPlayer = engine::Handle<engine::AudioSource>(music);
    }
    void TearDown() override { net::IpPort::ResetAll(); }

    game::CChatManager& Chat() { return *game::CChatManager::ChatManager; }

    // Sends the lines and steps frames until the link has taken them all.
    void Deliver(const std::vector<std::string>& lines) {
        auto& link = *net::CSvLink::SvLink;
        for (const auto& line : lines)
            peer->Send(1, line);
        ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return link.w->queuedMessages() >= lines.size(); }));
        for (size_t i = 0; i < lines.size() + 5 && link.w->queuedMessages() > 0; ++i)
            h.Step();
        h.Step();
    }
    static std::string Line(const std::vector<std::string>& items) {
        std::vector<std::string> fields(items.begin() + 1, items.end());
        return net::Join(items.front(), fields);
    }
    // The lines the peer received with this command, waiting a little for `atLeast` of them.
    std::vector<std::string> Sent(std::string_view command, size_t atLeast = 0) {
        std::vector<std::string> found;
        h.RunUntil(
            [&] {
                found.clear();
                for (const auto& line : peer->Lines(1))
                    if (net::CommandOf(line) == command)
                        found.push_back(line);
                return found.size() >= atLeast;
            },
            std::chrono::seconds(atLeast ? 10 : 0));
        return found;
    }
    // The texts the list shows, rows in order (templates left out).
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto& row : h.Get(kChatList).children()) {
            if (!row->activeSelf())
                continue;
            if (auto* text = row->GetComponent<engine::ui::Text>())
                texts.push_back(text->text());
            else
                texts.push_back("[voice]");
        }
        return texts;
    }
    std::vector<game::C_VoiceMessage*> Bubbles() {
        std::vector<game::C_VoiceMessage*> bubbles;
        for (auto& handle : Chat().voiceMessages)
            bubbles.push_back(handle.Get());
        return bubbles;
    }
    // Press, hold for `seconds` of game time, release (the press alone when `release` is false).
    void Hold(double seconds, bool release = true) {
        Chat().OnSendPointerDown();
        StepFor(seconds);
        if (release)
            Chat().OnSendPointerUp();
        h.Step();
    }
    // Game time in steps of 0.05 s, so routines and the microphone see it as frames would.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            h.StepBy(0.05);
    }
    bool WaitForEncoding() {
        return h.RunUntil([&] { return !Chat().isEncoding; }, std::chrono::seconds(20));
    }

    std::unique_ptr<TestWebSocketServer> server = std::move(TestWebSocketServer::Create()).value();
    GamePeer* peer = nullptr;
    TempDir dir;
    std::filesystem::path microphoneFile;
    Harness h{0.0};
};

} // namespace morvik::test
