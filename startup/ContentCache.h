#pragma once
// ContentCache: loads one content catalogue (a JSON array of entries naming image files) file by file,
// in array order, each file from the first of these that has it:
//   1. a built-in resource, when the kind's built-in list holds the whole file name;
//   2. the cache file "<stem>.morvik" in the kind's folder of the data folder, when its size is the
//      entry's file size;
//   3. a download (http or https, the body capped at the file size) into that cache file, which is
//      written under a temporary name and renamed when complete, then loaded from it.
// Bytes that do not load delete the cache file and skip the entry; a failed download skips it too and
// writes nothing. Every file name must be a plain file name before it becomes a path. While a file
// downloads, the current DownloadPanel is shown with its bar following the transfer.
//
// Not a general downloader: one catalogue, once, during the loading scene. Main thread only; Load is
// a routine owned by the catalogue handler that awaits it.

#include "engine/Routine.h"
#include "startup/CatalogueFormat.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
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
    engine::Routine LoadFile(CatalogueFile file);
    engine::Routine Download(std::string fileName, std::string url, int64_t fileSize,
                             std::filesystem::path target, bool& ok);
    bool IsBuiltIn(const std::string& fileName) const;
    void Skip(const std::string& why);

    CatalogueFormat m_kind;
    Counts m_counts;
    // The kind's folder of the data folder, once made and checked; unset when it could not be.
    std::optional<std::filesystem::path> m_folder;
};

} // namespace morvik::startup
