/*
 * Checks the process-wide application services: fixed facts, network reachability, the stored
 * device id, opening addresses and the quit request. The state behind them is static and outlives
 * a test, so the tests install a probe, handler or data folder, check the result, and clear
 * probes, handlers, address lists and flags that later tests could see.
 */
#include "engine/Application.h"

#include "engine/DataFolder.h"
#include "engine/UrlHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace morvik;
using engine::Application;
using engine::DataFolder;
using engine::NetworkReachability;
namespace fs = std::filesystem;

namespace {

// Gives an empty string when the file is missing or empty, so a comparison with a real id then
// fails.
std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

TEST(Application, FixedFacts) {
    EXPECT_EQ(Application::version(), MORVIK_VERSION);
    EXPECT_EQ(Application::identifier(), "com.morvik.client");
    EXPECT_FALSE(Application::deviceModel().empty());
}

TEST(Application, ReachabilityComesFromTheProbe) {
    for (auto state : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                       NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Application::SetReachabilityProbe([state] { return state; });
        EXPECT_EQ(Application::internetReachability(), state);
    }
    // An empty probe brings back the built-in one. Its answer may differ between machines, so the
    // test rules out only the carrier network, and then uses the loopback switch to get a definite
    // answer.
    Application::SetReachabilityProbe({});
    auto probed = Application::internetReachability();
    EXPECT_NE(probed, NetworkReachability::ReachableViaCarrierDataNetwork);
    Application::SetLoopbackReachable(true);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetLoopbackReachable(false);
}

// The id is 32 characters long and is the first line of device_id under the current root.
// Switching roots back and forth shows that the id belongs to the folder and not to the process.
TEST(Application, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    test::TempDir first;
    test::TempDir second;
    DataFolder::SetRoot(first.path());
    std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(FirstLine(first / "device_id"), id);
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

    // Another folder is another install; the first folder's id is read back, not made again.
    DataFolder::SetRoot(second.path());
    std::string other = Application::deviceUniqueIdentifier();
    EXPECT_NE(other, id);
    DataFolder::SetRoot(first.path());
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

    // A damaged file is replaced by a new id.
    second.Write("device_id", "not an id");
    DataFolder::SetRoot(second.path());
    // The second folder already had an id, now overwritten with text of the wrong form. The call
    // must return a full-length id and leave that same id in the file.
    std::string replaced = Application::deviceUniqueIdentifier();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_EQ(FirstLine(second / "device_id"), replaced);
}

// What the desktop host's handler would be given.
class RecordingHandler final : public engine::UrlHandler {
public:
    explicit RecordingHandler(std::vector<std::string>& opened) : m_opened(opened) {}
    void Open(const std::string& url) override { m_opened.push_back(url); }

private:
    // A reference, because the application takes ownership of the handler while the test keeps the
    // list. The list must outlive the handler.
    std::vector<std::string>& m_opened;
};

TEST(Application, OpenUrlHandsOnlyWebAndMailAddressesToTheHandler) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is compared without regard to case and has to start the string, so a leading
    // space, a leading colon or a missing scheme is refused. Non-ASCII letters in the path are
    // accepted, but a line break is not, even after a valid start.
    const Case cases[] = {
        {"https://example.org/rules", true},
        {"http://example.org/شرایط", true},
        {"HTTPS://Example.org/", true},
        {"mailto:help@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"tg://resolve?domain=x", false},
        {"ftp://example.org/", false},
        {"/usr/bin/xterm", false},
        {"example.org/page", false},
        {"https", false},
        {":https://x", false},
        {"", false},
        {" https://example.org", false},
        {"https://example.org/\n--help", false},
    };
    std::vector<std::string> handed;
    Application::SetUrlHandler(std::make_unique<RecordingHandler>(handed));
    // The list of opened addresses is static, so entries left from earlier calls would break the
    // exact comparison below.
    Application::ClearOpenedUrls();
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // A fresh capture for each address keeps one refusal's warning from being counted for the
        // next.
        test::LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
        EXPECT_EQ(log.Has(engine::LogLevel::Warning, "refused"), !c.opened) << c.url;
        if (c.opened)
            expected.emplace_back(c.url);
    }
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(Application::openedUrls(), expected);

    // Without a handler (headless) the address is recorded and logged, and nothing else happens.
    Application::SetUrlHandler(nullptr);
    test::LogCapture log;
    EXPECT_TRUE(Application::OpenURL("https://example.org/pay?token=s3cret#top"));
    // The handler's list has not grown, while the application's own record keeps the full address
    // including the query. Only the log line leaves the query out.
    EXPECT_EQ(handed.size(), expected.size());
    EXPECT_EQ(Application::openedUrls().back(), "https://example.org/pay?token=s3cret#top");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "https://example.org/pay"));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "s3cret")) << "a query may carry a token";
    Application::ClearOpenedUrls();
    EXPECT_TRUE(Application::openedUrls().empty());
}

TEST(Application, QuitIsRecordedForTheHost) {
    EXPECT_FALSE(Application::isQuitting());
    // Quit only raises a flag here, and the process runs on to the next line. The flag is static,
    // so it is reset before other tests run.
    Application::Quit();
    EXPECT_TRUE(Application::isQuitting());
    Application::ResetQuit();
    EXPECT_FALSE(Application::isQuitting());
}

} // namespace
