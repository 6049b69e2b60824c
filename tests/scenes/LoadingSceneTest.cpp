/*
 * Drives the loading scene from its first frame to the menu, against a loopback HTTP server that
 * stands in for the content hosts. The road fetches a sealed record, the sponsor list and four
 * catalogues in that order, and either ends in scene 1 or stops at the try-again or update button.
 * A test changes routes, settings or reachability before Launch, lets RunRoad step until one of
 * these ends, and then reads the scene, IpPort, the log and the server's list of requests. The
 * fixture resets the process-wide state between tests.
 */
#include "engine/Application.h"
#include "engine/Credentials.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CRole2Handler.h"
#include "net/Envelope.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "startup/CAssetsHandler.h"
#include "startup/CEventHandler.h"
#include "startup/CatalogueHandler.h"
#include "startup/LoadingSettings.h"
#include "startup/StartupRecord.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

using namespace morvik;
using engine::NetworkReachability;
using net::IpPort;

namespace {

constexpr std::string_view kRecordPath = "/morvik/LoadingInfo/LoadingInfo0-15-0CafeBazaar.php";
constexpr std::string_view kSponsorPath = "/morvik/SponserFiles/SponsersList.php";
// The order matters: it is the order in which the road asks for them, and the role test picks its
// path by index 3.
const std::vector<std::string> kCataloguePaths = {"/morvik/Items/Items3.json", "/morvik/Events/Events.json",
                                                  "/morvik/Bundles/Bundles3.json",
                                                  "/morvik/Roles/Roles3.json"};
const std::string kNoInternet = "شما به اینترنت دسترسی ندارید.";
const std::string kServerProblem = "مشکلی در ارتباط با سرور پیش آمده.";

// The fields are read by position: 0 is the menu address, 1 the lowest version allowed, 2 the
// latest version, 3 the day flag, 4 a message or "null", 5 the event id, 6 the ad service and 8
// the socket password. Tests change single positions of this record.
std::vector<std::string> GoodFields() {
    return {"ws://127.0.0.1:7001", "0.0.1", "0.1.0", "1", "null", "4", "2", "ignored", "socket-secret"};
}

std::string Sealed(const std::string& plain) {
    return net::Envelope::EncryptString(plain, net::Envelope::DeriveKey("vyrqetnuh"),
                                        net::Envelope::ZeroIv());
}

// The separator stands between fields and not after the last one, so nine fields give eight
// separators.
std::string RecordText(const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i)
        text += (i ? std::string(startup::kRecordSeparator) : "") + fields[i];
    return text;
}

test::HttpRoute Route(std::string body, unsigned status = 200) {
    test::HttpRoute route;
    route.body = std::move(body);
    route.status = status;
    return route;
}

// Members are destroyed in reverse order, so the harness would go before the server and the folder
// even without the reset in TearDown.
struct LoadingRoad : ::testing::Test {
    test::TempDir dir;
    test::TestHttpServer server;
    // The probe reads this member whenever it is asked, so a test can change the network while the
    // scene runs.
    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::unique_ptr<test::Harness> h;

    void SetUp() override {
        IpPort::ResetAll();
        engine::DataFolder::SetRoot(dir.path());
        ASSERT_TRUE(engine::Prefs::Open(dir / "prefs.sqlite"));
        engine::Credentials::Reset(platform::CredentialStore::Backend::File);
        engine::Application::SetReachabilityProbe([this] { return network; });
        auto& settings = startup::LoadingSettings::Current();
        // The settings are one shared object, so they start from their defaults before both
        // addresses are pointed at the loopback server.
        settings = startup::LoadingSettings{};
        settings.contentBase = settings.sponsorBase = server.BaseUrl();
        ServeRecord(GoodFields());
        // The guide's address has nothing listening behind it. The road therefore falls back to
        // the built-in guide unless a test replaces this route.
        server.AddRoute(std::string(kSponsorPath),
                        Route(Sealed("-2**RoleGuide.txt**http://127.0.0.1:1/g.txt##")));
        for (auto& path : kCataloguePaths)
            server.AddRoute(path, Route("[]"));
    }
    // The harness goes first because the scene uses everything released after it. The probe holds
    // a pointer to this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override {
        h.reset();
        engine::Application::SetReachabilityProbe({});
        engine::Prefs::Close();
        engine::Credentials::Reset();
        IpPort::ResetAll();
    }
    void ServeRecord(const std::vector<std::string>& fields) {
        server.AddRoute(std::string(kRecordPath), Route(Sealed(RecordText(fields))));
    }
    void Launch() {
        h = std::make_unique<test::Harness>();
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        // One frame is enough for scene 0 to be loaded, so its objects can be found when Launch
        // returns.
        h->Step();
    }
    int SceneIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }
    bool Shown(std::string_view path) { return test::IsShown(*h, path); }
    std::string Log() { return h->Get("Canvas/txt_log").GetComponent<engine::ui::Text>()->text(); }
    float Fill() {
        return h->Get("Canvas/img_Loading_back/img_Loading").GetComponent<engine::ui::Image>()->fillAmount();
    }
    // Runs until the road waits for the player or reaches the menu, noting each new fill value.
    std::vector<float> RunRoad() {
        std::vector<float> fills;
        h->RunUntil([&] {
            // The scene is checked before Fill, which looks up an object of the loading scene that
            // the menu does not have.
            if (SceneIndex() != 0)
                return true;
            float f = Fill();
            // An empty bar is skipped and a value equal to the last one is not repeated, so the
            // list holds the steps of the bar and not its frames.
            if (f > 0 && (fills.empty() || fills.back() != f))
                fills.push_back(f);
            return Shown("Canvas/obj_tryAgain") || Shown("Canvas/obj_Update");
        });
        return fills;
    }
    size_t Requests(std::string_view path) {
        auto all = server.Requested();
        return static_cast<size_t>(std::count(all.begin(), all.end(), std::string(path)));
    }
};

TEST_F(LoadingRoad, OfflineAsksForTryAgainAndThenRunsTheWholeRoad) {
    network = NetworkReachability::NotReachable;
    Launch();
    // A few frames pass to show that being offline stops the road before the first request and
    // does not merely delay it.
    h->Step(3);
    EXPECT_TRUE(server.Requested().empty());
    EXPECT_EQ(Log(), kNoInternet);
    EXPECT_FALSE(Shown("Canvas/obj_Loading"));
    EXPECT_TRUE(Shown("Canvas/obj_tryAgain"));

    network = NetworkReachability::ReachableViaLocalAreaNetwork;
    test::Click(*h, "Canvas/obj_tryAgain");
    // The click alone sets the first mark of the bar; no frame has been stepped yet.
    EXPECT_FLOAT_EQ(Fill(), 0.05f);
    EXPECT_TRUE(Shown("Canvas/obj_Loading"));
    const auto* spinner = h->Get("Canvas/obj_Loading").GetComponent<engine::ui::RectTransform>();
    const float angle = spinner->rotation();
    h->Step();
    EXPECT_NE(spinner->rotation(), angle) << "the spinner turns";
    RunRoad();
    EXPECT_EQ(SceneIndex(), 1);
}

TEST_F(LoadingRoad, AGoodRecordFillsTheSharedStateAndTheRoadRunsInOrder) {
    // The capture starts before the launch so that the messages of the very first frames are
    // searched as well.
    test::LogCapture log;
    Launch();
    auto fills = RunRoad();
    ASSERT_EQ(SceneIndex(), 1);
    EXPECT_EQ(IpPort::MenuIP, "ws://127.0.0.1:7001");
    EXPECT_TRUE(IpPort::isDay);
    EXPECT_EQ(IpPort::evntID, 4);
    EXPECT_EQ(IpPort::adService, 2);
    EXPECT_EQ(IpPort::fsokfgbr, "socket-secret");
    EXPECT_FALSE(IpPort::isOutDated);
    EXPECT_EQ(IpPort::currentScene, 1);
    // The whole list is compared, so a changed order, a repeated request or an additional one
    // fails the test.
    std::vector<std::string> want = {std::string(kRecordPath), std::string(kSponsorPath)};
    want.insert(want.end(), kCataloguePaths.begin(), kCataloguePaths.end());
    EXPECT_EQ(server.Requested(), want);
    // The role guide's address refuses: the built-in text stands in, and no file is kept.
    EXPECT_EQ(IpPort::RoleGuides, engine::Resources::LoadText("DefaultRoleGuide").value_or("?"));
    EXPECT_FALSE(std::filesystem::exists(dir / "RoleGuide.txt"));
    // The role-guide mark (0.4) and the end of the sponsor list (0.5) may fall in one frame.
    std::erase(fills, 0.4f);
    // These are the leading marks. Later values depend on how frames and downloads meet, so the
    // loop further down asks of them just that the bar never goes back.
    const std::vector<float> wantFills = {0.05f, 0.1f, 0.3f, 0.5f, 0.6f};
    ASSERT_GE(fills.size(), wantFills.size());
    for (size_t i = 0; i < wantFills.size(); ++i)
        EXPECT_FLOAT_EQ(fills[i], wantFills[i]) << i;
    for (size_t i = 1; i < fills.size(); ++i)
        EXPECT_GE(fills[i], fills[i - 1]);
    // Neither the record, its socket password nor the start-up password reach the log.
    for (auto secret : {"socket-secret", "vyrqetnuh", "ws://127.0.0.1:7001"})
        for (int level = 0; level < static_cast<int>(engine::LogLevel::Count); ++level)
            EXPECT_FALSE(log.Has(static_cast<engine::LogLevel>(level), secret)) << secret;
}

TEST_F(LoadingRoad, BadRecordsShowTheServerProblemAndWriteNothing) {
    struct Case {
        const char* name;
        std::string body;
        unsigned status = 200;
    };
    // Gives a good record with one field replaced, so that a failing case can be blamed on that
    // field alone.
    auto fields = [](size_t at, std::string value) {
        auto f = GoodFields();
        f[at] = std::move(value);
        return f;
    };
    auto eight = GoodFields();
    eight.pop_back();
    const std::string good = Sealed(RecordText(GoodFields()));
    // Each case fails at a different stage: the HTTP status, the decoding, the decryption, the
    // number of fields, or the reading of a single field. The first case carries a good body, so
    // the status alone must be enough to refuse it. The padding case swaps the last 24 characters
    // for other Base64 text, so it still decodes and fails afterwards.
    const Case cases[] = {
        {"HTTP 500", good, 500},
        {"not Base64", "this is not base64!", 200},
        {"bad padding", good.substr(0, good.size() - 24) + "AAAAAAAAAAAAAAAAAAAAAA==", 200},
        {"eight fields", Sealed(RecordText(eight)), 200},
        {"event id", Sealed(RecordText(fields(5, "x"))), 200},
        {"version", Sealed(RecordText(fields(1, "1.two.3"))), 200},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        IpPort::ResetAll();
        server.AddRoute(std::string(kRecordPath), Route(c.body, c.status));
        // The server keeps its list across the cases, so the count is compared with the one before
        // the launch; one more request is the record itself.
        size_t before = server.Requested().size();
        Launch();
        RunRoad();
        EXPECT_EQ(Log(), kServerProblem);
        EXPECT_TRUE(Shown("Canvas/obj_tryAgain"));
        EXPECT_EQ(server.Requested().size(), before + 1) << "no catalogue requested";
        // The address still has the value ResetAll gave it. In the event id case field 0 was good
        // and field 5 was not, so the record has to be checked as a whole before any of it is
        // applied.
        EXPECT_EQ(IpPort::MenuIP, "ws://127.0.0.1:1");
        EXPECT_EQ(IpPort::fsokfgbr, "");
        EXPECT_EQ(IpPort::evntID, 0);
        // The scene of this case is destroyed before the next pass resets the shared state and
        // launches another.
        h.reset();
    }
}

TEST_F(LoadingRoad, APlainHttpAddressOfAnotherHostIsRefusedBeforeAnyRequest) {
    const std::string kInsecure = "آدرس سرور امن نیست (فقط https).";
    struct Case {
        const char* name;
        bool content;
    };
    for (const auto& c : {Case{"content", true}, Case{"sponsor", false}}) {
        SCOPED_TRACE(c.name);
        IpPort::ResetAll();
        auto& settings = startup::LoadingSettings::Current();
        // Both addresses are made good first, so the one replaced next is the only bad one of the
        // pass.
        settings.contentBase = settings.sponsorBase = server.BaseUrl();
        (c.content ? settings.contentBase : settings.sponsorBase) = "http://example.invalid";
        test::LogCapture log;
        const size_t before = server.Requested().size();
        Launch();
        RunRoad();
        EXPECT_EQ(Log(), kInsecure);
        EXPECT_TRUE(Shown("Canvas/obj_tryAgain"));
        // This holds for the sponsor case too: both addresses are checked at the start, so a bad
        // sponsor address also keeps the record from being fetched from a good host.
        EXPECT_EQ(server.Requested().size(), before) << "nothing fetched, the record least of all";
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, std::string("CLoading: refused the ") + c.name +
                                                         " address http://example.invalid: plain http only"));
        h.reset();
    }
    // The loopback server over plain http is this machine: the road runs.
    auto& settings = startup::LoadingSettings::Current();
    // The last pass left the sponsor address bad, so both are restored before the launch that has
    // to succeed.
    settings.contentBase = settings.sponsorBase = server.BaseUrl();
    ASSERT_TRUE(server.BaseUrl().starts_with("http://127.0.0.1:"));
    Launch();
    RunRoad();
    EXPECT_EQ(SceneIndex(), 1);
}

TEST_F(LoadingRoad, ABadSponsorListLogsTheFieldNameAndLengthOnly) {
    // An entry has its fields parted by ** and ends with ##. The fourth field is the time;
    // "secret-time" is 11 characters long, which is the length the log line must give in place of
    // the text.
    server.AddRoute(std::string(kSponsorPath),
                    Route(Sealed("7**ad.png**http://127.0.0.1:1/a**secret-time##")));
    test::LogCapture log;
    Launch();
    RunRoad();
    EXPECT_EQ(SceneIndex(), 1) << "the sponsors are extras: the road goes on";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "SponsorList: field time (11 bytes) does not read"));
    for (int level = 0; level < static_cast<int>(engine::LogLevel::Count); ++level)
        EXPECT_FALSE(log.Has(static_cast<engine::LogLevel>(level), "secret-time"));
}

TEST_F(LoadingRoad, AnErrorTextIsShownAsItStandsAndTryAgainFetchesAnew) {
    const std::string message = "سرور در حال به روز رسانی است";
    auto f = GoodFields();
    // Field 4 holds "null" when there is nothing to say; any other text stops the road and is
    // shown to the player.
    f[4] = message;
    ServeRecord(f);
    Launch();
    RunRoad();
    EXPECT_EQ(Log(), message);
    EXPECT_TRUE(Shown("Canvas/obj_tryAgain"));
    EXPECT_EQ(IpPort::fsokfgbr, "socket-secret") << "the fields before the message are applied";
    // The record is changed before the click, so reaching the menu proves that the second try read
    // the new one and not a kept copy.
    ServeRecord(GoodFields());
    test::Click(*h, "Canvas/obj_tryAgain");
    RunRoad();
    EXPECT_EQ(Requests(kRecordPath), 2u);
    EXPECT_EQ(SceneIndex(), 1);
}

TEST_F(LoadingRoad, VersionGate) {
    struct Case {
        std::string min, latest;
        bool stops, outdated;
    };
    // The application is 0.1.0.
    const Case cases[] = {
        {"0.2.0", "0.2.0", true, false},
        {"0.1.0", "0.1.1", false, true},
        {"0.1.0", "0.1.0", false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.min + " " + c.latest);
        IpPort::ResetAll();
        auto f = GoodFields();
        f[1] = c.min;
        f[2] = c.latest;
        ServeRecord(f);
        Launch();
        RunRoad();
        EXPECT_EQ(Shown("Canvas/obj_Update"), c.stops);
        EXPECT_EQ(SceneIndex() == 1, !c.stops);
        EXPECT_EQ(IpPort::isOutDated, c.outdated);
        h.reset();
    }
}

TEST_F(LoadingRoad, EveryCatalogueFailingStillReachesTheMenu) {
    // The record stays good, since the road cannot go on without it; the catalogues and the
    // sponsor list are the parts it can do without.
    for (auto& path : kCataloguePaths)
        server.AddRoute(path, Route("gone", 404));
    server.AddRoute(std::string(kSponsorPath), Route("gone", 404));
    Launch();
    // The cast gives null when the handler of that kind is of another type, which the loop below
    // checks before it uses the pointer.
    auto keeper = [](startup::CatalogueKind kind) {
        return dynamic_cast<startup::CatalogueTextKeeper*>(startup::CatalogueHandler::For(kind));
    };
    // The pointer is taken in the loading scene and used in the menu, so the handler has to
    // survive the change of scene.
    std::vector<startup::CatalogueTextKeeper*> keepers = {keeper(startup::CatalogueKind::Bundles)};
    RunRoad();
    ASSERT_EQ(SceneIndex(), 1);
    ASSERT_NE(startup::CAssetsHandler::Assets, nullptr);
    ASSERT_NE(startup::CAssetsHandler::Assets->lastCounts(), nullptr);
    EXPECT_GT(startup::CAssetsHandler::Assets->lastCounts()->fromBuiltIn, 0) << "the built-in item catalogue";
    for (auto* k : keepers) {
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->checks(), 1) << "the built-in copy is handed over";
    }
    ASSERT_NE(startup::CEventHandler::Events, nullptr);
    ASSERT_NE(startup::CEventHandler::Events->lastCounts(), nullptr);
    EXPECT_GT(startup::CEventHandler::Events->lastCounts()->fromBuiltIn, 0) << "the built-in event catalogue";
    EXPECT_EQ(IpPort::RoleGuides, "") << "no sponsor list, no role guide";
    const game::CRole2Handler* roles = game::CRole2Handler::Roles2;
    ASSERT_NE(roles, nullptr) << "the role catalogue survives into the menu";
    EXPECT_EQ(startup::CatalogueHandler::For(startup::CatalogueKind::Roles), roles);
    EXPECT_EQ(roles->lastCounts(), nullptr) << "no built-in role catalogue: Check never ran";
    EXPECT_TRUE(roles->allRoles.empty());
    // With no roles loaded a lookup gives null. RoleNotFound is a separate role that exists even
    // when the catalogue is empty.
    EXPECT_EQ(roles->GetRoleItemByID(1), nullptr);
    EXPECT_EQ(roles->RoleNotFound.id, 999);
}

TEST_F(LoadingRoad, TheRoleCatalogueIsBuiltOnTheWayAndAPictureThatFailsLeavesTheTeamsPicture) {
    // Any small picture of ours will do.
    auto png = engine::Resources::LoadBytes("Sprites/DefaultLogo");
    ASSERT_TRUE(png);
    test::HttpRoute picture = Route(std::string(png->begin(), png->end()));
    server.AddRoute("/pictures/good.png", picture);
    // The first role's picture has no route on the server and the second one's has. The third
    // entry, of team 4, carries no role but the text of the rules, so three entries have to give
    // two roles.
    const nlohmann::json catalogue = nlohmann::json::array({
        {{"FileName", "gone.png"},
         {"FileSize", "10"},
         {"MedalFileName", "null"},
         {"MedalFileSize", "0"},
         {"ID", "1"},
         {"Team", 1},
         {"Name", "پدرخوانده"},
         {"Desc", "رهبر مافیا"},
         {"URL", server.BaseUrl() + "/pictures/gone.png"},
         {"MedalURL", ""},
         {"isShown", "1"}},
        {{"FileName", "good.png"},
         {"FileSize", std::to_string(picture.body.size())},
         {"MedalFileName", "null"},
         {"MedalFileSize", "0"},
         {"ID", "2"},
         {"Team", 0},
         {"Name", "دکتر"},
         {"Desc", "درمان"},
         {"URL", server.BaseUrl() + "/pictures/good.png"},
         {"MedalURL", ""},
         {"isShown", "1"}},
        {{"Team", 4}, {"Desc", "قوانین"}},
    });
    // This replaces the empty catalogue that SetUp had put at the same path.
    server.AddRoute(kCataloguePaths[3], Route(catalogue.dump()));
    Launch();
    RunRoad();
    ASSERT_EQ(SceneIndex(), 1);
    const game::CRole2Handler* roles = game::CRole2Handler::Roles2;
    ASSERT_NE(roles, nullptr);
    ASSERT_EQ(roles->allRoles.size(), 2u);
    EXPECT_EQ(roles->rules, "قوانین");
    ASSERT_TRUE(roles->allRoles[0]->image && roles->allRoles[1]->image);
    // The failed picture is replaced by the default of its team, here team 1, so the role still
    // has an image. The second role shows the downloaded file under its own name.
    EXPECT_EQ(roles->allRoles[0]->image->name(), "Sprites/DefaultRoleMafia");
    EXPECT_EQ(roles->allRoles[1]->image->name(), "good.png");
    // A picture that fails is asked for once and not tried again.
    EXPECT_EQ(Requests("/pictures/gone.png"), 1u);
    EXPECT_FALSE(Shown("Canvas/obj_Downloader"));
}

TEST_F(LoadingRoad, TheControllerStartsBeforeTheSharedStateSoResetpassForgetsTheLogin) {
    // A stored login is needed first, with the name in the preferences and the password in the
    // credential store, because the reset has to clear both places.
    engine::Prefs::SetString("username", "ali");
    ASSERT_TRUE(engine::Credentials::Store().Set("password", "pw"));
    // SetUp has put the settings back to their defaults, so the changes go between it and the
    // launch, which copies them into IpPort.
    startup::LoadingSettings::Current().resetpass = true;
    startup::LoadingSettings::Current().market = 2;
    Launch();
    // Launch ends with the scene loaded; the starts run in the next frame, and the order between
    // them is what this test is about.
    h->Step();
    EXPECT_TRUE(IpPort::resetpass);
    EXPECT_EQ(IpPort::market, 2);
    EXPECT_FALSE(engine::Prefs::HasKey("username")) << "IpPort's start saw the copied setting";
    EXPECT_FALSE(engine::Credentials::Store().Get("password"));
    ASSERT_TRUE(h->RunUntil([&] { return !server.Requested().empty(); }));
    // The market picks the end of the record's file name: 2 gives Myket, where the default
    // settings give CafeBazaar.
    EXPECT_EQ(server.Requested().front(), "/morvik/LoadingInfo/LoadingInfo0-15-0Myket.php");
}

} // namespace
