#include "devserver/DevServer.h"
#include "engine/SceneManager.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "net/MessageLine.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using namespace morvik;
using net::IpPort;

namespace {

// The match scene's link joins a match of the local game server over a real socket.
TEST(GameEndToEnd, JoinsAMatchOfTheLocalGameServerAndKeepsItAlive) {
    IpPort::ResetAll();
    auto started = devserver::DevServer::Start({});
    ASSERT_TRUE(started) << started.error();
    auto server = std::move(started).value();
    IpPort::ip = "127.0.0.1";
    IpPort::port = std::to_string(server->GamePort());
    IpPort::gameID = "g1";
    IpPort::id = 42;
    IpPort::fsokfgbr = devserver::DevServerOptions{}.socketPassword;

    std::vector<std::string> received;
    {
        test::Harness h;
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(2);
        h.Step(2); // the scene loads at the end of the first frame; the link starts in the next
        auto* link = net::CSvLink::SvLink;
        ASSERT_NE(link, nullptr);
        link->OnMessage = [&](net::CSvLink&, const net::MessageLine& line) {
            received.push_back(line.command());
        };
        h.Advance(3.9);
        EXPECT_TRUE(server->Game().Connections().empty()) << "nothing before the 4 s delay";
        auto lines = [&](std::string_view command) {
            auto ids = server->Game().Connections();
            return ids.empty() ? std::vector<std::string>{} : server->Game().Log(ids.back())->With(command);
        };
        ASSERT_TRUE(h.RunUntil([&] { return lines("Ping").size() >= 2; }, std::chrono::seconds(30)));
        EXPECT_EQ(lines("Connect2Game").front(), net::Join("Connect2Game", {"42", "g1"}));
        EXPECT_EQ(lines("SetUserID").size(), 1u);
        for (auto command : {"InfoList", "YourID", "Role", "SelectedMap"})
            EXPECT_NE(std::find(received.begin(), received.end(), command), received.end()) << command;
        EXPECT_LE(link->i_connection, 1) << "pings are answered";
    }
    IpPort::ResetAll();
}

} // namespace
