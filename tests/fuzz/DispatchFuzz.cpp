// The libFuzzer target of both links' receive tables: arbitrary lines go to the menu link's dispatch and
// through the game link's own handling (its inline commands, the replay gate, then its dispatch), in a
// headless scene with every manager those tables call. A handler that meets a bad line throws a
// std::exception, which the real receive loops catch and report; so does this harness, per line.
// Anything else (a crash, a sanitizer report, another exception, a hang) is a finding.
//
// Nothing here touches the network: the menu link is given an address its socket refuses, so it never
// has one, and the game link is on the practice port, where it opens none. The handlers may write a new
// game server address into IpPort; it is put back before every frame, so no routine ever connects.
//
// The input: byte 0 picks the target (bits 0-1: menu, game, or both), whether the rest is one line or
// one line per '\n' (bit 2), whether a frame runs after each line (bit 3, at most kMaxFramesPerInput),
// and how much game time each frame moves the clock (bits 4-7, in steps of kSecondsPerStep).
//
// Run it (scripts/test does, for a minute) on a copy of the seeds, since libFuzzer writes what it
// learns into the first folder it is given:
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMORVIK_FUZZ=ON -DMORVIK_TESTS=OFF \
//       -DMORVIK_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-fuzz --target fuzz_dispatch
//   cp -r tests/fuzz/dispatch-corpus /tmp/work && build-fuzz/tests/fuzz/fuzz_dispatch -max_len=4096 \
//       -dict=tests/fuzz/dispatch.dict /tmp/work
// A finding is written as crash-<hash> (or timeout-, oom-); `fuzz_dispatch crash-<hash>` replays it.

#include "engine/Application.h"
#include "engine/Credentials.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/CRole2Handler.h"
#include "game/GameDispatch.h"
#include "game/MatchManagers.h"
#include "menu/MenuDispatch.h"
#include "menu/MenuManagers.h"
#include "menu/MenuSceneSeams.h"
#include "net/CMenuSvLink.h"
#include "net/CSvLink.h"
#include "net/ClientErrorReport.h"
#include "net/GameLinkSeams.h"
#include "net/IpPort.h"
#include "net/MessageLine.h"
#include "net/PracticeGamePort.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace morvik::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int kSceneIndex = 1;
// The socket refuses every scheme but ws and wss, so the menu link is left without one.
constexpr std::string_view kOfflineMenuAddress = "offline://menu";
constexpr int kMaxFramesPerInput = 8;
constexpr double kSecondsPerStep = 0.5;
// Frames to let the catalogue's loading routine end (its pictures are all "none", so it reads no file).
constexpr int kCatalogueFrames = 100;

constexpr std::string_view kCatalogue = R"([
  {"FileName":"null","FileSize":"0","MedalFileName":"null","MedalFileSize":"0","ID":"1","Team":0,
   "Name":"شهروند","Desc":"d","URL":"","MedalURL":"","isShown":"1","Cat":"c","SubCat":"s","Unique":"u",
   "SheriffDetection":"x","InvestigatorDetection":"x","AttackPower":"0","DefencePower":"0"},
  {"FileName":"null","FileSize":"0","MedalFileName":"null","MedalFileSize":"0","ID":"2","Team":1,
   "Name":"مافیا","Desc":"d","URL":"","MedalURL":"","isShown":"1","Cat":"c","SubCat":"s","Unique":"u",
   "SheriffDetection":"x","InvestigatorDetection":"x","AttackPower":"1","DefencePower":"0"},
  {"FileName":"null","FileSize":"0","MedalFileName":"null","MedalFileSize":"0","ID":"3","Team":2,
   "Name":"مستقل","Desc":"d","URL":"","MedalURL":"","isShown":"1","Cat":"c","SubCat":"s","Unique":"u",
   "SheriffDetection":"x","InvestigatorDetection":"x","AttackPower":"1","DefencePower":"1"},
  {"FileName":"null","FileSize":"0","MedalFileName":"null","MedalFileSize":"0","ID":"4","Team":0,
   "Name":"دکتر","Desc":"d","URL":"","MedalURL":"","isShown":"1","Cat":"c","SubCat":"s","Unique":"u",
   "SheriffDetection":"x","InvestigatorDetection":"x","AttackPower":"0","DefencePower":"1"}
])";

// What the game link asks of the match scene: its lines go to the real dispatch table, the rest is
// answered by doing nothing (the managers are the ones under test, and the real seams would only
// forward to them or to widgets this scene does not have).
class QuietSeams final : public net::GameLinkSeams {
public:
    engine::Handle<game::GameDispatch> dispatch;

    void Dispatch(net::CSvLink& link, const net::MessageLine& line) override {
        if (auto* d = dispatch.Get())
            d->Dispatch(link, line);
    }
    bool IsLostConnectionShown() const override { return m_lostShown; }
    void ShowLostConnection() override { m_lostShown = true; }
    void ShowStartWithBots() override {}
    void HideStartWithBots() override {}
    void CloudHanlde(bool) override {}
    void BackToMenu() override {}
    void SetMyUserID(std::string_view) override {}
    void OnOffChecks(const std::vector<int32_t>&, const std::vector<int32_t>&) override {}
    void ResetNightTarget() override {}
    void TwoTargetNight() override {}
    void WhatIsDeadMayNeverDie() override {}
    void SendUnsentTexts() override {}
    void SetSusID(int32_t) override {}
    void HandlePhase(int32_t, bool) override {}
    void InitialzieAdService() override {}
    void HideJudgementBoards() override {}
    void BlackOut(std::string_view) override {}

private:
    bool m_lostShown = false;
};

enum class Target { Menu, Game, Both };

// The data folder of the run (settings, the credential file, the catalogue's cache folder), removed
// once the engine holding files in it is gone.
struct TempDataFolder {
    TempDataFolder() {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec)
            base = "/tmp";
        std::string pattern = (base / "morvik-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    ~TempDataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void PinOffline() {
    net::IpPort::MenuIP = std::string(kOfflineMenuAddress);
    net::IpPort::port = std::string(net::PracticeGamePort);
}

class Rig {
public:
    Rig() : m_engine(&m_clock) {
        engine::Log::SetEnabled(false);
        engine::DataFolder::SetRoot(m_data.path);
        // The file backend: no desktop session is asked, and it stays inside the temporary folder.
        engine::Credentials::Reset(platform::CredentialStore::Backend::File);
        engine::SceneManager::Register(kSceneIndex, "Fuzz", [this](engine::Scene& scene) { Build(scene); });
        ResetGlobals();
        auto& roles = m_engine.activeScene().CreateObject("Roles");
        engine::GameObject::DontDestroyOnLoad(&roles);
        auto& catalogue = roles.AddComponent<game::CRole2Handler>();
        m_engine.Frame();
        LoadCatalogue(catalogue);
        Reload();
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    void Run(const uint8_t* data, size_t size) {
        const uint8_t mode = data[0];
        const auto target = static_cast<Target>(std::min(mode & 3, 2));
        const bool split = (mode & 4) != 0;
        const bool stepLines = (mode & 8) != 0;
        const double seconds = (mode >> 4) * kSecondsPerStep;
        std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

        int frames = 0;
        for (;;) {
            size_t end = split ? rest.find('\n') : std::string_view::npos;
            Deliver(target, rest.substr(0, end));
            if (stepLines && frames < kMaxFramesPerInput) {
                Step(seconds);
                ++frames;
            }
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
        // Every input starts from the same fresh scene, so a finding replays from its input alone. Built
        // at the end rather than the start, the input frees what it made, which keeps libFuzzer's count
        // of allocations and frees even and its leak check quiet.
        Reload();
    }

private:
    static void ResetGlobals() {
        net::IpPort::ResetAll();
        PinOffline();
        engine::Prefs::DeleteAll();
    }

    void Build(engine::Scene& scene) {
        auto& menuShell = scene.CreateObject("Menu");
        auto& menuSeams = menu::AddMenuManagers(menuShell);
        m_menuDispatch = menuSeams.dispatch;
        auto& menuLink = scene.CreateObject("CMenuSvLink").AddComponent<net::CMenuSvLink>();
        menuSeams.Connect(menuLink);
        m_menuLink = engine::Handle<net::CMenuSvLink>(menuLink);

        auto& managers = scene.CreateObject("MatchManagers");
        game::AddMatchManagers(managers);
        auto& dispatch = managers.AddComponent<game::GameDispatch>();
        auto& linkObject = scene.CreateObject("CSvLink");
        auto& seams = linkObject.AddComponent<QuietSeams>();
        auto& link = linkObject.AddComponent<net::CSvLink>();
        link.seams = engine::Handle<net::GameLinkSeams>(seams);
        seams.dispatch = engine::Handle<game::GameDispatch>(dispatch);
        m_gameLink = engine::Handle<net::CSvLink>(link);
    }

    // A new scene: the old one's objects go at the end of a frame, the new ones start on the next.
    void Reload() {
        ResetGlobals();
        engine::SceneManager::LoadScene(kSceneIndex);
        m_engine.Frame();
        m_engine.Frame();
        // The game link's keep-alive runs only on a connected link; no socket is behind it either way.
        if (auto* link = m_gameLink.Get())
            link->isConnected = true;
    }

    // The routine's end shows in the lists it fills.
    void LoadCatalogue(game::CRole2Handler& catalogue) {
        (void)catalogue.StartRoutine(catalogue.Check(std::string(kCatalogue)));
        for (int i = 0; i < kCatalogueFrames && catalogue.allRoles.empty(); ++i) {
            m_engine.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Step(double seconds) {
        PinOffline();
        m_clock.Advance(seconds);
        m_engine.Frame();
        PinOffline();
    }

    // As each link's receive loop: the line's log form, the handling, and for a failure the report the
    // loop sends back (a sender with no socket behind it).
    void Deliver(Target target, std::string_view text) {
        const net::MessageLine line(text);
        (void)net::ReceivedLogForm(text);
        if (target != Target::Game) {
            auto* dispatch = m_menuDispatch.Get();
            auto* link = m_menuLink.Get();
            if (dispatch && link) {
                try {
                    (void)dispatch->Dispatch(*link, line);
                } catch (const std::exception& e) {
                    Report(*link, text, e, "morvik::net::CMenuSvLink");
                }
            }
        }
        if (target != Target::Menu) {
            if (auto* link = m_gameLink.Get()) {
                try {
                    link->HandleLine(line);
                } catch (const std::exception& e) {
                    Report(*link, text, e, "CSvLink");
                }
            }
        }
    }

    template <typename Link>
    static void Report(Link& link, std::string_view text, const std::exception& error, std::string source) {
        const auto failure =
            net::DescribeFailure(error, std::move(source), std::string(net::CommandOf(text)));
        const auto texts =
            net::ClientErrorReport::Build(text, failure, net::IpPort::market, engine::Application::version());
        link.ClientErrorReport(texts.cmd, texts.msg, texts.deviceInfo);
    }

    TempDataFolder m_data;
    engine::ManualClock m_clock;
    engine::Engine m_engine;
    engine::Handle<menu::MenuDispatch> m_menuDispatch;
    engine::Handle<net::CMenuSvLink> m_menuLink;
    engine::Handle<net::CSvLink> m_gameLink;
};

} // namespace
} // namespace morvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept: the engine is one per process.
    static morvik::fuzz::Rig rig;
    if (size > 0)
        rig.Run(data, size);
    return 0;
}
