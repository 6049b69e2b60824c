#pragma once
// ImageFile: an image that server JSON names (map masks, end-of-match masks, game-mode banners), as the
// image cache needs it.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace morvik::startup {

struct ImageFile {
    std::string url;
    // The image's size in bytes; 0 or less: the size is not tested.
    int64_t fileSize = 0;
    // The part before the first "." is the stem, which names the cache file.
    std::string fileName;

    std::string Stem() const { return fileName.substr(0, fileName.find('.')); }
};

void from_json(const nlohmann::json& json, ImageFile& file);

} // namespace morvik::startup
