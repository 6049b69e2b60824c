#pragma once
// The version gate of the start-up: versions are three dot-separated decimal numbers, compared part
// by part, first part first (so 1.10.0 is above 1.9.0).

#include "platform/Result.h"

#include <array>
#include <string_view>

namespace morvik::startup {

using Version = std::array<int, 3>;

// Reads the first three parts; fewer parts, or a part that is not a whole decimal number, is an error.
Result<Version> ParseVersion(std::string_view text);
bool IsLower(const Version& a, const Version& b);

enum class VersionVerdict { UpToDate, OutDated, TooOld };
VersionVerdict CheckForUpdates(const Version& ver, const Version& minVer, const Version& latever);

} // namespace morvik::startup
