#pragma once
// CatalogueFormat: what tells one content catalogue from another (items, event skins, roles, bundles), as
// data for the one ContentCache that loads them all.

#include "platform/Result.h"
#include "startup/CatalogueFile.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace morvik::startup {

struct CatalogueFormat {
    // The folder of the data folder that holds the cache files, and of resources/ that holds the
    // built-in copies ("Items").
    std::string folder;
    // The key the served array is wrapped under ("items").
    std::string wrapperKey;
    // Whole file names whose files are built into the application, under folder/ by their stem.
    std::vector<std::string> builtIn;
    // One element of the array to the files it names, in load order. An error skips the entry.
    std::function<Result<std::vector<CatalogueFile>>(const nlohmann::json& entry)> readEntry;
    // After the last entry of a catalogue that parsed.
    std::function<void()> finish;
    // Workers that read and decode the cache files of image files ahead; 0 decodes each when applied.
    size_t decodeThreads = 0;
};

} // namespace morvik::startup
