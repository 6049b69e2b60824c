#include "devserver/DevServer.h"
#include "engine/Application.h"
#include "engine/Credentials.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "startup/CDownloadHandler.h"
#include "startup/LoadingSettings.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"
#include "ui/CTempButts.h"

#include <gtest/gtest.h>

using namespace morvik;
using net::CMenuSvLink;

namespace {

// The whole road on real sockets: the local server's start-up record, the menu scene, a login from the
// saved account, the keep-alive, and requests the local server answers from its own state.
struct MenuEndToEnd : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<test::Harness> h;
    std::vector<std::string> received;
    int lostPanels = 0;

    void SetUp() override {
        net::IpPort::ResetAll();
        engine::DataFolder::SetRoot(dir.path());
        ASSERT_TRUE(engine::Prefs::Open(dir / "prefs.sqlite"));
        engine::Credentials::Reset(platform::CredentialStore::Backend::File);
        engine::Application::SetReachabilityProbe(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        auto started = devserver::DevServer::Start({});
        ASSERT_TRUE(started) << started.error();
        server = std::move(started).value();
        auto& settings = startup::LoadingSettings::Current();
        settings = startup::LoadingSettings{};
        settings.contentBase = settings.sponsorBase = server->BaseUrl();
        // The saved account the menu logs in with.
        engine::Prefs::SetString("username", "ali");
        ASSERT_TRUE(engine::Credentials::Store().Set("password", "pw"));
        auto& hooks = CMenuSvLink::hooks;
        hooks = {};
        hooks.OnBoot = [this] {
            // The menu's dispatch table is installed by now; note each line on its way to it.
            auto table = CMenuSvLink::hooks.OnDispatch;
            CMenuSvLink::hooks.OnDispatch = [this, table](CMenuSvLink& link, const net::MessageLine& line) {
                received.push_back(line.command());
                if (table)
                    table(link, line);
            };
            auto password = engine::Credentials::Store().Get("password").value_or("");
            CMenuSvLink::MenuSvLink->Login(engine::Prefs::GetString("username"), password);
        };
        hooks.OnConnectionLost = [this] { ++lostPanels; };
        hooks.OnDispatch = [this](CMenuSvLink&, const net::MessageLine& line) {
            received.push_back(line.command());
        };
    }
    void TearDown() override {
        h.reset();
        CMenuSvLink::hooks = {};
        engine::Application::SetReachabilityProbe({});
        engine::Prefs::Close();
        engine::Credentials::Reset();
        net::IpPort::ResetAll();
    }
    bool Got(std::string_view command) const {
        return std::find(received.begin(), received.end(), command) != received.end();
    }
    void LaunchAndLogIn() {
        h = std::make_unique<test::Harness>();
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        // The login's answers end with the balances.
        ASSERT_TRUE(
            h->RunUntil([&] { return Got("Logination") && Got("Kuzishers"); }, std::chrono::seconds(20)));
        ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
    }
    std::vector<std::string> ServerLines(std::string_view command) {
        auto ids = server->Menu().Connections();
        return ids.empty() ? std::vector<std::string>{} : server->Menu().Log(ids.back())->With(command);
    }
};

TEST_F(MenuEndToEnd, LogsInFromTheSavedAccountAndKeepsTheConnectionAlive) {
    LaunchAndLogIn();
    auto* link = CMenuSvLink::MenuSvLink;
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(h->RunUntil([&] { return ServerLines("Ping").size() >= 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(ServerLines("Login").size(), 1u);
    EXPECT_LE(link->i_connection, 1) << "every Ping was answered by a Pong";
    EXPECT_EQ(lostPanels, 0);
    EXPECT_TRUE(startup::CDownloadHandler::b_startDL) << "the menu link released the sponsor downloads";

    link->CanIPlay();
    ASSERT_TRUE(h->RunUntil([&] { return Got("YouCanPlay"); }));
}

TEST_F(MenuEndToEnd, APurchaseIsAnsweredFromTheServersBalance) {
    LaunchAndLogIn();
    auto before = server->Accounts().FindByName("ali");
    ASSERT_TRUE(before);
    received.clear();
    CMenuSvLink::MenuSvLink->Purchase("H1", "1");
    ASSERT_TRUE(h->RunUntil([&] { return Got("HideWaiting"); }));
    EXPECT_EQ(received, (std::vector<std::string>{"ItemList", "PurchaseDone", "Kuzishers", "HideWaiting"}));
    auto after = server->Accounts().FindByName("ali");
    EXPECT_EQ(after->coins, before->coins - 300) << "the balance changes on the server";
}

TEST_F(MenuEndToEnd, ASilentServerShowsTheLostConnectionPanelAfterFifteenSeconds) {
    LaunchAndLogIn();
    server->Menu().SetSilent(true);
    double silentFrom = engine::Time::time();
    ASSERT_TRUE(h->RunUntil([&] { return lostPanels > 0; }, std::chrono::seconds(60)));
    double after = engine::Time::time() - silentFrom;
    // Three pings 5 s apart go unanswered; the silence may begin up to one interval before the first.
    EXPECT_GE(after, 9.9);
    EXPECT_LE(after, 20.5);
    h->Advance(10);
    EXPECT_EQ(lostPanels, 1) << "shown once, nothing reconnects";
}

TEST_F(MenuEndToEnd, AListRowButtonSendsItsRowsNameToTheMenuServer) {
    LaunchAndLogIn();
    auto& canvas = h->Get("Canvas");
    auto& buttons = canvas.AddComponent<morvik::ui::CTempButts>();
    auto& row = engine::ui::AddButton(canvas, "sara", {300, 100});
    row.onClick.AddListener([&buttons] { buttons.GetProfile(); });
    h->Step();
    test::Click(*h, "Canvas/sara");
    ASSERT_TRUE(h->RunUntil([&] { return !ServerLines("GetProfileInfo").empty(); }));
    EXPECT_EQ(ServerLines("GetProfileInfo").front(), net::Join("GetProfileInfo", {"sara"}));
}

} // namespace
