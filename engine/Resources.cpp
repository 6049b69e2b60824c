#include "engine/Resources.h"

#include "engine/Log.h"
#include "engine/PathGuard.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace morvik::engine {

namespace fs = std::filesystem;

namespace {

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
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec))
        return MakeError("Resources: no resource \"" + std::string(name) + "\"");
    return path;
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
