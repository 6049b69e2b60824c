/*
 * Runs the start of the game as one chain of routines, from the network test to the loaded menu
 * scene. Start derives the key, then CheckUp fetches, decrypts and applies the start-up record and
 * compares versions; after that it awaits SponserCheck, GetCatalogue for each catalogue step and
 * AsyncLoadScene in turn. A failure up to the version gate ends the chain with a message and a
 * try-again or update object, while a failed sponsor list or catalogue download lets it go on.
 * TryAgain begins again at CheckUp with the key that Start left in the component.
 */
#include "startup/CLoading.h"

#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/WebRequest.h"
#include "net/IpPort.h"
#include "net/MessageLine.h"
#include "net/SceneIndex.h"
#include "startup/CDownloadHandler.h"
#include "startup/CatalogueHandler.h"
#include "startup/LoadingSettings.h"
#include "startup/StartupRecord.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace morvik::startup {

using engine::Routine;
using net::IpPort;

namespace {

constexpr std::string_view kNoInternet = "شما به اینترنت دسترسی ندارید.";
constexpr std::string_view kConnecting = "در حال ارتباط با سرور...";
constexpr std::string_view kServerProblem = "مشکلی در ارتباط با سرور پیش آمده.";
constexpr std::string_view kReceiving = "در حال دریافت اطلاعات...";
constexpr std::string_view kTooOld = "نسخه مورویک شما قدیمیست!\nلطفا نسخه آخر را دریافت کنید.";
constexpr std::string_view kLoadingGame = "در حال بارگذاری بازی...";
constexpr std::string_view kInsecureAddress = "آدرس سرور امن نیست (فقط https).";
constexpr std::string_view kSponsorListPath = "/morvik/SponserFiles/SponsersList.php";

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// A handle whose object is missing or gone is passed over, so a scene may leave out any of these
// objects.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

// The fields stay as text. For a role guide they are the mark "-2", file name and address; for a
// sponsor they are id, name, address and time.
struct SponsorRecord {
    bool roleGuide = false;
    std::vector<std::string> fields;
};

// Records separated by "##", fields by "**"; empty records skipped. Read whole before anything happens.
Result<std::vector<SponsorRecord>> ParseSponsorList(std::string_view text) {
    // One bad record refuses the whole list, so the caller never acts on half of it. For example
    // "-2**g.txt**u" has the three fields a role guide needs, but "7**a.png**u" is refused because
    // a sponsor needs a fourth, the time.
    std::vector<SponsorRecord> records;
    for (auto& raw : net::Split(text, "##")) {
        if (raw.empty())
            continue;
        SponsorRecord record;
        record.fields = net::Split(raw, "**");
        record.roleGuide = record.fields[0] == "-2";
        if (record.fields.size() < (record.roleGuide ? 3u : 4u))
            return MakeError("SponsorList: a record has too few fields");
        if (!record.roleGuide) {
            // A bad field is named with its length only: none of its text reaches the log.
            for (auto [index, name] : {std::pair<size_t, std::string_view>{0, "id"}, {3, "time"}}) {
                // The number is parsed only to see whether it can be; SponserCheck parses it again
                // and relies on this test, having no handler for LineError there.
                try {
                    (void)net::ParseInt(record.fields[index]);
                } catch (const net::LineError&) {
                    return MakeError(FieldFault("SponsorList", name, record.fields[index]));
                }
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

// Only markets 0 and 2 have a record of their own, and debug overrides both: market 2 with debug
// set gets the same path as market 1.
std::string_view CLoading::RecordPath(int market, bool debug) {
    if (!debug && market == 0)
        return "/morvik/LoadingInfo/LoadingInfo0-15-0CafeBazaar.php";
    if (!debug && market == 2)
        return "/morvik/LoadingInfo/LoadingInfo0-15-0Myket.php";
    return "/morvik/LoadingInfo/LoadingInfoTest2.php";
}

std::string CLoading::DecryptString(std::string_view cipherText, const net::EnvelopeKey& k,
                                    const net::EnvelopeIv& i) {
    return net::Envelope::DecryptString(cipherText, k, i);
}

void CLoading::Start() {
    engine::Application::SetTargetFrameRate(60);
    // Diagnostic lines of the start: how the number formats come out on this machine.
    for (auto line : {"1,05", "1/05", "1.05", "1.1", "Start Loading"})
        engine::Log::Info(line);
    // Only the first loader to start becomes the current download panel.
    if (!Loader) {
        Loader = this;
        DownloadPanel::SetCurrent(this);
    }
    // Derived before the network test, because after an offline start TryAgain goes straight to
    // CheckUp, which needs both values to decrypt the record.
    key = net::Envelope::DeriveKey(password);
    iv = net::Envelope::ZeroIv();
    IpPort::resetpass = resetpass;
    IpPort::market = market;
    if (Online()) {
        (void)StartRoutine(CheckUp());
    } else {
        SetLog(kNoInternet);
        SetShown(obj_Loading, false);
        SetShown(obj_tryAgain, true);
    }
}

void CLoading::OnDestroy() {
    // Nothing uses the loader once its scene is gone; do not leave the field dangling.
    if (Loader == this)
        Loader = nullptr;
}

void CLoading::TryAgain() {
    SetShown(obj_Loading, true);
    SetShown(obj_tryAgain, false);
    // Any chain still waiting is ended before the new one starts; otherwise two would fetch and
    // apply the record side by side.
    StopAllRoutines();
    (void)StartRoutine(CheckUp());
}

void CLoading::GetLatestVersion() {
    engine::Application::OpenURL(webPage);
}

void CLoading::SetFill(float fill) {
    if (auto* image = img_Loading.Get())
        image->SetFillAmount(fill);
}

void CLoading::SetLog(std::string_view text) {
    if (auto* t = txt_log.Get())
        t->SetText(std::string(text));
}

void CLoading::ShowTryAgain() {
    SetShown(obj_Loading, false);
    SetShown(obj_tryAgain, true);
}

void CLoading::Show(bool shown) {
    SetShown(obj_Downloader, shown);
}

void CLoading::SetProgress(float fill) {
    if (auto* bar = img_DownloaderBar.Get())
        bar->SetFillAmount(fill);
}

// Each early exit sets its message and its object before co_return, so the player is never left
// with a stopped bar and no way on. The fill steps here run from 0.05 to 0.6, and SponserCheck
// sets 0.4 and 0.5 in between.
Routine CLoading::CheckUp() {
    SetFill(0.05f);
    co_await engine::WaitSeconds{0.1};
    if (!Online()) {
        SetLog(kNoInternet);
        ShowTryAgain();
        co_return;
    }
    // The record carries the socket password: it never travels in the clear past this machine.
    for (const auto& [name, base] : {std::pair<std::string_view, const std::string&>{"content", contentBase},
                                     {"sponsor", sponsorBase}}) {
        if (IsSafeAddress(base))
            continue;
        engine::Log::Error("CLoading: refused the " + std::string(name) + " address " +
                           engine::Log::Printable(base) +
                           ": plain http only to this machine, https otherwise");
        SetLog(kInsecureAddress);
        ShowTryAgain();
        co_return;
    }
    SetLog(kConnecting);
    SetFill(0.1f);
    IpPort::debug = debug;
    auto request = engine::WebRequest::Get(contentBase + std::string(RecordPath(market, debug)));
    co_await request;
    if (!request.ok()) {
        engine::Log::Error(request.error());
        SetLog(kServerProblem);
        ShowTryAgain();
        co_return;
    }
    SetLog(kReceiving);
    // The record carries the socket password: it is parsed whole and never logged.
    Result<StartupRecord> record = MakeError("StartupRecord: not decrypted");
    // A text that does not decode throws, while one that decodes but does not parse returns an
    // error; the catch turns the first into the second, so one test below covers both.
    try {
        record = ParseStartupRecord(DecryptString(request.text(), key, iv));
    } catch (const net::DecodeError& e) {
        record = MakeError(e.what());
    }
    if (!record) {
        engine::Log::Error(record.error());
        SetLog(kServerProblem);
        ShowTryAgain();
        co_return;
    }
    // The values are applied before the record's error and the version are looked at, so they are
    // in place even when the chain stops at either. "null" is compared as text: it is the record's
    // way of saying there is no error.
    record->Apply();
    if (record->error != "null") {
        SetLog(record->error);
        ShowTryAgain();
        co_return;
    }
    // An application version that cannot be parsed counts as too old, so an unknown build does not
    // pass the gate.
    auto own = ParseVersion(engine::Application::version());
    auto verdict =
        own ? CheckForUpdates(*own, record->minVersion, record->latestVersion) : VersionVerdict::TooOld;
    if (verdict == VersionVerdict::TooOld) {
        SetLog(kTooOld);
        SetShown(obj_Loading, false);
        SetShown(obj_Update, true);
        co_return;
    }
    // An outdated version is merely marked and the start goes on; only TooOld stops it.
    if (verdict == VersionVerdict::OutDated)
        IpPort::isOutDated = true;
    SetFill(0.3f);
    // Awaited one after another, so the catalogues load in the order of kCatalogueSteps and the
    // menu scene is not requested before the last one ends.
    co_await SponserCheck();
    for (const auto& step : kCatalogueSteps)
        co_await GetCatalogue(step);
    SetFill(0.6f);
    co_await AsyncLoadScene();
}

// Every failure here just returns, and CheckUp carries on without sponsors or role guide.
Routine CLoading::SponserCheck() {
    auto request = engine::WebRequest::Get(sponsorBase + std::string(kSponsorListPath));
    co_await request;
    if (!request.ok())
        co_return;
    Result<std::vector<SponsorRecord>> records = MakeError("SponsorList: not decrypted");
    try {
        records = ParseSponsorList(DecryptString(request.text(), key, iv));
    } catch (const net::DecodeError& e) {
        records = MakeError(e.what());
    }
    if (!records) {
        engine::Log::Error(records.error());
        co_return;
    }
    // Four parallel lists: the k-th entries of all four come from the same record, so they must be
    // filled together.
    SponsorMediaLists lists;
    for (auto& record : *records) {
        if (record.roleGuide) {
            SetFill(0.4f);
            const std::string& name = record.fields[1];
            // A server-named file is looked for only under a plain name at the top of the data folder.
            bool alreadyhas = engine::DataFolder::IsPlainFileName(name) &&
                              std::filesystem::is_regular_file(engine::DataFolder::Root() / name);
            // The guide is awaited, so it is settled before the next record is handled; without a
            // download handler it is skipped.
            if (auto* downloads = CDownloadHandler::DownloadHandler)
                co_await downloads->GetRoleGuide(alreadyhas, name, record.fields[2]);
            continue;
        }
        lists.id.push_back(net::ParseInt(record.fields[0]));
        lists.name.push_back(record.fields[1]);
        lists.url.push_back(record.fields[2]);
        lists.time.push_back(net::ParseInt(record.fields[3]));
    }
    SetFill(0.5f);
    // Not awaited: this routine waits for b_startDL, which the menu link sets, so waiting here
    // would keep the menu from ever loading. It is started on the download handler, which outlives
    // this scene.
    if (auto* downloads = CDownloadHandler::DownloadHandler)
        (void)downloads->StartRoutine(downloads->IEGetSponsers(std::move(lists)));
}

// The step is taken by value, so the routine holds its own copy across its waits.
Routine CLoading::GetCatalogue(CatalogueStep step) {
    auto request = engine::WebRequest::Get(contentBase + std::string(debug ? step.debugPath : step.path));
    co_await request;
    std::string json;
    if (request.ok()) {
        co_await engine::NextFrame{};
        json = request.text();
    } else {
        engine::Log::Error("ERROR: " + request.error());
        // A step without a fallback leaves its handler unchecked. With one, the built-in text
        // takes the place of the download, and a resource that cannot be loaded reaches the
        // handler as an empty string.
        if (step.fallbackResource.empty())
            co_return;
        json = engine::Resources::LoadText(step.fallbackResource).value_or("");
    }
    if (auto* handler = CatalogueHandler::For(step.kind))
        co_await handler->Check(std::move(json));
}

Routine CLoading::AsyncLoadScene() {
    IpPort::currentScene = static_cast<int>(net::SceneIndex::Menu);
    auto load = engine::SceneManager::LoadSceneAsync(static_cast<int>(net::SceneIndex::Menu));
    SetLog(kLoadingGame);
    while (!load.isDone()) {
        // The lower bound keeps the bar from falling back behind the 0.6 set by CheckUp: a
        // progress of 0.2 still shows 0.6, and 0.8 shows 0.8.
        SetFill(std::clamp(load.progress(), 0.6f, 1.0f));
        co_await engine::NextFrame{};
    }
}

} // namespace morvik::startup
