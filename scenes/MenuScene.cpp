#include "scenes/MenuScene.h"

#include "engine/Scene.h"
#include "engine/ui/WidgetBuilders.h"
#include "menu/CShopV2Handler.h"
#include "menu/MenuManagers.h"
#include "net/CMenuSvLink.h"
#include "startup/CDownloadHandler.h"
#include "ui/CTempButts.h"

namespace morvik::scenes {

void BuildMenuScene(engine::Scene& scene) {
    engine::ui::AddEventSystem(scene);
    auto& canvas = engine::ui::AddCanvas(scene, "Canvas", 0, {1080, 1920});
    engine::ui::AddImage(canvas.gameObject(), "img_Background", {1080, 1920})
        .SetColor({0.06f, 0.05f, 0.1f, 1});
    // The managers the menu server's messages are dispatched to, then the table and the link.
    menu::AddMenuManagers(scene.CreateObject("MenuShell"));
    // The sponsor media waiting since the loading scene may start once the menu link does.
    net::CMenuSvLink::hooks.OnStartDownloads = [] { startup::CDownloadHandler::b_startDL = true; };
    scene.CreateObject("MenuSvLink").AddComponent<net::CMenuSvLink>();
    // List rows reach the menu server through the link of whichever menu scene is loaded.
    morvik::ui::CTempButts::targets.menuSend = [](const std::string& line) {
        if (auto* link = net::CMenuSvLink::MenuSvLink; link && link->w)
            link->w->SendString(line);
    };
}

} // namespace morvik::scenes
