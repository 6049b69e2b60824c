#pragma once
// Resources: the built-in resources shipped in the resources/ folder (fallback catalogues, sprites,
// sounds), found by a relative name such as "Items/items.json", or by the same name without its extension
// ("Items/items") when no file of that exact name exists. Names that would leave the folder are
// refused and logged. Not for downloaded content, which lives in the DataFolder. Main thread only.

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::engine {

class Resources {
public:
    // Tests point this at their own folder; the default is the source tree's resources/.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file's contents; nullopt when it is missing, not a regular file, or the name is refused.
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);
    static std::optional<std::string> LoadText(std::string_view name);
    // Whether the name is acceptable and names a regular file.
    static bool Exists(std::string_view name);
    // The full path of an existing resource, for hosts that open files themselves (images, fonts).
    static Result<std::filesystem::path> Path(std::string_view name);
};

} // namespace morvik::engine
