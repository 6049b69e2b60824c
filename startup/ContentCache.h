#pragma once
// ContentCache: loads one content catalogue (a JSON array of entries naming image files) file by file,
// in array order, each file from the first of these that has it:
//   1. a built-in resource, when the kind's built-in list holds the whole file name;
//   2. the cache file "<stem>.morvik" in the kind's folder of the data folder, when its size is the
//      entry's file size;
//   3. a download (http or https, the body capped at the file size) into that cache file, which is
//      written under a temporary name and renamed when complete, then loaded from it.
// Bytes that do not load delete the cache file and skip the entry; a failed download skips it too and
// writes nothing. With the kind's decodeThreads set, the cache files of image files (loadImage) are read
// and decoded on workers a few files ahead; the files are still applied one after another, in order,
// as without them, and a worker's read stands only for a file this load has not deleted or replaced
// since. Every file name must be a plain file name before it becomes a path. While a file
// downloads, the current DownloadPanel is shown with its bar following the transfer.
//
// Not a general downloader: one catalogue, once, during the loading scene. Main thread only; Load is
// a routine owned by the catalogue handler that awaits it.

#include "engine/Routine.h"
#include "startup/CatalogueFormat.h"
#include "startup/DecodeAhead.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace morvik::startup {

class ContentCache {
public:
    // A cache file whose size keeps differing from the catalogue's is downloaded at most this often.
    static constexpr int kMaxDownloads = 2;
    // Larger files are refused before any request: nothing the catalogues carry comes near it.
    static constexpr int64_t kMaxFileSize = int64_t{32} * 1024 * 1024;

    struct Counts {
        size_t fromBuiltIn = 0;
        size_t fromCache = 0;  // cache files that were already right
        size_t downloaded = 0; // files loaded after a download
        size_t skipped = 0;    // files and entries that loaded nothing
        size_t requests = 0;   // downloads sent
    };

    explicit ContentCache(CatalogueFormat kind);
    ContentCache(const ContentCache&) = delete;
    ContentCache& operator=(const ContentCache&) = delete;

    // Ends when every entry is done. Text that is not a JSON array loads nothing and builds nothing.
    engine::Routine Load(std::string json);

    const CatalogueFormat& kind() const { return m_kind; }
    const Counts& counts() const { return m_counts; }

private:
    // Where a file comes from, when it may be loaded at all.
    struct Source {
        bool builtIn = false;
        std::filesystem::path path; // the resource's name, else the cache file
    };
    // An entry read, not yet applied: one of its files, or why the entry loads nothing.
    struct Pending {
        std::optional<CatalogueFile> file;
        std::shared_ptr<DecodeAhead::Slot> decoded; // the cache file being decoded ahead
        std::string error;
    };

    void ReadEntry(size_t index, const nlohmann::json& entry, DecodeAhead* ahead,
                   std::deque<Pending>& pending, size_t& decoding);
    Result<Source> SourceOf(const CatalogueFile& file) const;
    static Result<void> Apply(const CatalogueFile& file, std::span<const uint8_t> bytes);
    static Result<void> ApplyDecoded(const CatalogueFile& file, Result<platform::DecodedImage> image);
    engine::Routine LoadFile(CatalogueFile file, std::shared_ptr<DecodeAhead::Slot> decoded);
    engine::Routine Download(std::string fileName, std::string url, int64_t fileSize,
                             std::filesystem::path target, bool& ok);
    bool IsBuiltIn(const std::string& fileName) const;
    void Skip(const std::string& why);
    // Deletes a cache file and marks it changed.
    void Remove(const std::filesystem::path& path);

    CatalogueFormat m_kind;
    Counts m_counts;
    // The kind's folder of the data folder, once made and checked; unset when it could not be.
    std::optional<std::filesystem::path> m_folder;
    // Cache files this load deleted or downloaded anew: what a worker read of them before is stale.
    std::set<std::filesystem::path> m_touched;
};

} // namespace morvik::startup
