#pragma once
// DataFolder: the client's persistent folder (settings, device id, caches). The host sets it from
// `--data DIR`; otherwise it is $XDG_DATA_HOME/morvik, or ~/.local/share/morvik. Every path made from
// outside input goes through Resolve so that nothing reads or writes beside the folder. Main thread only.

#include "platform/Result.h"

#include <filesystem>
#include <string_view>

namespace morvik::engine {

class DataFolder {
public:
    // Makes the folder (and its parents) if missing; a failure is logged and shows up in Resolve.
    static void SetRoot(const std::filesystem::path& root);
    // The folder in use; on first use without SetRoot, DefaultRoot() (created then).
    static const std::filesystem::path& Root();
    // $XDG_DATA_HOME/morvik when that is an absolute path, else $HOME/.local/share/morvik.
    static std::filesystem::path DefaultRoot();

    // Root() / relative when it stays inside the folder; else an error "DataFolder: ...".
    static Result<std::filesystem::path> Resolve(std::string_view relative);
    // For names that must be one file in one folder, such as server-named cache files.
    static bool IsPlainFileName(std::string_view name);
};

} // namespace morvik::engine
