/*
 * Builds the loading scene in one pass: the event system, the screen's widgets, the loading
 * controller with its settings and widget handles, and then the handler objects. The widgets may
 * all be null, so whatever dereferences one here tests it first, while the controller and handlers
 * are created either way. Button clicks go back to the controller through a handle.
 */
#include "scenes/LoadingScene.h"

#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/ScreenLoad.h"
#include "engine/ui/WidgetBuilders.h"
#include "game/CRole2Handler.h"
#include "net/IpPort.h"
#include "scenes/LoadingWidgets.h"
#include "startup/CAssetsHandler.h"
#include "startup/CDownloadHandler.h"
#include "startup/CEventHandler.h"
#include "startup/CLoading.h"
#include "startup/CatalogueHandler.h"
#include "startup/LoadingSettings.h"
#include "ui/CameraResolution.h"
#include "ui/LoadingRotator.h"

namespace morvik::scenes {

using namespace engine::ui;
using engine::GameObject;
using engine::Handle;

namespace {

// The screen's widgets from its layout file; all null (and logged) when the file or a binding is bad,
// so the controllers still run, blind, rather than the game stopping.
LoadingWidgets LoadWidgets(engine::Scene& scene) {
    auto [widgets, tree] = LoadScreen<LoadingWidgets>(kLoadingScreen, scene, BindLoadingWidgets);
    // Without a tree there is no root to carry CameraResolution, so the scene goes on with the
    // default, all-null widgets.
    if (!tree)
        return {};
    GameObject& root = tree->gameObject();
    root.AddComponent<morvik::ui::CameraResolution>()._safeArea = Handle<RectTransform>(widgets.safeArea);
    if (widgets.obj_Loading)
        widgets.obj_Loading->AddComponent<morvik::ui::LoadingRotator>();
    return widgets;
}

template <typename T>
Handle<T> HandleTo(T* target) {
    // Deduces the handle type from the pointer, and takes the null pointers of a failed load as
    // well.
    return Handle<T>(target);
}

} // namespace

void BuildLoadingScene(engine::Scene& scene) {
    AddEventSystem(scene);
    LoadingWidgets widgets = LoadWidgets(scene);

    // The loading controller starts before the shared state, which reads what it copies.
    const auto& settings = startup::LoadingSettings::Current();
    // The fields are filled in after AddComponent has returned, so the component's constructor
    // cannot rely on them.
    auto& loading = scene.CreateObject("Loading").AddComponent<startup::CLoading>();
    loading.debug = settings.debug;
    loading.resetpass = settings.resetpass;
    loading.market = settings.market;
    loading.password = settings.startupPassword;
    loading.contentBase = settings.contentBase;
    loading.sponsorBase = settings.sponsorBase;
    loading.webPage = settings.webPage;
    loading.img_Loading = HandleTo(widgets.img_Loading);
    loading.txt_log = HandleTo(widgets.txt_log);
    loading.obj_Loading = HandleTo(widgets.obj_Loading);
    // The controller wants the object behind the button, and a null button must not be
    // dereferenced to reach it.
    loading.obj_tryAgain = HandleTo(widgets.obj_tryAgain ? &widgets.obj_tryAgain->gameObject() : nullptr);
    loading.obj_Update = HandleTo(widgets.obj_Update);
    loading.obj_Downloader = HandleTo(widgets.obj_Downloader);
    loading.img_DownloaderBar = HandleTo(widgets.img_DownloaderBar);
    // The click handlers copy this handle instead of keeping a reference, and ask it for the
    // controller at each click; if it is gone, the click does nothing.
    Handle<startup::CLoading> controller(loading);
    if (widgets.obj_tryAgain)
        widgets.obj_tryAgain->onClick.AddListener(loading, [controller] {
            if (auto* c = controller.Get())
                c->TryAgain();
        });
    if (widgets.butt_update)
        widgets.butt_update->onClick.AddListener(loading, [controller] {
            if (auto* c = controller.Get())
                c->GetLatestVersion();
        });

    // None of these objects needs a widget, so they are added even when the layout failed to load.
    scene.CreateObject("IpPort").AddComponent<net::IpPort>();
    scene.CreateObject("CAssetsHandler").AddComponent<startup::CAssetsHandler>();
    scene.CreateObject("CEventHandler").AddComponent<startup::CEventHandler>();
    scene.CreateObject("CDownloadHandler").AddComponent<startup::CDownloadHandler>();
    scene.CreateObject("CRole2Handler").AddComponent<game::CRole2Handler>();
    // Catalogues whose tables are not read yet keep their text for the handlers to come.
    using startup::CatalogueKind;
    // A kind that already has a handler is skipped, so it gets no text keeper beside it. The
    // number in the object's name is the kind's enum value.
    for (auto kind : {CatalogueKind::Items, CatalogueKind::Events, CatalogueKind::Bundles})
        if (!startup::CatalogueHandler::For(kind))
            scene.CreateObject("Catalogue" + std::to_string(static_cast<int>(kind)))
                .AddComponent<startup::CatalogueTextKeeper>(kind);
}

} // namespace morvik::scenes
