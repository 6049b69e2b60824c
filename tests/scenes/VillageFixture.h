#pragma once
// The match scene as registered, its game link connected to a peer on loopback that answers pings, with
// a fresh data folder: lines the test sends reach the real handlers and act on the scene's own world.

#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "game/CMapManager.h"
#include "game/CSpawn.h"
#include "game/GameCameraAnimator.h"
#include "game/GameCameraDragger.h"
#include "game/GameDispatch.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "net/MessageLine.h"
#include "scenes/SceneRegistry.h"
#include "startup/BuiltInItems.h"
#include "startup/CAssetsHandler.h"
#include "startup/ImageUtils.h"
#include "tests/net/GamePeer.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace morvik::test {

struct VillageFixture : ::testing::Test {
    // Loopback lines take longer on sanitized builds.
    static constexpr std::chrono::seconds kSlowHost{30};

    std::unique_ptr<TestWebSocketServer> server = std::move(TestWebSocketServer::Create()).value();
    GamePeer* peer = nullptr;
    TempDir dir;
    Harness h;

    void SetUp() override {
        engine::DataFolder::SetRoot(dir / "data");
        startup::ImageUtils::ClearSprites();
        net::IpPort::ResetAll();
        net::IpPort::ip = "127.0.0.1";
        net::IpPort::port = std::to_string(server->Port());
        net::IpPort::id = 42;
        net::IpPort::gameID = "g7";
        net::IpPort::fsokfgbr = "pw";
        auto handler = std::make_unique<GamePeer>(*server, "pw");
        peer = handler.get();
        peer->SendOnOpen({"Connected2Game"});
        peer->AnswerTo("Ping", {"Pong"});
        server->SetHandler(std::move(handler));
        scenes::RegisterScenes();
        LoadCatalogue();
        engine::SceneManager::LoadScene(2);
        h.Step(2);
        ASSERT_TRUE(h.RunUntil([] {
            auto* link = net::CSvLink::SvLink;
            return link && link->w && link->w->isConnected();
        }));
        ASSERT_TRUE(h.RunUntil([&] { return !peer->Lines(1).empty(); }));
    }
    void TearDown() override {
        h.RunUntil([] { return startup::ImageUtils::PendingLoads() == 0; });
        net::IpPort::ResetAll();
        startup::ImageUtils::ClearSprites();
    }

    // The built-in item catalogue, as the loading scene leaves it for the match.
    struct CatalogueLoader : engine::Component {
        bool done = false;
        engine::Routine Load(startup::CAssetsHandler& assets, std::string json) {
            co_await assets.Check(std::move(json));
            done = true;
        }
    };
    void LoadCatalogue() {
        auto& object = h.scene().CreateObject("Assets");
        auto& assets = object.AddComponent<startup::CAssetsHandler>();
        auto& loader = object.AddComponent<CatalogueLoader>();
        auto json = engine::Resources::LoadText(startup::kDefaultItemsJson);
        ASSERT_TRUE(json.has_value());
        h.Step();
        loader.StartRoutine(loader.Load(assets, *json));
        ASSERT_TRUE(h.RunUntil([&] { return loader.done; }));
    }

    // Sends the lines through the peer and steps frames until the dispatch has handled each of them.
    void DeliverOverLink(const std::vector<std::string>& lines) {
        auto* dispatch = game::GameDispatch::instance;
        ASSERT_NE(dispatch, nullptr);
        std::map<game::GameReceived, uint64_t> expected;
        for (const auto& line : lines) {
            auto command = game::GameDispatch::Find(net::CommandOf(line));
            ASSERT_TRUE(command.has_value()) << line;
            if (!expected.contains(*command))
                expected[*command] = dispatch->HandledCount(*command);
            ++expected[*command];
        }
        for (const auto& line : lines)
            peer->Send(1, line);
        ASSERT_TRUE(h.RunUntil(
            [&] {
                for (auto [command, count] : expected)
                    if (dispatch->HandledCount(command) < count)
                        return false;
                return true;
            },
            kSlowHost));
        h.Step();
    }
    // The lines handed to the scene's dispatch as the link hands them over, one a frame, so the tests of
    // what the lines do wait on no socket.
    void Deliver(const std::vector<std::string>& lines) {
        auto* dispatch = game::GameDispatch::instance;
        auto* link = net::CSvLink::SvLink;
        ASSERT_NE(dispatch, nullptr);
        ASSERT_NE(link, nullptr);
        for (const auto& text : lines) {
            net::MessageLine line(text);
            dispatch->Dispatch(*link, line);
            h.Step();
        }
    }

    // A map the server names, with or without the overlays' JSON; stepped until it is shown.
    void Select(int id, std::optional<std::string> json = std::nullopt) {
        std::vector<std::string> fields{std::to_string(id)};
        if (json)
            fields.push_back(*json);
        Deliver({net::Join("SelectedMap", fields)});
        ASSERT_TRUE(h.RunUntil([&] { return Map().mapShown(); }, kSlowHost));
    }

    // An "InfoList" of `count` players: ids 100 and up, character, house, animation and tomb ids.
    static std::string InfoList(int count, int character = 1, int animation = 0) {
        return InfoListOf(std::vector<int>(static_cast<size_t>(count), character), animation);
    }
    static std::string InfoListOf(const std::vector<int>& characters, int animation = 0) {
        std::vector<std::string> records;
        for (size_t i = 0; i < characters.size(); ++i)
            records.push_back(net::JoinRecord({std::to_string(100 + i), "p" + std::to_string(i),
                                               std::to_string(characters[i]), std::to_string(i % 2),
                                               std::to_string(animation), std::to_string(i % 2)}));
        return net::Join("InfoList", records);
    }

    static game::CMapManager& Map() { return *game::CMapManager::MapManager; }
    static game::CSpawn& Spawn() { return *game::CSpawn::CSPAWN; }
    static game::GameCameraAnimator& Camera() { return *game::GameCameraAnimator::instance; }
    bool Shown(std::string_view path) const {
        auto* object = h.Find(path);
        return object && object->activeInHierarchy();
    }
};

} // namespace morvik::test
