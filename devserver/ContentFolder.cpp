/*
 * Turns a URL path into a file's bytes and content type, or into nothing. Find decodes the
 * escapes, makes the path relative, joins it to the folder and checks the file's real location
 * before reading it whole. Escapes must be gone before dots and slashes are judged, and links can
 * be judged only on a file that exists. No state is kept, so each call reads the disk afresh.
 */
#include "devserver/ContentFolder.h"

#include "platform/HexDigit.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace morvik::devserver {

namespace {

namespace fs = std::filesystem;

struct ContentType {
    std::string_view extension;
    std::string_view type;
};

constexpr std::array kContentTypes = {
    ContentType{".json", "application/json"},
    ContentType{".txt", "text/plain; charset=utf-8"},
    ContentType{".html", "text/html; charset=utf-8"},
    ContentType{".png", "image/png"},
    ContentType{".jpg", "image/jpeg"},
    ContentType{".jpeg", "image/jpeg"},
    ContentType{".mp3", "audio/mpeg"},
    ContentType{".wav", "audio/wav"},
    ContentType{".mp4", "video/mp4"},
};
constexpr std::string_view kDefaultContentType = "application/octet-stream";

std::string_view ContentTypeFor(const fs::path& file) {
    const std::string extension = file.extension().string();
    // The comparison is exact, so ".PNG" misses the table and gets the default type.
    const auto* found = std::find_if(kContentTypes.begin(), kContentTypes.end(),
                                     [&](const ContentType& entry) { return entry.extension == extension; });
    return found == kContentTypes.end() ? kDefaultContentType : found->type;
}

// Undoes %XX escapes; a broken escape or an escaped NUL makes the path unusable.
std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // The index test keeps both digits inside text: "%4" ends too soon and is refused. The
        // second digit is looked at only when the first was valid.
        const int high = i + 2 < text.size() ? platform::HexDigitValue(text[i + 1]) : -1;
        const int low = high >= 0 ? platform::HexDigitValue(text[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47, a slash. Decoding runs once, so "%2541" becomes the text
        // "%41".
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// Links are followed before the check, so a link inside the folder cannot lead out of it.
bool Inside(const fs::path& folder, const fs::path& file) {
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec)
        return false;
    const fs::path target = fs::canonical(file, ec);
    if (ec)
        return false;
    // Compares whole path components, so a sibling "content2" does not count as lying in
    // "content", as it would by string prefix.
    const auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    return rootEnd == root.end();
}

} // namespace

std::optional<HttpRoute> ContentFolder::Find(const fs::path& folder, std::string_view path) {
    if (folder.empty())
        return std::nullopt;
    const auto decoded = PercentDecode(path);
    if (!decoded || decoded->find('\0') != std::string::npos)
        return std::nullopt;
    // Dropping the root keeps the join below from replacing folder with an absolute path.
    // Normalising leaves a ".." only at the front, so testing the first component is enough:
    // "/a/../../x" becomes "../x".
    const auto relative = fs::path(*decoded).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    const auto file = folder / relative;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || !Inside(folder, file))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string body{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A failed open sets the fail bit without end-of-file and ends here; an empty file passes with
    // an empty body.
    if (!in && !in.eof())
        return std::nullopt;
    HttpRoute route;
    route.body = std::move(body);
    route.contentType = ContentTypeFor(file);
    return route;
}

HttpRoute ContentFolder::NotFound() {
    HttpRoute route;
    route.body = "not found";
    route.status = 404;
    route.contentType = "text/plain; charset=utf-8";
    return route;
}

} // namespace morvik::devserver
