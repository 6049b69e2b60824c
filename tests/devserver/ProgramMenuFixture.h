#pragma once
// The program's own scenes against a local server whose searches only end by vote: the server starts,
// the program's environment points at it, and the menu dispatch counts what arrived.
#include "devserver/DevServer.h"
#include "menu/MenuDispatch.h"
#include "tests/devserver/TestServer.h"
#include "tests/support/Harness.h"
#include "tests/support/ProgramEnvironment.h"
#include "tests/support/TempDir.h"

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
    static uint64_t Handled(menu::MenuReceived command) {
        auto* table = menu::MenuDispatch::instance;
        return table ? table->HandledCount(command) : 0;
    }
};

} // namespace morvik::devserver::test
