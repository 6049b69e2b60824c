/*
 * Fills an ImageFile from three required keys; a fileSize of 0 or less is kept as it is.
 */
#include "startup/ImageFile.h"

#include "platform/Json.h"

namespace morvik::startup {

void from_json(const nlohmann::json& json, ImageFile& file) {
    file.url = platform::Required<std::string>(json, "url");
    file.fileSize = platform::Required<int64_t>(json, "fileSize");
    file.fileName = platform::Required<std::string>(json, "fileName");
}

} // namespace morvik::startup
