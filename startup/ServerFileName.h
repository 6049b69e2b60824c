#pragma once
// Which names the servers may give to files at the top of the data folder (sponsor media, the role-guide
// text): plain file names that are none of the client's own files there and no temporary file of a
// download, so that no server list can make the client read, replace or delete its settings, its
// credentials or a half-written file.

#include "engine/DataFolder.h"

#include <array>
#include <string_view>

namespace morvik::startup {

// The client's own files at the top of the data folder, and the beginnings of their companions.
inline constexpr std::array<std::string_view, 6> kOwnFilePrefixes = {
    "prefs.sqlite", "credentials.json", "device_id", "0.wav", "0.mp3", "1.mp3",
};

inline constexpr std::string_view kPartSuffix = ".part";

inline bool IsServerFileName(std::string_view name) {
    if (!engine::DataFolder::IsPlainFileName(name) || name.front() == '.' || name.ends_with(kPartSuffix))
        return false;
    for (std::string_view own : kOwnFilePrefixes)
        if (name.starts_with(own))
            return false;
    return true;
}

} // namespace morvik::startup
