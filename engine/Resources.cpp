/*
 * Turns a resource name into a file under the current root and reads it whole. The loaders and
 * Exists all go through Path, which checks the name with PathGuard, tries it as given and then
 * with the implied extensions. The root is shared by the whole process, so changing it affects
 * every later lookup.
 */
#include "engine/Resources.h"

#include "engine/Log.h"
#include "engine/PathGuard.h"

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

namespace morvik::engine {

namespace fs = std::filesystem;

namespace {

// A resource may be named without its extension ("DefaultItemsJson", "Items/House0"); these are tried
// in order after the name itself.
constexpr std::array<std::string_view, 6> kImpliedExtensions = {".json", ".txt", ".png",
                                                                ".jpg",  ".mp3", ".wav"};

// Looks at the last path component alone, so a dot in a folder name does not count: "v1.2/House0"
// has no extension, "Items/a.json" has one.
bool HasExtension(std::string_view name) {
    const size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return last.find('.') != std::string_view::npos;
}

fs::path& CurrentRoot() {
    static fs::path root = MORVIK_RESOURCES_DIR;
    return root;
}

template <typename Container>
std::optional<Container> ReadFile(std::string_view name) {
    auto path = Resources::Path(name);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Container data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Log::Warning("Resources: cannot read \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return data;
}

} // namespace

void Resources::SetRoot(const fs::path& root) {
    CurrentRoot() = root;
}

const fs::path& Resources::Root() {
    return CurrentRoot();
}

Result<fs::path> Resources::Path(std::string_view name) {
    auto path = PathGuard::Resolve(Root(), name, "Resources");
    if (!path) {
        Log::Warning(path.error());
        return path;
    }
    // With an error_code, a failed status query counts as "not a regular file" instead of
    // throwing.
    std::error_code ec;
    if (fs::is_regular_file(*path, ec))
        return path;
    // A name with an extension gets no fallback. Otherwise the first match wins: with both
    // House0.png and House0.jpg present, "House0" gives the .png. Each candidate passes through
    // PathGuard again.
    if (!HasExtension(name))
        for (std::string_view extension : kImpliedExtensions) {
            auto withExtension =
                PathGuard::Resolve(Root(), std::string(name) + std::string(extension), "Resources");
            if (withExtension && fs::is_regular_file(*withExtension, ec))
                return withExtension;
        }
    return MakeError("Resources: no resource \"" + std::string(name) + "\"");
}

bool Resources::Exists(std::string_view name) {
    return Path(name).ok();
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name) {
    return ReadFile<std::vector<uint8_t>>(name);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    return ReadFile<std::string>(name);
}

} // namespace morvik::engine
