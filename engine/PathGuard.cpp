/*
 * Turns an untrusted relative path into a path under a root folder, or an error that says why not.
 * The text is checked and folded first, without touching the disk. Then the remaining parts are
 * walked from the real root, so that links in the existing part are followed and tested. The
 * returned path is built from the root as given, not from the resolved one.
 */
#include "engine/PathGuard.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace morvik::engine {

namespace fs = std::filesystem;

namespace {

Error Refuse(std::string_view module, std::string_view relative, std::string_view why) {
    std::string message(module);
    message += ": refused path \"";
    // The path may hold a NUL byte; keep the message printable.
    for (char c : relative)
        message += c == '\0' ? std::string_view("\\0") : std::string_view(&c, 1);
    message += "\": ";
    message += why;
    return MakeError(std::move(message));
}

// Splits on '/' and folds "." and "..". Empty when the path climbs above its start or has an empty
// component; `error` says which.
std::vector<std::string_view> Normalise(std::string_view relative, std::string_view& error) {
    // The parts are views into `relative`, which must outlive them. "a/./b/../c" gives "a" and
    // "c"; "a/../../b" is refused, as the second ".." finds nothing to remove.
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The bound includes size() so that a trailing slash yields one last empty part: "a/" gives
    // "a" and then "", which is refused.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos)
            end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        start = end + 1;
        if (part.empty()) {
            error = "empty name in the path";
            return {};
        }
        if (part == ".")
            continue;
        if (part == "..") {
            if (parts.empty()) {
                error = "\"..\" leaves the folder";
                return {};
            }
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    if (parts.empty())
        error = "names the folder itself, not something inside it";
    return parts;
}

bool IsInside(const fs::path& path, const fs::path& root) {
    // Compares whole components, not characters: /data/app2 is not inside /data/app, though its
    // text begins the same way.
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

} // namespace

Result<fs::path> PathGuard::Resolve(const fs::path& root, std::string_view relative,
                                    std::string_view module) {
    if (relative.empty())
        return Refuse(module, relative, "empty path");
    if (relative.find('\0') != std::string_view::npos)
        return Refuse(module, relative, "NUL byte in the path");
    // Appending an absolute path with operator/ would replace the root instead of extending it.
    if (relative.front() == '/')
        return Refuse(module, relative, "absolute path");
    std::string_view error;
    auto parts = Normalise(relative, error);
    if (parts.empty())
        return Refuse(module, relative, error);

    std::error_code ec;
    fs::path realRoot = fs::canonical(root, ec);
    if (ec)
        return MakeError(std::string(module) + ": folder " + root.string() +
                         " cannot be used: " + ec.message());

    // Walk the part that exists, following links the way the kernel will when the path is opened.
    fs::path real = realRoot;
    fs::path result = root;
    bool existing = true;
    for (auto part : parts) {
        result /= part;
        if (!existing)
            continue;
        fs::path next = real / part;
        // Looks at the link itself rather than its target, so a dangling link counts as existing
        // and is refused below instead of passing for a missing file.
        auto status = fs::symlink_status(next, ec);
        if (ec || !fs::exists(status)) {
            // Nothing below a missing part can be a link, so the rest is only appended to the
            // result.
            existing = false;
            continue;
        }
        if (fs::is_symlink(status)) {
            next = fs::canonical(next, ec);
            if (ec)
                return Refuse(module, relative, "symbolic link that cannot be followed");
            if (!IsInside(next, realRoot))
                return Refuse(module, relative, "symbolic link that leads outside the folder");
        }
        real = std::move(next);
    }
    return result;
}

bool PathGuard::IsPlainFileName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set; built from the literal alone, the view would
    // end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace morvik::engine
