#pragma once
// What the program's own scenes need around them to run against a local server in a test: a data
// folder with its settings and credential store, a reachable network, and the server's content and
// sponsor address. Reset entirely at the end.

#include "engine/Application.h"
#include "engine/Credentials.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "net/IpPort.h"
#include "startup/LoadingSettings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace morvik::test {

struct ProgramEnvironment {
    static void SetUp(const TempDir& dir) {
        net::IpPort::ResetAll();
        engine::DataFolder::SetRoot(dir.path());
        ASSERT_TRUE(engine::Prefs::Open(dir / "prefs.sqlite"));
        engine::Credentials::Reset(platform::CredentialStore::Backend::File);
        engine::Application::SetReachabilityProbe(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
    }
    static void UseServer(const std::string& baseUrl) {
        auto& settings = startup::LoadingSettings::Current();
        settings = startup::LoadingSettings{};
        settings.contentBase = settings.sponsorBase = baseUrl;
    }
    static void TearDown() {
        engine::Application::SetReachabilityProbe({});
        engine::Prefs::Close();
        engine::Credentials::Reset();
        net::IpPort::ResetAll();
    }
};

} // namespace morvik::test
