// The menu's scripts that need a saved account (desktop/gallery/saved-account/), run headless by the real
// program against the local server with the account saved in the data folder beforehand, as a player who
// logged in once has it: the script reaches the main screen with the server's figures in the header and
// clicks through screens from there.
#include "desktop/lib/ScriptStep.h"
#include "devserver/DevServer.h"
#include "engine/Credentials.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "tests/desktop/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace morvik;
using test::Outcome;
using test::TempDir;

std::filesystem::path SavedAccountScripts() {
    return std::filesystem::path(MORVIK_TEST_DATA_DIR).parent_path().parent_path() / "desktop" / "gallery" /
           "saved-account";
}

// The account a player saved on an earlier run: the user name in the settings, the password in the
// credential file. The local server makes the account at the first login.
void SaveAccount(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    ASSERT_TRUE(engine::Prefs::Open(data / "prefs.sqlite"));
    engine::Prefs::SetString("username", "gallery");
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Close();
    engine::DataFolder::SetRoot(data);
    engine::Credentials::Reset(platform::CredentialStore::Backend::File);
    ASSERT_TRUE(engine::Credentials::Store().Set("password", "gallery-pw"));
    engine::Credentials::Reset();
}

TEST(MenuScripts, WithASavedAccountEachScriptReachesTheMainScreenAndWalksOn) {
    auto started = devserver::DevServer::Start({});
    ASSERT_TRUE(started) << started.error();
    auto server = std::move(started).value();
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(SavedAccountScripts()))
        if (entry.path().extension() == ".json")
            scripts.push_back(entry.path());
    ASSERT_FALSE(scripts.empty());
    std::sort(scripts.begin(), scripts.end());
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.string());
        TempDir dir;
        SaveAccount(dir / "data");
        Outcome run =
            test::RunMorvik(dir, {},
                            {"--headless", "--script", script.string(), "--data", (dir / "data").string(),
                             "--content-base", server->BaseUrl(), "--sponsor-base", server->BaseUrl()});
        ASSERT_EQ(run.status, 0) << run.err;
        auto steps = desktop::LoadScript(script);
        ASSERT_TRUE(steps) << steps.error();
        for (const auto& step : *steps) {
            if (step.verb == desktop::ScriptVerb::Screenshot) {
                EXPECT_TRUE(std::filesystem::exists(dir / step.subject)) << step.subject;
            }
        }
    }
}

} // namespace
