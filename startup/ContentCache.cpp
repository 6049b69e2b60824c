#include "startup/ContentCache.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WebRequest.h"
#include "platform/Json.h"
#include "startup/DownloadPanel.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace morvik::startup {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCacheExtension = ".morvik";

// The file's bytes when it is a regular file of exactly `size` bytes. A symbolic link is not taken for
// a cache file, wherever it leads: the download that follows replaces the link itself.
std::optional<std::vector<uint8_t>> ReadSized(const fs::path& path, int64_t size) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec)))
        return std::nullopt;
    const auto onDisk = fs::file_size(path, ec);
    if (ec || onDisk != static_cast<uintmax_t>(size))
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Shorter than it was a moment ago, or longer: another writer; the file is not to be trusted.
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size()) ||
        in.peek() != std::ifstream::traits_type::eof())
        return std::nullopt;
    return bytes;
}

// The request's own progress needs an announced length; without one, the catalogue's size stands in.
float Fill(const engine::WebRequest& request, int64_t fileSize) {
    float fill = request.progress();
    if (fill <= 0 && request.receivedBytes() > 0)
        fill =
            static_cast<float>(static_cast<double>(request.receivedBytes()) / static_cast<double>(fileSize));
    return std::clamp(fill, 0.0f, 1.0f);
}

} // namespace

ContentCache::ContentCache(CatalogueFormat kind) : m_kind(std::move(kind)) {}

void ContentCache::Skip(const std::string& why) {
    ++m_counts.skipped;
    engine::Log::Warning("ContentCache: " + m_kind.folder + ": " + why);
}

bool ContentCache::IsBuiltIn(const std::string& fileName) const {
    return std::find(m_kind.builtIn.begin(), m_kind.builtIn.end(), fileName) != m_kind.builtIn.end();
}

engine::Routine ContentCache::Load(std::string json) {
    m_counts = {};
    m_folder.reset();
    if (auto folder = engine::DataFolder::Resolve(m_kind.folder)) {
        std::error_code ec;
        fs::create_directories(*folder, ec);
        if (ec)
            engine::Log::Warning("ContentCache: cannot create " + folder->string() + ": " + ec.message());
        // Checked once, now that it exists: inside it, plain file names can only name its own files.
        if (auto checked = engine::DataFolder::Resolve(m_kind.folder))
            m_folder = std::move(checked).value();
    } else {
        engine::Log::Warning(folder.error());
    }
    co_await engine::NextFrame{};

    auto parsed = platform::ParseJson(json);
    if (!parsed) {
        engine::Log::Error("ContentCache: " + m_kind.folder + ": " + parsed.error());
        co_return;
    }
    if (!parsed->is_array()) {
        engine::Log::Error("ContentCache: " + m_kind.folder + ": the catalogue is not a list");
        co_return;
    }
    nlohmann::json wrapped = nlohmann::json::object();
    wrapped[m_kind.wrapperKey] = std::move(parsed).value();
    const nlohmann::json& entries = wrapped[m_kind.wrapperKey];

    for (size_t i = 0; i < entries.size(); ++i) {
        auto files = m_kind.readEntry(entries[i]);
        if (!files) {
            Skip("entry " + std::to_string(i) + ": " + files.error());
            continue;
        }
        for (CatalogueFile& file : *files)
            co_await LoadFile(std::move(file));
    }
    if (m_kind.finish)
        m_kind.finish();
}

engine::Routine ContentCache::LoadFile(CatalogueFile file) {
    const std::string stem = file.fileName.substr(0, file.fileName.find('.'));
    if (!engine::DataFolder::IsPlainFileName(file.fileName) || !engine::DataFolder::IsPlainFileName(stem)) {
        Skip("\"" + engine::Log::Printable(file.fileName) + "\" is not a plain file name");
        co_return;
    }

    if (IsBuiltIn(file.fileName)) {
        auto bytes = engine::Resources::LoadBytes(m_kind.folder + "/" + stem);
        if (!bytes) {
            Skip("no built-in resource for " + file.fileName);
            co_return;
        }
        if (auto loaded = file.load(*bytes); !loaded) {
            Skip("built-in " + file.fileName + ": " + loaded.error());
            co_return;
        }
        ++m_counts.fromBuiltIn;
        co_return;
    }

    if (file.fileSize <= 0 || file.fileSize > kMaxFileSize) {
        Skip(file.fileName + ": file size " + std::to_string(file.fileSize) + " is out of range");
        co_return;
    }
    if (!m_folder) {
        Skip(file.fileName + ": no cache folder");
        co_return;
    }
    const fs::path path = *m_folder / (stem + std::string(kCacheExtension));

    for (int downloads = 0;;) {
        if (auto bytes = ReadSized(path, file.fileSize)) {
            co_await engine::NextFrame{};
            if (auto loaded = file.load(*bytes); !loaded) {
                std::error_code ec;
                fs::remove(path, ec);
                Skip(file.fileName + ": " + loaded.error() + "; cache file deleted");
                co_return;
            }
            ++(downloads == 0 ? m_counts.fromCache : m_counts.downloaded);
            co_return;
        }
        if (downloads == kMaxDownloads) {
            // What we downloaded never had the catalogue's size; it is of no use to the next start either.
            std::error_code ec;
            fs::remove(path, ec);
            Skip(file.fileName + ": the served file's size keeps differing from " +
                 std::to_string(file.fileSize));
            co_return;
        }
        ++downloads;
        bool ok = false;
        co_await Download(file.fileName, file.url, file.fileSize, path, ok);
        if (!ok) {
            ++m_counts.skipped;
            co_return;
        }
    }
}

engine::Routine ContentCache::Download(std::string fileName, std::string url, int64_t fileSize,
                                       fs::path target, bool& ok) {
    platform::HttpRequest request;
    request.url = std::move(url);
    request.kind = platform::HttpBodyKind::File;
    // The transfer writes beside the target and renames it into place only once the body is whole, so
    // a cut transfer never leaves a cache file that could pass for a complete one.
    request.filePath = std::move(target);
    // A body longer than the catalogue says could never be used.
    request.maxBytes = static_cast<size_t>(fileSize);
    auto web = engine::WebRequest::Send(std::move(request));
    ++m_counts.requests;

    if (auto* panel = DownloadPanel::Current()) {
        panel->Show(true);
        panel->SetProgress(0);
    }
    while (!web.isDone()) {
        if (auto* panel = DownloadPanel::Current())
            panel->SetProgress(Fill(web, fileSize));
        co_await engine::NextFrame{};
    }
    if (auto* panel = DownloadPanel::Current()) {
        panel->SetProgress(web.ok() ? 1.0f : Fill(web, fileSize));
        panel->Show(false);
    }

    ok = web.ok();
    if (!ok)
        engine::Log::Warning("ContentCache: " + m_kind.folder + ": download of " + fileName +
                             " failed: " + web.error());
}

} // namespace morvik::startup
