#include "engine/Application.h"

#include "engine/DataFolder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace morvik;
using engine::Application;
using engine::DataFolder;
using engine::NetworkReachability;
namespace fs = std::filesystem;

namespace {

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
    Application::SetReachabilityProbe({});
    auto probed = Application::internetReachability();
    EXPECT_NE(probed, NetworkReachability::ReachableViaCarrierDataNetwork);
    Application::SetLoopbackReachable(true);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetLoopbackReachable(false);
}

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
    std::string replaced = Application::deviceUniqueIdentifier();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_EQ(FirstLine(second / "device_id"), replaced);
}

TEST(Application, OpenUrlAndQuitAreRecordedForTheHost) {
    Application::ClearOpenedUrls();
    Application::OpenURL("https://example.org/rules");
    Application::OpenURL("https://example.org/شرایط");
    EXPECT_EQ(Application::openedUrls(),
              (std::vector<std::string>{"https://example.org/rules", "https://example.org/شرایط"}));
    Application::ClearOpenedUrls();
    EXPECT_TRUE(Application::openedUrls().empty());

    EXPECT_FALSE(Application::isQuitting());
    Application::Quit();
    EXPECT_TRUE(Application::isQuitting());
    Application::ResetQuit();
    EXPECT_FALSE(Application::isQuitting());
}

} // namespace
