/*
 * Walks a catalogue's entries and hands each file's bytes or decoded image to the callbacks its
 * format supplied. Load parses the JSON and keeps a queue of Pending steps: ReadEntry fills it at
 * the back, starting worker decodes where it can, and LoadFile takes steps one by one from the
 * front. SourceOf decides for both where a file comes from. The steps share m_touched, which tells
 * LoadFile when a worker's result is out of date, and m_folder, which Load must set before any
 * cache path can be built.
 */
#include "startup/ContentCache.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WebRequest.h"
#include "platform/Json.h"
#include "startup/DecodeAhead.h"
#include "startup/DownloadPanel.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace morvik::startup {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCacheExtension = ".morvik";

// The request's own progress needs an announced length; without one, the catalogue's size stands in.
float Fill(const engine::WebRequest& request, int64_t fileSize) {
    float fill = request.progress();
    // SourceOf refuses sizes of 0 or less before any download, so the divisor is positive: 250 of
    // 1000 bytes gives 0.25.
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
        // The load goes on without a folder: built-in files still work, and SourceOf refuses the
        // others one by one.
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
    // This refers into wrapped, which lives in the routine's frame and so outlasts the waits
    // below.
    const nlohmann::json& entries = wrapped[m_kind.wrapperKey];

    // Entries are read only as far ahead as their cache files are being decoded: one at a time without
    // workers, as the files are applied.
    std::unique_ptr<DecodeAhead> ahead;
    if (m_kind.decodeThreads > 0)
        ahead = std::make_unique<DecodeAhead>(m_kind.decodeThreads);
    m_touched.clear();
    std::deque<Pending> pending;
    size_t decoding = 0;
    for (size_t next = 0;;) {
        // With a lookAhead() of 4, entries are read until four decodes are queued. The test falls
        // between entries, so an entry with several images can pass that number, and files without
        // a decode do not count towards it. An empty queue lets one more entry in, which keeps the
        // loop moving when an entry yields no files.
        while (next < entries.size() && (pending.empty() || (ahead && decoding < ahead->lookAhead()))) {
            ReadEntry(next, entries[next], ahead.get(), pending, decoding);
            ++next;
        }
        if (pending.empty())
            break;
        Pending step = std::move(pending.front());
        pending.pop_front();
        // Counts slots still in the queue, whether or not their workers are done; the freed place
        // is filled once this file has been applied.
        if (step.decoded)
            --decoding;
        // A bad entry goes through the queue like a file, so its warning appears in catalogue
        // order.
        if (!step.file) {
            Skip(step.error);
            continue;
        }
        co_await LoadFile(std::move(*step.file), std::move(step.decoded));
    }
    // An empty array still gets here; the early returns for unusable text do not.
    if (m_kind.finish)
        m_kind.finish();
}

void ContentCache::ReadEntry(size_t index, const nlohmann::json& entry, DecodeAhead* ahead,
                             std::deque<Pending>& pending, size_t& decoding) {
    auto files = m_kind.readEntry(entry);
    if (!files) {
        pending.push_back({std::nullopt, nullptr, "entry " + std::to_string(index) + ": " + files.error()});
        return;
    }
    for (CatalogueFile& file : *files) {
        std::shared_ptr<DecodeAhead::Slot> decoded;
        // Only files that would come from the cache are started. An error from SourceOf is dropped
        // here because LoadFile asks again and reports it. A path already touched would have its
        // result thrown away there, so no worker is spent on it.
        if (ahead && file.loadImage)
            if (auto source = SourceOf(file);
                source && !source->builtIn && !m_touched.contains(source->path)) {
                decoded = ahead->Start(source->path, file.fileSize);
                ++decoding;
            }
        pending.push_back({std::move(file), std::move(decoded), {}});
    }
}

Result<ContentCache::Source> ContentCache::SourceOf(const CatalogueFile& file) const {
    // Cut at the first dot: "hat.v2.png" gives "hat" and the cache file "hat.morvik", so names
    // that differ only after that dot share one file. The stem is tested on its own too, since it
    // becomes a path by itself.
    const std::string stem = file.fileName.substr(0, file.fileName.find('.'));
    if (!engine::DataFolder::IsPlainFileName(file.fileName) || !engine::DataFolder::IsPlainFileName(stem))
        return MakeError("\"" + engine::Log::Printable(file.fileName) + "\" is not a plain file name");
    // Comes before the size and folder tests because a built-in file needs neither.
    if (IsBuiltIn(file.fileName))
        return Source{true, m_kind.folder + "/" + stem};
    if (file.fileSize <= 0 || file.fileSize > kMaxFileSize)
        return MakeError(file.fileName + ": file size " + std::to_string(file.fileSize) + " is out of range");
    if (!m_folder)
        return MakeError(file.fileName + ": no cache folder");
    return Source{false, *m_folder / (stem + std::string(kCacheExtension))};
}

// The route without a worker: an image is decoded here on the calling thread, while a file without
// loadImage gets its raw bytes.
Result<void> ContentCache::Apply(const CatalogueFile& file, std::span<const uint8_t> bytes) {
    if (!file.loadImage)
        return file.load(bytes);
    return ApplyDecoded(file, DecodeAhead::Decode(bytes));
}

// Both routes meet here, so a decoding error is handled alike whether it arose on a worker or in
// Apply.
Result<void> ContentCache::ApplyDecoded(const CatalogueFile& file, Result<platform::DecodedImage> image) {
    if (!image)
        return Error{image.error()};
    return file.loadImage(std::move(image).value());
}

engine::Routine ContentCache::LoadFile(CatalogueFile file, std::shared_ptr<DecodeAhead::Slot> decoded) {
    auto source = SourceOf(file);
    if (!source) {
        Skip(source.error());
        co_return;
    }

    if (source->builtIn) {
        auto bytes = engine::Resources::LoadBytes(source->path.string());
        if (!bytes) {
            Skip("no built-in resource for " + file.fileName);
            co_return;
        }
        if (auto loaded = Apply(file, *bytes); !loaded) {
            Skip("built-in " + file.fileName + ": " + loaded.error());
            co_return;
        }
        ++m_counts.fromBuiltIn;
        co_return;
    }

    const fs::path path = source->path;
    // With kMaxDownloads at 2 the longest run is read, download, read, download, read, give up.
    // The file is always read back from disk after a download, which is also where its size is
    // tested.
    for (int downloads = 0;;) {
        // What a worker read ahead stands for the file unless this load has replaced or deleted it since.
        std::optional<DecodeAhead::Outcome> early;
        // The exchange leaves decoded null, so later passes read the disk. Take must not be called
        // twice on a slot: the first call empties it and a second would wait forever. If the
        // worker is still busy, this blocks until it is done.
        if (auto slot = std::exchange(decoded, nullptr); slot && !m_touched.contains(path))
            early = slot->Take();
        std::optional<std::vector<uint8_t>> bytes;
        if (!early)
            bytes = DecodeAhead::ReadSized(path, file.fileSize);
        // A worker that found no file of the right size counts the same as a failed ReadSized:
        // both lead to the download below.
        if (early ? early->present : bytes.has_value()) {
            co_await engine::NextFrame{};
            const Result<void> loaded =
                early ? ApplyDecoded(file, std::move(early->image)) : Apply(file, *bytes);
            if (!loaded) {
                // The size was right but the contents were not, so a file left here would be
                // picked up and fail again on the next load.
                Remove(path);
                Skip(file.fileName + ": " + loaded.error() + "; cache file deleted");
                co_return;
            }
            ++(downloads == 0 ? m_counts.fromCache : m_counts.downloaded);
            co_return;
        }
        if (downloads == kMaxDownloads) {
            // What we downloaded never had the catalogue's size; it is of no use to the next start either.
            Remove(path);
            Skip(file.fileName + ": the served file's size keeps differing from " +
                 std::to_string(file.fileSize));
            co_return;
        }
        ++downloads;
        bool ok = false;
        // Marked before the outcome is known, so a decode queued earlier for the same path is
        // ignored even if the transfer fails.
        m_touched.insert(path);
        // ok is passed by reference; it stays valid because this routine is suspended until
        // Download ends.
        co_await Download(file.fileName, file.url, file.fileSize, path, ok);
        if (!ok) {
            // Download has already logged the reason, so Skip, which would log again, is not used.
            ++m_counts.skipped;
            co_return;
        }
    }
}

// A failed delete is ignored, but the path is marked either way, so later entries naming it read
// the disk again.
void ContentCache::Remove(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    m_touched.insert(path);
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

    // Success means only that the transfer ended well; a body shorter than fileSize is noticed
    // when LoadFile reads the file back.
    ok = web.ok();
    if (!ok)
        engine::Log::Warning("ContentCache: " + m_kind.folder + ": download of " + fileName +
                             " failed: " + web.error());
}

} // namespace morvik::startup
