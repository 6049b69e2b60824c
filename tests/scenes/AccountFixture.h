#pragma once
// The program's own scenes against the local server on real sockets, from a fresh data folder, with
// the server's log kept so a test can read the codes it would have sent by text message.

#include "devserver/DevServer.h"
#include "engine/Application.h"
#include "engine/Credentials.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/InputField.h"
#include "menu/CMenuUIHandle.h"
#include "menu/Captcha.h"
#include "menu/MenuDispatch.h"
#include "menu/StartMenuHandler.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "startup/LoadingSettings.h"
#include "tests/support/CodeLog.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace morvik::test {

struct AccountFixture : ::testing::Test {
    static constexpr const char* kStart = "Canvas/StartScreen/";
    static constexpr const char* kPageA = "Canvas/StartScreen/A_Anim/main/cv_2/bg/";
    static constexpr const char* kPageB1 = "Canvas/StartScreen/B_Anim/main/cv_1/bg/";
    static constexpr const char* kPageB2 = "Canvas/StartScreen/B_Anim/main/cv_2/bg/";
    static constexpr const char* kPageC1 = "Canvas/StartScreen/C_Anim/main/cv_1/bg/";
    static constexpr const char* kPageC2 = "Canvas/StartScreen/C_Anim/main/cv_2/bg/";
    static constexpr const char* kPageC3 = "Canvas/StartScreen/C_Anim/main/cv_3/bg/";
    static constexpr const char* kRegister = "Canvas/StartScreen/anm_Start/p_register/main/bg/";
    static constexpr const char* kPassword = "Canvas/ChangePasswordScreen/an_changePassword/main/bg/";
    static constexpr const char* kUsername = "Canvas/ChangeUsernameScreen/anm_changeuser/main/bg/";

    TempDir dir;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<Harness> h;
    CodeLog serverLog;

    void SetUp() override {
        net::IpPort::ResetAll();
        engine::DataFolder::SetRoot(dir.path());
        ASSERT_TRUE(engine::Prefs::Open(dir / "prefs.sqlite"));
        engine::Credentials::Reset(platform::CredentialStore::Backend::File);
        engine::Application::SetReachabilityProbe(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        devserver::DevServerOptions options;
        options.autoCreateAccounts = false;
        options.log = serverLog.Sink();
        auto started = devserver::DevServer::Start(std::move(options));
        ASSERT_TRUE(started) << started.error();
        server = std::move(started).value();
        auto& settings = startup::LoadingSettings::Current();
        settings = startup::LoadingSettings{};
        settings.contentBase = settings.sponsorBase = server->BaseUrl();
    }
    void TearDown() override {
        h.reset();
        server.reset();
        engine::Application::SetReachabilityProbe({});
        engine::Prefs::Close();
        engine::Credentials::Reset();
        net::IpPort::ResetAll();
    }

    static menu::CMenuUIHandle& Shell() { return *menu::CMenuUIHandle::MenuUIHandle; }
    static menu::StartMenuHandler& Start() { return *menu::StartMenuHandler::instance; }
    static uint64_t Handled(menu::MenuReceived command) {
        auto* table = menu::MenuDispatch::instance;
        return table ? table->HandledCount(command) : 0;
    }

    // From the loading scene to the menu scene, until the menu link's connect attempt has ended.
    void Launch() {
        h = std::make_unique<Harness>();
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(h->RunUntil([&] { return menu::CMenuUIHandle::MenuUIHandle && Shell().boots > 0; },
                                std::chrono::seconds(20)));
        // Let the screens' first frames and openings run.
        h->Step(30);
    }
    bool Until(const std::function<bool()>& condition) {
        return h->RunUntil(condition, std::chrono::seconds(20));
    }
    bool LoggedIn() {
        return Until([&] { return menu::CMenuUIHandle::MenuUIHandle && Shell().isLoggedIn; });
    }

    // Replaces what the field holds: emptied, then typed.
    void Type(const std::string& path, std::string_view text) {
        h->Get(path).GetComponent<engine::ui::InputField>()->SetText("");
        if (!text.empty())
            TypeInto(*h, path, text);
        h->Step(2);
        EXPECT_EQ(FieldText(path), text) << path;
    }
    void Press(const std::string& path) {
        Click(*h, path);
        h->Step(2);
    }
    // Until the notice board has closed again.
    void NoticeGone() { h->StepBy(menu::CMenuUIHandle::kBoard00Seconds + 0.5); }
    std::string FieldText(const std::string& path) {
        return h->Get(path).GetComponent<engine::ui::InputField>()->text();
    }
    menu::Captcha& CaptchaAt(const std::string& path) { return *h->Get(path).GetComponent<menu::Captcha>(); }

    // Every line the server got on the newest connection with this command.
    std::vector<std::string> ServerLines(std::string_view command) {
        auto ids = server->Menu().Connections();
        return ids.empty() ? std::vector<std::string>{} : server->Menu().Log(ids.back())->With(command);
    }
    // All the lines the server got with this command, on any connection.
    size_t ServerCount(std::string_view command) {
        size_t count = 0;
        for (auto id : server->Menu().Connections())
            count += server->Menu().Log(id)->With(command).size();
        return count;
    }
    // The link sends a marker and the server has it: every line sent before has arrived too.
    void Sync() {
        const size_t before = ServerCount("RefreshVars");
        net::CMenuSvLink::MenuSvLink->RefreshVars();
        ASSERT_TRUE(Until([&] { return ServerCount("RefreshVars") > before; }));
    }
    // The last code the server would have sent to `to`.
    std::string CodeFor(const std::string& to) { return serverLog.CodeFor(to); }
    // None of the secrets is in the client's log or its settings file.
    void ExpectNowhere(const LogCapture& log, const std::vector<std::string>& secrets) {
        ASSERT_TRUE(engine::Prefs::Save());
        std::ifstream in(dir / "prefs.sqlite", std::ios::binary);
        const std::string settings{std::istreambuf_iterator<char>(in), {}};
        for (const std::string& secret : secrets) {
            SCOPED_TRACE(secret);
            EXPECT_EQ(settings.find(secret), std::string::npos);
            for (auto level : {engine::LogLevel::Debug, engine::LogLevel::Info, engine::LogLevel::Warning,
                               engine::LogLevel::Error})
                EXPECT_FALSE(log.Has(level, secret));
        }
    }
};

} // namespace morvik::test
