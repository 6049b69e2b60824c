// The real program against the local server from a fresh data folder: a guest registration reaches the
// main screen, and the next start logs in by itself from the saved login.
#include "devserver/DevServer.h"
#include "tests/desktop/ProgramRun.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace morvik;

std::filesystem::path GuestScript() {
    return std::filesystem::path(MORVIK_TEST_DATA_DIR).parent_path().parent_path() / "desktop" / "gallery" /
           "account-start.json";
}

TEST(AccountScript, AGuestRegistersOnceAndIsLoggedInOnTheNextStart) {
    auto started = devserver::DevServer::Start({});
    ASSERT_TRUE(started) << started.error();
    auto server = std::move(started).value();
    test::TempDir dir;
    auto run = [&](const std::filesystem::path& script) {
        return test::RunMorvik(dir, {},
                               {"--headless", "--script", script.string(), "--data", (dir / "data").string(),
                                "--content-base", server->BaseUrl(), "--sponsor-base", server->BaseUrl()});
    };
    const auto first = run(GuestScript());
    ASSERT_EQ(first.status, 0) << first.err;

    // No start screen this time: the header fills with the balances from the login it sent itself.
    const auto restart = dir / "restart.json";
    std::ofstream(restart) << R"([
        {"waitForText": "1000", "timeout": 30},
        {"expectActive": "Canvas/FinishRegisterScreen/guestEntry", "is": true},
        {"quit": true}
    ])";
    const auto second = run(restart);
    ASSERT_EQ(second.status, 0) << second.err;
}

} // namespace
