#pragma once
// CLoading: the loading scene's controller. It checks the network, fetches and decrypts the start-up
// record, applies the version gate, runs the catalogue chain in its fixed order and loads the menu
// scene while the progress bar runs on. Every step is a routine; each starts the next, so the road is
// one chain that never runs a step twice.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Envelope.h"
#include "startup/CatalogueKind.h"
#include "startup/DownloadPanel.h"

#include <string>
#include <string_view>

namespace morvik::startup {

class CLoading final : public engine::Component, public DownloadPanel {
public:
    // The first CLoading that starts; catalogue loaders show their download panel through it.
    static inline CLoading* Loader = nullptr;

    // Scene settings, copied from LoadingSettings by the scene builder.
    bool debug = false;
    bool resetpass = false;
    int market = 0;
    std::string password = "vyrqetnuh";
    std::string contentBase;
    std::string sponsorBase;
    std::string webPage;

    engine::Handle<engine::ui::Image> img_Loading;
    engine::Handle<engine::ui::Text> txt_log;
    engine::Handle<engine::GameObject> obj_Loading;
    engine::Handle<engine::GameObject> obj_tryAgain;
    engine::Handle<engine::GameObject> obj_Update;
    engine::Handle<engine::GameObject> obj_Downloader;
    engine::Handle<engine::ui::Image> img_DownloaderBar;

    net::EnvelopeKey key{};
    net::EnvelopeIv iv{};

    void TryAgain();
    void GetLatestVersion();
    static std::string DecryptString(std::string_view cipherText, const net::EnvelopeKey& key,
                                     const net::EnvelopeIv& iv);

    // The file-download panel of the catalogue loaders.
    void Show(bool shown) override;
    void SetProgress(float fill) override;

    // The path of the start-up record for a store edition.
    static std::string_view RecordPath(int market, bool debug);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckUp();
    engine::Routine SponserCheck();
    engine::Routine GetCatalogue(CatalogueStep step);
    engine::Routine AsyncLoadScene();

    void SetFill(float fill);
    void SetLog(std::string_view text);
    void ShowTryAgain();
};

} // namespace morvik::startup
