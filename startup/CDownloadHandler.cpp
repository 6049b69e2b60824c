/*
 * Fetches sponsor media and the role guide into the data folder. IEGetSponsers waits for
 * b_startDL, then GetSponsers starts a Download routine for each listed file that is not there
 * yet. GetRoleGuide fills net::IpPort::RoleGuides from the saved file, or from the built-in text
 * until a download replaces it. File names go through TopFile before they are used as paths, and
 * addresses through IsSafeAddress before a request is sent. _fileName and _url remember the guide,
 * so that DeleteRoleGuide can fetch it again.
 */
#include "startup/CDownloadHandler.h"

#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WebRequest.h"
#include "net/IpPort.h"
#include "startup/LoadingSettings.h"
#include "startup/ServerFileName.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>

namespace morvik::startup {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDefaultRoleGuide = "DefaultRoleGuide";

// The file at the top of the data folder, for a name the server may give.
std::optional<fs::path> TopFile(std::string_view name) {
    if (!IsServerFileName(name)) {
        engine::Log::Warning("CDownloadHandler: \"" + engine::Log::Printable(name) +
                             "\" is not a file name the servers may use");
        return std::nullopt;
    }
    return engine::DataFolder::Root() / name;
}

// symlink_status does not follow links, so a link counts as no file even when it points to one. A
// missing path gives false, and the error code keeps the check from throwing.
bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

std::optional<std::string> ReadText(const fs::path& path) {
    if (!IsFile(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return text;
}

// Written beside the file and renamed into place once whole.
Result<void> WriteWhole(const fs::path& path, std::string_view bytes) {
    fs::path part = path;
    part += kPartSuffix;
    std::error_code ec;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a write that fails only at that point, such as on a full
        // disk, still shows in the test below.
        out.close();
        if (!out) {
            fs::remove(part, ec);
            return MakeError("CDownloadHandler: cannot write " + part.string());
        }
    }
    // Both names are in the same folder, so a reader finds either the old file or the whole new
    // one.
    fs::rename(part, path, ec);
    if (ec) {
        fs::remove(part, ec);
        return MakeError("CDownloadHandler: cannot move " + part.string() + " into place");
    }
    return {};
}

} // namespace

void CDownloadHandler::Awake() {
    // The first handler keeps the place: its sponsor routine may be waiting for the menu link.
    if (DownloadHandler && DownloadHandler != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    DownloadHandler = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

// A duplicate destroyed by Awake also ends here, and must leave the first handler registered.
void CDownloadHandler::OnDestroy() {
    if (DownloadHandler == this)
        DownloadHandler = nullptr;
}

// The flag is tested once a frame; if it is already set, the downloads start without a wait.
engine::Routine CDownloadHandler::IEGetSponsers(SponsorMediaLists lists) {
    while (!b_startDL)
        co_await engine::NextFrame{};
    GetSponsers(lists);
}

void CDownloadHandler::GetSponsers(const SponsorMediaLists& lists) {
    std::set<std::string> started;
    // Names and addresses pair up by index, and extras on either side are ignored: 5 names with 3
    // addresses give 3 downloads.
    const size_t count = std::min(lists.name.size(), lists.url.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string& name = lists.name[i];
        const auto path = TopFile(name);
        if (!path)
            continue;
        if (IsFile(*path)) {
            engine::Log::Info("Ad Already downloaded");
            continue;
        }
        // A name listed twice is fetched once: two transfers would share one temporary file.
        if (!started.insert(name).second)
            continue;
        (void)StartRoutine(Download(lists.url[i], name));
    }
}

// The strings are taken by value because the routine goes on after the loop that started it.
// file_name is joined to the data folder as it stands, so the caller must have passed it through
// TopFile.
engine::Routine CDownloadHandler::Download(std::string url, std::string file_name) {
    if (!IsSafeAddress(url)) {
        engine::Log::Warning("CDownloadHandler: " + engine::Log::Printable(file_name) +
                             ": refused a plain-http address that is not this machine");
        co_return;
    }
    // Counted only after the address is accepted, and counted down before the result is looked at,
    // so refusals, failures and successes all leave the counter balanced.
    ++m_downloadsRunning;
    platform::HttpRequest request;
    request.url = std::move(url);
    request.kind = platform::HttpBodyKind::File;
    // The transfer writes "<name>.part" and renames it once the body is whole; a failure removes it.
    request.filePath = engine::DataFolder::Root() / file_name;
    request.maxBytes = kMaxMediaBytes;
    auto web = engine::WebRequest::Send(std::move(request));
    co_await web;
    --m_downloadsRunning;
    if (web.ok())
        engine::Log::Info("Ad loaded successfully");
    else
        engine::Log::Warning("CDownloadHandler: " + engine::Log::Printable(file_name) + ": " + web.error());
}

engine::Routine CDownloadHandler::GetRoleGuide(bool alreadyhas, std::string filename, std::string url) {
    // Only the first name and address are remembered; later calls with others do not replace them.
    if (_fileName.empty()) {
        _fileName = filename;
        _url = url;
    }
    // Empty when the name is refused. The guide is then still downloaded and shown, but neither
    // read from disk nor saved.
    const auto path = TopFile(filename);
    if (alreadyhas && path) {
        if (auto text = ReadText(*path)) {
            net::IpPort::RoleGuides = std::move(*text);
            co_await engine::NextFrame{};
            co_return;
        }
        // Gone since the road looked: fetched again below.
        engine::Log::Warning("CDownloadHandler: cannot read " + path->string());
    }

    // Set before the request, so there is a guide to show during the download and after a refusal
    // or failure. If the built-in text is missing too, the guide is empty.
    net::IpPort::RoleGuides = engine::Resources::LoadText(kDefaultRoleGuide).value_or("");
    if (!IsSafeAddress(url)) {
        engine::Log::Warning(
            "CDownloadHandler: role guide: refused a plain-http address that is not this machine");
        co_return;
    }
    platform::HttpRequest request;
    request.url = std::move(url);
    request.kind = platform::HttpBodyKind::Text;
    request.maxBytes = kMaxRoleGuideBytes;
    auto web = engine::WebRequest::Send(std::move(request));
    co_await web;
    if (web.ok()) {
        // Saving is optional: when the write fails, the downloaded text is still used for this
        // run.
        if (path) {
            if (auto written = WriteWhole(*path, web.text()); !written)
                engine::Log::Warning(written.error());
        }
        net::IpPort::RoleGuides = web.text();
        engine::Log::Info("Downloaded");
    } else {
        engine::Log::Warning("CDownloadHandler: role guide: " + web.error());
    }
    co_await engine::NextFrame{};
}

// Does nothing until GetRoleGuide has recorded a name. The new fetch passes false for alreadyhas,
// so it goes to the network even if the old file could not be removed.
void CDownloadHandler::DeleteRoleGuide() {
    if (_fileName.empty())
        return;
    if (const auto path = TopFile(_fileName)) {
        std::error_code ec;
        // Only a file of ours: never a folder, and a link is removed itself, not what it names.
        if (IsFile(*path) || fs::is_symlink(fs::symlink_status(*path, ec)))
            fs::remove(*path, ec);
    }
    (void)StartRoutine(GetRoleGuide(false, _fileName, _url));
}

} // namespace morvik::startup
