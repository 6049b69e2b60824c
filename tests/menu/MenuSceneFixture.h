#pragma once
// A menu scene with the link, the dispatch table and every manager it calls, talking to a real loopback
// server. The link calls the scene's real seams: the shell boots, the real table dispatches.

#include "engine/Prefs.h"
#include "menu/BundlesCurrencySwitchability.h"
#include "menu/CAdHandler.h"
#include "menu/CAddPhoneNumberPanel.h"
#include "menu/CClanChatManager.h"
#include "menu/CClanHandler.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/CLeaderBoardHandler.h"
#include "menu/CLotteryHandler.h"
#include "menu/CMenuUIHandle.h"
#include "menu/CNotificationsManager.h"
#include "menu/CShopV2Handler.h"
#include "menu/CWheelHandler.h"
#include "menu/DailyRewardHandler.h"
#include "menu/InvitedFriendsList.h"
#include "menu/MenuDispatch.h"
#include "menu/MenuManagers.h"
#include "menu/MenuSceneSeams.h"
#include "menu/PlayPartyHandler.h"
#include "menu/StartMenuHandler.h"
#include "net/MessageLine.h"
#include "tests/net/MenuLinkFixture.h"

#include <string>
#include <vector>

namespace morvik::test {

struct MenuSceneFixture : MenuLinkFixture {
    menu::MenuDispatch* dispatch = nullptr;

    void SetUp() override {
        MenuLinkFixture::SetUp();
        engine::Prefs::DeleteAll();
    }
    void TearDown() override {
        MenuLinkFixture::TearDown();
        engine::Prefs::DeleteAll();
    }

    void StartMenu(const std::function<void()>& beforeStart = {}) {
        auto previous = peer->connection();
        h.reset();
        link = nullptr;
        h = std::make_unique<Harness>(0.0);
        h->LoadScene(1, [this](engine::Scene& s) {
            auto& shell = s.CreateObject("Menu");
            auto& seams = menu::AddMenuManagers(shell);
            dispatch = seams.dispatch.Get();
            link = &s.CreateObject("CMenuSvLink").AddComponent<net::CMenuSvLink>();
            seams.Connect(*link);
        });
        if (beforeStart)
            beforeStart();
        ASSERT_TRUE(h->RunUntil([&] {
            auto* shell = menu::CMenuUIHandle::MenuUIHandle;
            return shell && shell->boots == 1;
        }));
        // The client may see the socket open before the server has recorded the new connection.
        if (link->w && link->w->isConnected()) {
            ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return peer->connection() != previous; }));
        }
    }

    static menu::CMenuUIHandle& Menu() { return *menu::CMenuUIHandle::MenuUIHandle; }
    static menu::CShopV2Handler& Shop() { return *menu::CShopV2Handler::ShopHandler; }

    static std::string Line(std::string_view command, const std::vector<std::string>& fields) {
        return net::Join(command, fields);
    }
    // One line from the server, handled on the next frame.
    void Deliver(const std::string& line) {
        peer->Send(line);
        WaitQueued(1);
        h->Step();
    }
    // The client error reports the server has got: their command texts (field 1).
    std::vector<std::string> Reports() const {
        std::vector<std::string> cmds;
        for (auto& l : peer->Lines())
            if (net::CommandOf(l) == "ClientErrorReport") {
                auto items = net::Split(l, net::SPL);
                std::string cmd = items.size() > 1 ? items[1] : "";
                constexpr std::string_view kPrefix = "\nCommand : ";
                if (cmd.starts_with(kPrefix))
                    cmd.erase(0, kPrefix.size());
                cmds.push_back(cmd);
            }
        return cmds;
    }
};

} // namespace morvik::test
