#pragma once
// The program's own menu scene against a loopback server that records what the client sends, with the
// shell's screens at hand: a case resets which screens are open and the screen name, runs, and reads
// back what is open and what was sent.
#include "engine/Animator.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuScreens.h"
#include "net/MessageLine.h"
#include "scenes/MenuScene.h"
#include "tests/menu/MenuSceneFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace morvik::test {

// Every screen the navigation names.
inline const std::vector<std::string> kScreens = {
    "anm_Butts",     "an_scoreboard", "settings",   "reward",       "an_guide2",   "news",          "friends",
    "notifications", "leaderboard",   "newShop",    "lottery",      "anm_Clans",   "modeselection", "play",
    "an_FindV2",     "start",         "anm_Choose", "anm_NoEnergy", "anm_UBanned", "anm_TextError",
};

using Screens = std::set<std::string>;
inline const Screens kMain = {"anm_Butts", "an_scoreboard"};
inline Screens With(Screens s, std::initializer_list<std::string> more) {
    s.insert(more);
    return s;
}
inline const Screens kScore = {"an_scoreboard"};

struct MenuSceneRig : MenuSceneFixture {
    menu::CMenuUIHandle* shell = nullptr;
    menu::MenuScreens* screens = nullptr;

    void SetUp() override {
        MenuSceneFixture::SetUp();
        h = std::make_unique<Harness>(0.05);
        h->LoadScene(1, scenes::BuildMenuScene);
        ASSERT_TRUE(h->RunUntil([&] {
            return menu::CMenuUIHandle::MenuUIHandle && menu::CMenuUIHandle::MenuUIHandle->boots == 1;
        }));
        shell = menu::CMenuUIHandle::MenuUIHandle;
        screens = shell->screens.Get();
        link = shell->link.Get();
        ASSERT_NE(screens, nullptr);
        ASSERT_TRUE(link && link->isConnected);
        ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return peer->connection() != 0; }));
    }

    void Reset(const Screens& open, const std::string& phase) {
        // A line from the server now and then keeps the link's watchdog from giving the connection up.
        peer->Send("Pong");
        WaitQueued(1);
        h->Step();
        for (const auto& name : kScreens)
            if (open.contains(name))
                screens->Open(name);
            else
                screens->Close(name);
        shell->menuPhase = phase;
        shell->Waiting(false);
        h->Advance(1);
    }
    Screens OpenScreens() const {
        Screens open;
        for (const auto& name : kScreens)
            if (screens->IsOpen(name))
                open.insert(name);
        return open;
    }
    // The commands the client sent since `from` lines, fenced by a marker so the list is complete.
    std::vector<std::string> SentSince(size_t from) {
        Sync();
        std::vector<std::string> commands;
        const auto lines = peer->Lines();
        for (size_t i = from; i < lines.size(); ++i) {
            const auto command = std::string(net::CommandOf(lines[i]));
            if (command != "RefreshVars" && command != "Ping")
                commands.push_back(command);
        }
        return commands;
    }
};

} // namespace morvik::test
