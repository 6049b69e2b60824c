#pragma once
// Files of a folder answered by URL path: the path is percent-decoded, must stay inside the folder (no
// "..", no link that leads out) and must name a regular file. Safe from any thread.

#include "devserver/HttpRoute.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace morvik::devserver {

class ContentFolder {
public:
    // The file at path (the URL path, without a query) as a route with its content type; none when the
    // folder is empty, the path is unusable or leaves the folder, or there is no such file.
    static std::optional<HttpRoute> Find(const std::filesystem::path& folder, std::string_view path);
    static HttpRoute NotFound();
};

} // namespace morvik::devserver
