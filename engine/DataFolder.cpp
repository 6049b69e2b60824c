/*
 * Holds the process's one data folder path, set by SetRoot or, at first use, from DefaultRoot, and
 * leaves the checks of relative names to PathGuard.
 */
#include "engine/DataFolder.h"

#include "engine/Log.h"
#include "engine/PathGuard.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace morvik::engine {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& CurrentRoot() {
    static std::optional<fs::path> root;
    return root;
}

} // namespace

void DataFolder::SetRoot(const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec)
        Log::Warning("DataFolder: cannot create " + root.string() + ": " + ec.message());
    // Kept even when the folder could not be made, so Root does not fall back to the default one.
    CurrentRoot() = root;
}

const fs::path& DataFolder::Root() {
    if (!CurrentRoot())
        SetRoot(DefaultRoot());
    return *CurrentRoot();
}

fs::path DataFolder::DefaultRoot() {
    // The XDG base directory rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "morvik";
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the working directory: started in /tmp, the folder is
    // /tmp/.local/share/morvik.
    fs::path base = home && *home ? fs::path(home) : fs::current_path();
    return base / ".local" / "share" / "morvik";
}

Result<fs::path> DataFolder::Resolve(std::string_view relative) {
    return PathGuard::Resolve(Root(), relative, "DataFolder");
}

bool DataFolder::IsPlainFileName(std::string_view name) {
    return PathGuard::IsPlainFileName(name);
}

} // namespace morvik::engine
