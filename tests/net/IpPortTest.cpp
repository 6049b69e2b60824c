#include "net/IpPort.h"
#include "engine/Credentials.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::net;

namespace {

TEST(IpPort, UrlJoinsHostAndPortWithNothingBetween) {
    struct Case {
        std::string ip, port, want;
    };
    const Case cases[] = {
        {"10.1.2.3", "7000", "ws://10.1.2.3:7000"},
        {"", "7000", "ws://:7000"},
        {"host", "", "ws://host:"},
        {"", "", "ws://:"},
    };
    for (auto& c : cases) {
        IpPort::ip = c.ip;
        IpPort::port = c.port;
        EXPECT_EQ(IpPort::url(), c.want);
    }
    IpPort::ResetAll();
}

struct IpPortStart : ::testing::Test {
    test::TempDir dir;
    void SetUp() override {
        IpPort::ResetAll();
        engine::DataFolder::SetRoot(dir.path());
        ASSERT_TRUE(engine::Prefs::Open(dir / "prefs.sqlite"));
        engine::Credentials::Reset(platform::CredentialStore::Backend::File);
        engine::Prefs::SetString("username", "ali");
        engine::Prefs::SetString("id", "42");
        ASSERT_TRUE(engine::Credentials::Store().Set("password", "pw"));
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        engine::Prefs::Close();
        engine::Credentials::Reset();
        engine::Screen::Reset();
        IpPort::ResetAll();
    }
    void RunStart() {
        test::Harness h;
        h.LoadScene(0, [](engine::Scene& s) { s.CreateObject("IpPort").AddComponent<IpPort>(); });
        h.Step();
        EXPECT_NE(h.Find("IpPort"), nullptr);
        EXPECT_EQ(h.Find("IpPort")->scene(), &engine::SceneManager::SurvivingScene());
    }
};

TEST_F(IpPortStart, ResetpassForgetsTheSavedLogin) {
    IpPort::resetpass = true;
    IpPort::RoleGuides = "old";
    engine::Log::SetEnabled(true);
    RunStart();
    EXPECT_FALSE(engine::Log::IsEnabled());
    EXPECT_FALSE(engine::Prefs::HasKey("username"));
    EXPECT_FALSE(engine::Prefs::HasKey("id"));
    EXPECT_FALSE(engine::Credentials::Store().Get("password"));
    EXPECT_FLOAT_EQ(IpPort::windowaspect, 0.5625f);
    EXPECT_EQ(IpPort::RoleGuides, "");
}

TEST_F(IpPortStart, ALogTheHostHoldsOnStaysOn) {
    engine::Log::HoldOn(true);
    RunStart();
    EXPECT_TRUE(engine::Log::IsEnabled())
        << "a log asked for on the command line outlives the start-up switch";
    engine::Log::HoldOn(false);
    engine::Log::SetEnabled(false);
    EXPECT_FALSE(engine::Log::IsEnabled());
}

TEST_F(IpPortStart, WithoutResetpassTheLoginStays) {
    RunStart();
    EXPECT_EQ(engine::Prefs::GetString("username"), "ali");
    EXPECT_EQ(engine::Credentials::Store().Get("password"), "pw");
}

} // namespace
