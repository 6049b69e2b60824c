#include "scenes/LoadingScene.h"

#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/WidgetBuilders.h"
#include "game/CRole2Handler.h"
#include "net/IpPort.h"
#include "scenes/SceneLook.h"
#include "startup/CAssetsHandler.h"
#include "startup/CDownloadHandler.h"
#include "startup/CEventHandler.h"
#include "startup/CLoading.h"
#include "startup/CatalogueHandler.h"
#include "startup/LoadingSettings.h"
#include "ui/CameraResolution.h"

namespace morvik::scenes {

using namespace engine::ui;
using engine::GameObject;
using engine::Handle;

namespace {

constexpr Color kBarColour{0.95f, 0.75f, 0.2f, 1};
constexpr Color kButtonColour{0.55f, 0.12f, 0.12f, 1};

Image& AddBar(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    auto& back = AddImage(parent, name + "_back", size, position);
    back.SetColor({0.2f, 0.2f, 0.25f, 1});
    auto& bar = AddImage(back.gameObject(), std::move(name), size);
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0);
    bar.SetColor(kBarColour);
    return bar;
}

Text& AddLabel(GameObject& parent, std::string name, std::string text, Vector2 size, Vector2 position = {}) {
    auto& label = AddText(parent, std::move(name), std::move(text), size);
    label.GetComponent<RectTransform>()->SetAnchoredPosition(position);
    label.SetRtl(true);
    label.SetAlignment(Alignment::MiddleCenter);
    label.SetFontSize(44);
    return label;
}

} // namespace

void BuildLoadingScene(engine::Scene& scene) {
    AddEventSystem(scene);
    auto& canvas = AddCanvas(scene, "Canvas", 0, kReference);
    GameObject& root = canvas.gameObject();
    AddImage(root, "img_Background", kReference).SetColor({0.05f, 0.05f, 0.08f, 1});
    auto& safeArea = AddRect(root, "SafeArea", kReference);
    safeArea.Stretch();
    root.AddComponent<morvik::ui::CameraResolution>()._safeArea = Handle<RectTransform>(safeArea);

    auto& bar = AddBar(root, "img_Loading", {800, 40}, {0, -500});
    auto& log = AddLabel(root, "txt_log", "", {1000, 200}, {0, -620});
    auto& spinner = AddImage(root, "obj_Loading", {120, 120}, {0, -350});
    spinner.SetColor(kBarColour);

    auto& tryAgain = AddButton(root, "obj_tryAgain", {420, 130}, {0, -350});
    tryAgain.GetComponent<Image>()->SetColor(kButtonColour);
    AddLabel(tryAgain.gameObject(), "txt_tryAgain", "تلاش مجدد", {420, 130});
    tryAgain.gameObject().SetActive(false);

    auto& update = AddImage(root, "obj_Update", {900, 500}, {0, 100});
    update.SetColor(kPanelColour);
    auto& updateButton = AddButton(update.gameObject(), "butt_update", {420, 130}, {0, -150});
    updateButton.GetComponent<Image>()->SetColor(kButtonColour);
    AddLabel(updateButton.gameObject(), "txt_update", "دریافت نسخه جدید", {420, 130});
    update.gameObject().SetActive(false);

    auto& downloader = AddImage(root, "obj_Downloader", {900, 260}, {0, 200});
    downloader.SetColor(kPanelColour);
    AddLabel(downloader.gameObject(), "txt_Downloader", "در حال دریافت فایل...", {800, 100}, {0, 50});
    auto& downloaderBar = AddBar(downloader.gameObject(), "img_DownloaderBar", {760, 30}, {0, -60});
    downloader.gameObject().SetActive(false);

    // The loading controller starts before the shared state, which reads what it copies.
    const auto& settings = startup::LoadingSettings::Current();
    auto& loading = scene.CreateObject("Loading").AddComponent<startup::CLoading>();
    loading.debug = settings.debug;
    loading.resetpass = settings.resetpass;
    loading.market = settings.market;
    loading.password = settings.startupPassword;
    loading.contentBase = settings.contentBase;
    loading.sponsorBase = settings.sponsorBase;
    loading.webPage = settings.webPage;
    loading.img_Loading = Handle<Image>(bar);
    loading.txt_log = Handle<Text>(log);
    loading.obj_Loading = Handle<GameObject>(spinner.gameObject());
    loading.obj_tryAgain = Handle<GameObject>(tryAgain.gameObject());
    loading.obj_Update = Handle<GameObject>(update.gameObject());
    loading.obj_Downloader = Handle<GameObject>(downloader.gameObject());
    loading.img_DownloaderBar = Handle<Image>(downloaderBar);
    Handle<startup::CLoading> controller(loading);
    tryAgain.onClick.AddListener(loading, [controller] {
        if (auto* c = controller.Get())
            c->TryAgain();
    });
    updateButton.onClick.AddListener(loading, [controller] {
        if (auto* c = controller.Get())
            c->GetLatestVersion();
    });

    scene.CreateObject("IpPort").AddComponent<net::IpPort>();
    scene.CreateObject("CAssetsHandler").AddComponent<startup::CAssetsHandler>();
    scene.CreateObject("CEventHandler").AddComponent<startup::CEventHandler>();
    scene.CreateObject("CDownloadHandler").AddComponent<startup::CDownloadHandler>();
    scene.CreateObject("CRole2Handler").AddComponent<game::CRole2Handler>();
    // Catalogues whose tables are not read yet keep their text for the handlers to come.
    using startup::CatalogueKind;
    for (auto kind : {CatalogueKind::Items, CatalogueKind::Events, CatalogueKind::Bundles})
        if (!startup::CatalogueHandler::For(kind))
            scene.CreateObject("Catalogue" + std::to_string(static_cast<int>(kind)))
                .AddComponent<startup::CatalogueTextKeeper>(kind);
}

} // namespace morvik::scenes
