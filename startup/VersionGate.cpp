/*
 * Parses versions and places the running one against a minimum and a latest. ParseVersion gives
 * three non-negative parts, which IsLower compares and CheckForUpdates turns into a verdict.
 */
#include "startup/VersionGate.h"

#include "net/MessageLine.h"

#include <string>

namespace morvik::startup {

Result<Version> ParseVersion(std::string_view text) {
    Version version{};
    std::string_view rest = text;
    for (size_t i = 0; i < version.size(); ++i) {
        size_t dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        // Digits only, so an empty part, a sign or a space is refused before ParseInt sees it.
        bool digits = !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
        if (!digits)
            return MakeError("Version: '" + std::string(text) + "' is not three dot-separated numbers");
        try {
            version[i] = net::ParseInt(part);
        } catch (const net::LineError&) {
            return MakeError("Version: '" + std::string(text) + "' has a part out of range");
        }
        if (dot == std::string_view::npos) {
            if (i + 1 < version.size())
                return MakeError("Version: '" + std::string(text) + "' has fewer than three parts");
            break;
        }
        rest = rest.substr(dot + 1);
    }
    return version;
}

bool IsLower(const Version& a, const Version& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return a[i] < b[i];
    return false;
}

// The minimum is tested first, so it outweighs the latest: with minimum 1.2.0 and latest 1.5.0,
// 1.1.9 is TooOld, 1.4.0 is OutDated and 1.5.0 is UpToDate.
VersionVerdict CheckForUpdates(const Version& ver, const Version& minVer, const Version& latever) {
    if (IsLower(ver, minVer))
        return VersionVerdict::TooOld;
    return IsLower(ver, latever) ? VersionVerdict::OutDated : VersionVerdict::UpToDate;
}

} // namespace morvik::startup
