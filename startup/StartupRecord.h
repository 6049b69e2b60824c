#pragma once
// The start-up record: nine fields separated by "^#22%Q4/(^", read whole before anything is applied,
// so a bad record leaves the shared state untouched.

#include "platform/Result.h"
#include "startup/VersionGate.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace morvik::startup {

inline constexpr std::string_view kRecordSeparator = "^#22%Q4/(^";

struct StartupRecord {
    std::string menuIp;      // 0
    Version minVersion{};    // 1
    Version latestVersion{}; // 2
    bool isDay = false;      // 3: only "1" is day
    std::string error;       // 4: a message to show, or "null"
    int32_t eventId = 0;     // 5
    int32_t adService = 0;   // 6
    std::string password;    // 8: the socket password

    // Writes the fields into IpPort in the order the loading screen applies them.
    void Apply() const;
};

// Never logs: the record carries the socket password. An error names a bad field and its length, never
// its text.
Result<StartupRecord> ParseStartupRecord(std::string_view plainText);

// "<what>: field <name> (N bytes) does not read": how a start-up text's bad field is reported.
std::string FieldFault(std::string_view what, std::string_view name, std::string_view text);

} // namespace morvik::startup
