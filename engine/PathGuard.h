#pragma once
// PathGuard: the one check that a relative path taken from outside input (a server, a catalogue, a
// resource name) stays inside a root folder. DataFolder and Resources both resolve through it so the
// rule lives in one place. It is not a sandbox against a process racing us on the same folder: it
// checks the folder as it is at the time of the call. Main thread only.

#include "platform/Result.h"

#include <filesystem>
#include <string_view>

namespace morvik::engine {

class PathGuard {
public:
    // root / relative, lexically normalised, when it names something strictly inside root. Refused:
    // empty paths and empty components ("a//b", "a/"), NUL bytes, absolute paths, any ".." that climbs
    // above root, a path that normalises to root itself, and a symbolic link in the existing part of
    // the path that leads outside root or cannot be followed. `module` prefixes the error ("DataFolder").
    static Result<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view relative,
                                                 std::string_view module);

    // A single file name: not empty, not "." or "..", no "/", "\\" or NUL.
    static bool IsPlainFileName(std::string_view name);
};

} // namespace morvik::engine
