#pragma once
// The program's own scenes against a local server whose searches only end by vote: the server starts,
// the program's environment points at it, and the menu dispatch counts what arrived.
#include "devserver/DevServer.h"
#include "engine/Credentials.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "menu/MenuDispatch.h"
#include "scenes/SceneRegistry.h"
#include "tests/devserver/TestServer.h"
#include "tests/support/Harness.h"
#include "tests/support/ProgramEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace morvik::devserver::test {

struct ProgramMenuFixture : ::testing::Test {
    morvik::test::TempDir dir;
    std::unique_ptr<DevServer> server;
    std::unique_ptr<morvik::test::Harness> h;

    void SetUp() override {
        morvik::test::ProgramEnvironment::SetUp(dir);
        auto options = QuietOptions();
        // Only the votes end a search.
        options.findDelay = std::chrono::seconds(60);
        server = StartServer(options);
        ASSERT_TRUE(server);
        morvik::test::ProgramEnvironment::UseServer(server->BaseUrl());
    }
    void TearDown() override {
        h.reset();
        morvik::test::ProgramEnvironment::TearDown();
    }
    static constexpr std::string_view kPlayButton = "Canvas/MenuButtons/anm_Butts/cg/play";

    // The program from its loading scene, logged in with the saved account "ali", the mode list in and
    // the main buttons shown.
    void LaunchToMainButtons() {
        using namespace std::chrono_literals;
        engine::Prefs::SetString("username", "ali");
        ASSERT_TRUE(engine::Credentials::Store().Set("password", "pw"));
        h = std::make_unique<morvik::test::Harness>();
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(h->RunUntil([] { return Handled(menu::MenuReceived::GameModes) > 0; }, 20s));
        ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, kPlayButton); }, 10s));
    }
    // What the program's own connection (the first) sent with that command.
    ConnectionLog::Lines Sent(std::string_view command) {
        return server->Menu().Log(server->Menu().Connections().front())->With(command);
    }
    static uint64_t Handled(menu::MenuReceived command) {
        auto* table = menu::MenuDispatch::instance;
        return table ? table->HandledCount(command) : 0;
    }
};

} // namespace morvik::devserver::test
