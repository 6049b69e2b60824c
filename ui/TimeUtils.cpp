/*
 * Turns clock moments into whole Unix seconds, and such seconds into a local calendar date through
 * the C library.
 */
#include "ui/TimeUtils.h"

#include <ctime>
#include <limits>
#include <string>

namespace morvik::ui {

int64_t TimeUtils::GetUnixTime() {
    return UnixTime(std::chrono::system_clock::now());
}

int64_t TimeUtils::UnixTime(std::chrono::system_clock::time_point moment) {
    // floor rounds towards the past even before 1970: -0.5 s gives -1, where duration_cast would
    // give 0.
    return std::chrono::floor<std::chrono::seconds>(moment.time_since_epoch()).count();
}

Result<LocalDateTime> TimeUtils::DateFromUnix(int64_t unix) {
    static_assert(sizeof(std::time_t) >= sizeof(int64_t), "time_t must hold 64-bit seconds");
    std::time_t seconds = static_cast<std::time_t>(unix);
    std::tm local{};
    // The zone is the one tzset last read; whoever changes TZ calls tzset.
    if (!localtime_r(&seconds, &local) || local.tm_year > std::numeric_limits<int>::max() - 1900)
        return MakeError("TimeUtils: " + std::to_string(unix) + " is outside the dates the clock can show");
    // tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

} // namespace morvik::ui
