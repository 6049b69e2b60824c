#include "scenes/MenuScene.h"

#include "engine/Scene.h"
#include "engine/ui/WidgetBuilders.h"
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
#include "menu/PlayPartyHandler.h"
#include "menu/StartMenuHandler.h"
#include "net/CMenuSvLink.h"
#include "ui/CTempButts.h"

namespace morvik::scenes {

void BuildMenuScene(engine::Scene& scene) {
    engine::ui::AddEventSystem(scene);
    auto& canvas = engine::ui::AddCanvas(scene, "Canvas", 0, {1080, 1920});
    engine::ui::AddImage(canvas.gameObject(), "img_Background", {1080, 1920})
        .SetColor({0.06f, 0.05f, 0.1f, 1});
    // The managers the menu server's messages are dispatched to, then the table and the link.
    auto& shell = scene.CreateObject("MenuShell");
    shell.AddComponent<menu::CMenuUIHandle>();
    shell.AddComponent<menu::CShopV2Handler>();
    shell.AddComponent<menu::CClanHandler>();
    shell.AddComponent<menu::CClanChatManager>();
    shell.AddComponent<menu::PlayPartyHandler>();
    shell.AddComponent<menu::CFind_PlaygroundHandler>();
    shell.AddComponent<menu::StartMenuHandler>();
    shell.AddComponent<menu::CLeaderBoardHandler>();
    shell.AddComponent<menu::CLotteryHandler>();
    shell.AddComponent<menu::CWheelHandler>();
    shell.AddComponent<menu::DailyRewardHandler>();
    shell.AddComponent<menu::CAdHandler>();
    shell.AddComponent<menu::CAddPhoneNumberPanel>();
    shell.AddComponent<menu::InvitedFriendsList>();
    shell.AddComponent<menu::CNotificationsManager>();
    shell.AddComponent<menu::BundlesCurrencySwitchability>();
    shell.AddComponent<menu::MenuDispatch>();
    scene.CreateObject("MenuSvLink").AddComponent<net::CMenuSvLink>();
    // List rows reach the menu server through the link of whichever menu scene is loaded.
    morvik::ui::CTempButts::targets.menuSend = [](const std::string& line) {
        if (auto* link = net::CMenuSvLink::MenuSvLink; link && link->w)
            link->w->SendString(line);
    };
}

} // namespace morvik::scenes
