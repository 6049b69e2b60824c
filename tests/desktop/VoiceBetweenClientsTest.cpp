// Two clients in one match of the local game server. This process runs the program's match scene as
// the recorder (the fixture microphone, a clock moved by the test); the other client is the real program,
// headless, driven by a script: it waits for the recorder's voice bubble, plays it, dumps its object tree
// while the clip plays, waits for the recorder's chat line and answers with one of its own.
#include "devserver/DevServer.h"
#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "engine/FixtureCaptureBackend.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/CChatManager.h"
#include "game/ChatLineFormat.h"
#include "game/ChatWorker.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "platform/AudioCodec.h"
#include "scenes/SceneRegistry.h"
#include "tests/desktop/MenuScriptSteps.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <future>
#include <thread>

namespace {

using namespace morvik;
using nlohmann::json;

constexpr std::string_view kChatBox = "Canvas/Chat/ChatScreen/ChatBox";
constexpr std::string_view kRecorderLine = "hello from the recorder";
constexpr std::string_view kProgramLine = "hello from the program";

std::string Under(std::string_view parent, std::string_view path) {
    return std::string(parent) + "/" + std::string(path);
}

// The texts of the recorder's chat list.
std::vector<std::string> Shown(test::Harness& h) {
    std::vector<std::string> texts;
    for (const auto& row : h.Get(Under(kChatBox, "ChatScrollRect/Viewport/Content")).children())
        if (auto* text = row->GetComponent<engine::ui::Text>(); text && row->activeSelf())
            texts.push_back(text->text());
    return texts;
}

bool ShowsLineWith(test::Harness& h, std::string_view part) {
    const auto texts = Shown(h);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// The game link puts a blank before a "MSG" text.
std::string RecorderLineShown() {
    return game::BuildChatLine("NORMAL", " " + std::string(kRecorderLine), "recorder");
}

bool Ready(const std::future<test::Outcome>& run) {
    return run.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TEST(VoiceBetweenClients, ARecordingPlaysOnTheOtherClientWithItsLengthAndChatLinesGoBothWays) {
    net::IpPort::ResetAll();
    devserver::DevServerOptions options;
    options.match.seats = 2; // the match waits for both clients
    options.match.secondLength = std::chrono::milliseconds(500);
    options.seed = 3;
    auto started = devserver::DevServer::Start(options);
    ASSERT_TRUE(started) << started.error();
    auto server = std::move(started).value();
    auto recorder = server->Accounts().Create("recorder", "a fresh password");
    ASSERT_TRUE(recorder) << recorder.error();

    test::TempDir dir;
    const std::string bubble = Under(kChatBox, "ChatScrollRect/Viewport/Content/voice_" +
                                                   std::to_string(recorder->id) + "/butt_play");
    // Into the search, then the voice bubble and the chat lines.
    const json played = json::array({
        {{"click", "Canvas/Play/main/playObj/butt_play"}},
        {{"waitFor", bubble}, {"timeout", 40}},
        {{"click", bubble}},
        {{"wait", 1}},
        {{"dumpTree", "playing.json"}},
        {{"waitForText", RecorderLineShown()}, {"timeout", 40}},
        {{"type", Under(kChatBox, "Controls/ans")}, {"text", kProgramLine}},
        {{"click", Under(kChatBox, "Controls/butt_send")}},
        {{"wait", 3}},
        {{"quit", true}},
    });
    // A guest, through the play button and a mode.
    const json script = test::Concat({test::GuestToPlayScreen(0), played});
    const auto scriptFile = dir.Write("voice.json", script.dump());
    const std::string base = server->BaseUrl();
    auto program = std::async(std::launch::async, [&] {
        return test::RunMorvik(dir, {},
                               {"--headless", "--script", scriptFile.string(), "--data",
                                (dir / "data").string(), "--content-base", base, "--sponsor-base", base});
    });
    // The program's search makes the server's first match, "1"; this client joins it by that game id.
    for (int i = 0; i < 600 && server->Matches().MatchCount() == 0 && !Ready(program); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(server->Matches().MatchCount(), 1u) << test::ReadFile(dir / "err.txt");

    net::IpPort::ip = "127.0.0.1";
    net::IpPort::port = std::to_string(server->GamePort());
    net::IpPort::id = recorder->id;
    net::IpPort::gameID = "1";
    net::IpPort::fsokfgbr = options.socketPassword;
    {
        test::Harness h{0.0};
        const auto wav = platform::AudioCodec::EncodeWav(test::SinePcm(440, 1.0));
        engine::AudioSystem::Get().UseCapture(std::make_unique<engine::FixtureCaptureBackend>(
            dir.Write("tone.wav", std::string(wav.begin(), wav.end()))));
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(2);
        h.Step(2);
        auto* chat = game::CChatManager::ChatManager;
        ASSERT_NE(chat, nullptr);
        // The link connects after a little game time; then the server seats this client.
        const auto seated = [&] { return chat->isVoiceEnabled && server->Matches().Running("1"); };
        for (int i = 0; i < 60 && !seated(); ++i) {
            h.StepBy(0.25);
            h.RunUntil(seated, std::chrono::milliseconds(250));
        }
        ASSERT_TRUE(seated()) << "both clients seated, the voice settings came";

        chat->OnSendPointerDown();
        for (int i = 0; i < 55; ++i)
            h.StepBy(0.05);
        chat->OnSendPointerUp();
        h.Step();
        ASSERT_TRUE(h.RunUntil([&] { return !chat->isEncoding; }, std::chrono::seconds(20)));
        auto recorded =
            game::ChatWorker::DecodeNow(chat->currentVoiceString, game::CChatManager::kMaxVoiceBase64);
        ASSERT_TRUE(recorded) << recorded.error();
        EXPECT_NEAR(recorded->seconds(), 2.5, 0.1) << "held 2.75 s, recording from 0.25 s on";
        chat->SendVoiceMessage();
        ASSERT_TRUE(chat->isSendingVoice);
        ASSERT_TRUE(h.RunUntil([&] { return !chat->isSendingVoice; }, std::chrono::seconds(20)))
            << "the server acknowledged the voice message";

        test::TypeInto(h, Under(kChatBox, "Controls/ans"), kRecorderLine);
        test::Click(h, Under(kChatBox, "Controls/butt_send"));
        ASSERT_TRUE(h.RunUntil([&] { return ShowsLineWith(h, kRecorderLine); }, std::chrono::seconds(20)));
        EXPECT_EQ(Shown(h).back(), RecorderLineShown()) << "the program waits for this line as it shows here";

        EXPECT_TRUE(h.RunUntil([&] { return ShowsLineWith(h, kProgramLine) || Ready(program); },
                               std::chrono::seconds(60)));
        EXPECT_TRUE(ShowsLineWith(h, kProgramLine)) << "the program's chat line reached this client";
        ASSERT_TRUE(h.RunUntil([&] { return Ready(program); }, std::chrono::seconds(70)));
        const test::Outcome run = program.get();
        ASSERT_EQ(run.status, 0) << run.err;

        const json dump = json::parse(test::ReadFile(dir / "playing.json"), nullptr, false);
        ASSERT_FALSE(dump.is_discarded());
        const json* voice = nullptr;
        for (const json& entry : dump.at("objects"))
            if (entry.at("path") == Under(kChatBox, "ChatScrollRect"))
                voice = &entry;
        ASSERT_TRUE(voice && voice->contains("audio")) << "the program's voice player";
        EXPECT_EQ(voice->at("audio").at("playing"), true);
        ASSERT_TRUE(voice->at("audio").at("clipSeconds").is_number()) << voice->dump();
        EXPECT_NEAR(voice->at("audio").at("clipSeconds").get<double>(), recorded->seconds(), 0.1)
            << "the other client decoded the recording's length";
    }
    EXPECT_EQ(server->Matches().MatchCount(), 1u) << "one match for both";
    server.reset();
    net::IpPort::ResetAll();
}

} // namespace
