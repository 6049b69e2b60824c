/*
 * Runs the program's menu scene against a local server over real sockets and compares what the
 * server logged with what the client shows. The fixture prepares the environment and starts the
 * server; Launch then goes from the loading scene to the menu, and LaunchAndLogIn also stores an
 * account first and waits for the login's answers. Progress is followed through counters: how
 * often the dispatch table handled a command, and which lines arrived on the newest connection.
 * The tests use these to check login, keep-alive, a purchase, loss of the server, list rows, the
 * header and the play button.
 */
#include "devserver/DevServer.h"
#include "engine/Application.h"
#include "engine/Credentials.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuDispatch.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "startup/CDownloadHandler.h"
#include "startup/LoadingSettings.h"
#include "tests/support/Harness.h"
#include "tests/support/ProgramEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"
#include "ui/CTempButts.h"

#include <gtest/gtest.h>

using namespace morvik;
using menu::MenuReceived;
using net::CMenuSvLink;

namespace {

// The whole road on real sockets, the program's own scenes as built: the local server's start-up
// record, the menu scene, a login from the saved account, the keep-alive, and requests the local server
// answers from its own state.
struct MenuEndToEnd : ::testing::Test {
    // Members are destroyed in reverse order, so the folder outlives the server and the harness.
    test::TempDir dir;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<test::Harness> h;

    void SetUp() override {
        test::ProgramEnvironment::SetUp(dir);
        auto started = devserver::DevServer::Start({});
        ASSERT_TRUE(started) << started.error();
        server = std::move(started).value();
        test::ProgramEnvironment::UseServer(server->BaseUrl());
    }
    void TearDown() override {
        // The harness goes while the test environment still stands. The server may already be gone
        // by now, as one test destroys it itself.
        h.reset();
        test::ProgramEnvironment::TearDown();
    }
    // The saved account the menu logs in with.
    void SaveAccount() {
        // The name lies in Prefs but the password in the credential store, and both must be there
        // before Launch, because the login is sent while the menu boots.
        engine::Prefs::SetString("username", "ali");
        ASSERT_TRUE(engine::Credentials::Store().Set("password", "pw"));
    }
    static menu::CMenuUIHandle* Shell() { return menu::CMenuUIHandle::MenuUIHandle; }
    static uint64_t Handled(MenuReceived command) {
        auto* table = menu::MenuDispatch::instance;
        // Without a table the count reads as 0, so a wait may poll before the menu scene is up.
        // Counts add up over a test, so later checks compare with a value read earlier.
        return table ? table->HandledCount(command) : 0;
    }
    bool Shown(const std::string& path) { return h->Get(path).activeInHierarchy(); }
    // From the loading scene to the menu scene, until the menu link's connect attempt has ended.
    void Launch() {
        h = std::make_unique<test::Harness>();
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        // Shell() is null until the menu scene exists, so it is tested before boots is read.
        ASSERT_TRUE(h->RunUntil([&] { return Shell() && Shell()->boots > 0; }, std::chrono::seconds(20)));
        ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
    }
    void LaunchAndLogIn() {
        // The account has to be saved before the launch. Logination alone would be too early to
        // stop at, as the balances come after it.
        SaveAccount();
        Launch();
        // The login's answers end with the balances.
        ASSERT_TRUE(
            h->RunUntil([&] { return Handled(MenuReceived::Logination) && Handled(MenuReceived::Kuzishers); },
                        std::chrono::seconds(20)));
    }
    std::vector<std::string> ServerLines(std::string_view command) {
        // Before the first connection there are no ids, and back() on an empty vector is
        // undefined, hence the empty result.
        auto ids = server->Menu().Connections();
        return ids.empty() ? std::vector<std::string>{} : server->Menu().Log(ids.back())->With(command);
    }
};

TEST_F(MenuEndToEnd, LogsInFromTheSavedAccountAndKeepsTheConnectionAlive) {
    LaunchAndLogIn();
    auto* link = CMenuSvLink::MenuSvLink;
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(h->RunUntil([&] { return ServerLines("Ping").size() >= 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(ServerLines("Login").size(), 1u) << "the shell's Boot sent the saved account once";
    EXPECT_TRUE(Shell()->isLoggedIn);
    EXPECT_EQ(Shell()->boots, 2) << "once after the connect attempt, once after the accepted login";
    EXPECT_FALSE(Shown("Canvas/obj_connecting"));
    EXPECT_FALSE(Shown("Canvas/obj_LostConnection"));
    // The server may log the second ping before its pong is back at the client, so one open ping
    // is allowed.
    EXPECT_LE(link->i_connection, 1) << "every Ping was answered by a Pong";
    EXPECT_TRUE(startup::CDownloadHandler::b_startDL) << "the menu link released the sponsor downloads";

    link->CanIPlay();
    ASSERT_TRUE(h->RunUntil([&] { return Handled(MenuReceived::YouCanPlay) == 1; }));
}

TEST_F(MenuEndToEnd, WithoutASavedAccountBootShowsTheStartStateAndSendsNoLogin) {
    Launch();
    h->Step(5);
    EXPECT_EQ(Shell()->boots, 1);
    EXPECT_TRUE(Shell()->obj_start);
    EXPECT_FALSE(Shown("Canvas/obj_connecting")) << "the cloud hides once the connect attempt has ended";
    EXPECT_FALSE(Shown("Canvas/obj_LostConnection"));
    EXPECT_TRUE(ServerLines("Login").empty());
    EXPECT_TRUE(ServerLines("LoginWithID").empty());
}

TEST_F(MenuEndToEnd, APurchaseIsAnsweredFromTheServersBalance) {
    LaunchAndLogIn();
    auto account = server->Accounts().FindByName("ali");
    ASSERT_TRUE(account);
    // The purchase is answered with the item list, the purchase, the balances and the end of waiting.
    const MenuReceived answers[] = {MenuReceived::ItemList, MenuReceived::PurchaseDone,
                                    MenuReceived::Kuzishers, MenuReceived::HideWaiting};
    // Kuzishers has already been handled during login, so only the growth of each count says
    // something about the purchase.
    std::vector<uint64_t> before;
    for (auto command : answers)
        before.push_back(Handled(command));
    CMenuSvLink::MenuSvLink->Purchase("H1", "1");
    // back() is the count of HideWaiting, so that command must stay last in the list. Once it is
    // handled, the three answers sent before it should be too.
    ASSERT_TRUE(h->RunUntil([&] { return Handled(MenuReceived::HideWaiting) > before.back(); }));
    for (size_t i = 0; i < std::size(answers); ++i)
        EXPECT_EQ(Handled(answers[i]), before[i] + 1) << menu::NameOf(answers[i]);
    // With a starting balance of 1000 coins, the price of 300 leaves 700.
    auto after = server->Accounts().FindByName("ali");
    EXPECT_EQ(after->coins, account->coins - 300) << "the balance changes on the server";
}

TEST_F(MenuEndToEnd, AStoppedServerShowsTheLostConnectionPanelOnce) {
    LaunchAndLogIn();
    ASSERT_FALSE(Shown("Canvas/obj_LostConnection"));
    // The pointer is null from here on, so ServerLines must not be called again in this test.
    server.reset();
    ASSERT_TRUE(h->RunUntil([&] { return Shown("Canvas/obj_LostConnection"); }, std::chrono::seconds(20)));
    // Long enough for the keep-alive's three unanswered pings to notice the loss as well.
    h->Advance(20);
    EXPECT_TRUE(Shown("Canvas/obj_LostConnection"));
    EXPECT_EQ(Shell()->lostConnectionShows, 1) << "shown once, nothing reconnects";
    EXPECT_FALSE(Shown("Canvas/obj_connecting"));
}

TEST_F(MenuEndToEnd, ASilentServerShowsTheLostConnectionPanelAfterFifteenSeconds) {
    LaunchAndLogIn();
    server->Menu().SetSilent(true);
    double silentFrom = engine::Time::time();
    ASSERT_TRUE(h->RunUntil([&] { return Shown("Canvas/obj_LostConnection"); }, std::chrono::seconds(60)));
    double after = engine::Time::time() - silentFrom;
    // Three pings 5 s apart go unanswered; the silence may begin up to one interval before the first.
    EXPECT_GE(after, 9.9);
    // Silence just after a ping puts the first unanswered one 5 s later and the third at 15 s; one
    // more interval gives 20, plus half a second of slack. With a ping right at the start the
    // third goes out at 10 s, hence the lower bound.
    EXPECT_LE(after, 20.5);
    h->Advance(10);
    EXPECT_EQ(Shell()->lostConnectionShows, 1) << "shown once, nothing reconnects";
}

TEST_F(MenuEndToEnd, AListRowButtonSendsItsRowsNameToTheMenuServer) {
    LaunchAndLogIn();
    auto& canvas = h->Get("Canvas");
    auto* buttons = canvas.GetComponent<morvik::ui::CTempButts>();
    ASSERT_NE(buttons, nullptr) << "the menu scene gives its rows' buttons their targets";
    // The object's name is the data: GetProfile takes no argument, yet the line at the server must
    // carry the name of the clicked row.
    auto& row = engine::ui::AddButton(canvas, "sara", {300, 100});
    row.onClick.AddListener([buttons] { buttons->GetProfile(); });
    h->Step();
    test::Click(*h, "Canvas/sara");
    ASSERT_TRUE(h->RunUntil([&] { return !ServerLines("GetProfileInfo").empty(); }));
    EXPECT_EQ(ServerLines("GetProfileInfo").front(), net::Join("GetProfileInfo", {"sara"}));
    EXPECT_TRUE(Shell()->isWaiting) << "the shell's waiting indicator runs while the profile is asked for";
}

} // namespace

namespace {

// The shell's own widgets in the scene as built: the header ends on the server's balances, the back key
// on the main screen shows its notice on the notice board.
TEST_F(MenuEndToEnd, TheHeaderShowsTheServersBalancesAndBackShowsTheQuitNotice) {
    LaunchAndLogIn();
    ASSERT_GT(Shell()->coins, 0) << "the local server's balances differ from the labels' start";
    h->Advance(3);
    const std::string header = "Canvas/MenuShellScreen/Header/";
    EXPECT_EQ(test::ShownText(*h, header + "txt_coins"), std::to_string(Shell()->coins));
    EXPECT_EQ(test::ShownText(*h, header + "txt_gems"), std::to_string(Shell()->gems));
    EXPECT_EQ(test::ShownText(*h, header + "txt_trophies"), std::to_string(Shell()->trophies));

    test::PressBack(*h);
    h->Step();
    // One press only arms quitting: the flag and the notice appear while the application keeps
    // running.
    EXPECT_TRUE(Shell()->wannaQuit);
    EXPECT_EQ(test::ShownText(*h, "Canvas/MenuShellScreen/anm_board00/main/bg/txt_board00"),
              menu::CMenuUIHandle::kQuitNotice);
    EXPECT_FALSE(engine::Application::isQuitting());
}

} // namespace

namespace {

TEST_F(MenuEndToEnd, TheHeaderShowsTheServersEnergyAndThePlayButtonOpensTheModes) {
    LaunchAndLogIn();
    // The login helper waits for Logination and the balances only, so the energy figures need
    // their own wait.
    ASSERT_TRUE(h->RunUntil([&] { return Handled(MenuReceived::EnergyShits) > 0; }));
    h->Advance(3);
    auto text = [&](const char* path) { return h->Get(path).GetComponent<engine::ui::Text>()->text(); };
    EXPECT_EQ(text("Canvas/MenuShellScreen/Header/txt_energy"), "5");
    EXPECT_EQ(text("Canvas/MenuShellScreen/Header/txt_coins"), "1000");
    EXPECT_TRUE(Shown("Canvas/MenuButtons/anm_Butts/cg/play"));

    test::Click(*h, "Canvas/MenuButtons/anm_Butts/cg/play");
    ASSERT_TRUE(h->RunUntil([&] { return Shell()->menuPhase == "modeselection"; }));
    h->Advance(1);
    EXPECT_TRUE(Shown("Canvas/ModeSelection/main"));
    EXPECT_TRUE(h->RunUntil([&] { return !Shell()->isWaiting; })) << "the server ends the waiting";

    // A full bar has nothing to refill: the server says so and the counters stay.
    const uint64_t notices = Handled(MenuReceived::ServerNotify);
    CMenuSvLink::MenuSvLink->UseGem("1");
    // A notice may have come earlier, so a growing count is awaited. The unchanged 1000 coins then
    // show that a refused refill costs nothing.
    ASSERT_TRUE(h->RunUntil([&] { return Handled(MenuReceived::ServerNotify) > notices; }));
    EXPECT_EQ(server->Accounts().FindByName("ali")->coins, 1000);
}

} // namespace
