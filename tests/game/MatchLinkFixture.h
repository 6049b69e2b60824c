#pragma once
// A game link on loopback with the match's managers and the dispatch plugged in: the lines a test sends
// through the peer reach the real handlers, one a frame.

#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CInGameRoleGuideUIHandler.h"
#include "game/CMapManager.h"
#include "game/CRole2Handler.h"
#include "game/CSpawn.h"
#include "game/CSponserHandler.h"
#include "game/CTheEndHandler.h"
#include "game/CUIHandler.h"
#include "game/GameDispatch.h"
#include "game/MatchManagers.h"
#include "tests/net/GameLinkRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvik::test {

struct MatchLinkFixture : ::testing::Test {
    void SetUp() override {
        rig.Start();
        auto& managers = rig.h.scene().CreateObject("MatchManagers");
        game::AddMatchManagers(managers);
        managers.AddComponent<game::CRole2Handler>();
        dispatch = &managers.AddComponent<game::GameDispatch>();
        rig.onDispatch = [this](const net::MessageLine& line) { dispatch->Dispatch(rig.Link(), line); };
        rig.h.Step();
        rig.Advance(4);
        ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(1).size() == 1; })); // Connect2Game
    }

    // Sends the lines and steps frames until the link has taken them all (bounded).
    // Frames take `frameSeconds` of game time (none unless told); over that time the keep-alive is held
    // off, since an answer to its ping would wait behind the lines.
    void Deliver(const std::vector<std::string>& lines, double frameSeconds = 0.0) {
        for (const auto& line : lines)
            rig.peer->Send(1, line);
        ASSERT_TRUE(
            TestWebSocketServer::WaitFor([&] { return rig.Link().w->queuedMessages() >= lines.size(); }));
        for (size_t i = 0; i < lines.size() + 5 && rig.Link().w->queuedMessages() > 0; ++i) {
            if (frameSeconds > 0)
                rig.Link().i_connection = 0;
            rig.h.StepBy(frameSeconds);
        }
        rig.h.Step();
        ASSERT_EQ(rig.Link().w->queuedMessages(), 0u);
    }

    // The commands of the error reports the peer received, waiting a little for the last to arrive.
    std::vector<std::string> ReportedCommands(size_t atLeast = 0) {
        std::vector<std::string> commands;
        rig.Pump([&] {
            commands.clear();
            for (const auto& line : rig.peer->Lines(1)) {
                auto items = net::Split(line, net::SPL);
                if (items.size() < 2 || items[0] != "ClientErrorReport")
                    continue;
                std::string command = items[1].substr(std::string_view("\nCommand : ").size());
                commands.push_back(command.substr(0, command.find("##")));
            }
            return commands.size() >= atLeast;
        });
        return commands;
    }

    game::CGameManager& GM() { return *game::CGameManager::GameManager; }
    game::CUIHandler& UI() { return *game::CUIHandler::UIHandler; }
    game::CSpawn& Spawn() { return *game::CSpawn::CSPAWN; }
    game::CChatManager& Chat() { return *game::CChatManager::ChatManager; }

    GameLinkRig rig;
    game::GameDispatch* dispatch = nullptr;
};

} // namespace morvik::test
