#pragma once
// TreeDump: the loaded object trees as JSON, for `--dump-tree` and for scripts that check a screen
// without looking at pixels. Objects are listed parents first, siblings in order, each with its path,
// its own active flag and whether it is active in the hierarchy; a Text adds its text as set and as
// shown (shaped), an Image its fill amount, an InputField its text, an AudioSource whether it plays and
// its clip's length in seconds (null without a clip).
//
//   {"scene": {"index": 0, "name": "Loading"}, "frame": 12,
//    "objects": [{"path": "Canvas/txt_title", "active": true, "activeInHierarchy": true,
//                 "text": {"set": "...", "shown": "..."}}, ...],
//    "survivingObjects": [...]}
//
// Main thread only.

#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace morvik::desktop {

class TreeDump {
public:
    TreeDump() = delete;

    static nlohmann::json Build();
    // Fails with "TreeDump: ..." when the file cannot be written.
    static Result<void> Write(const std::filesystem::path& file);
};

} // namespace morvik::desktop
