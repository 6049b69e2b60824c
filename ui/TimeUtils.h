#pragma once
// TimeUtils: Unix time for the local notifications: the current time in whole seconds, and the local
// date and time of a Unix time in the device's time zone (as tzset last read it). Seconds are
// 64-bit throughout, so times past January 2038 are as good as any other. Static, no state.

#include "platform/Result.h"

#include <chrono>
#include <cstdint>

namespace morvik::ui {

// A wall-clock date and time, as shown on the device.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    constexpr bool operator==(const LocalDateTime&) const = default;
};

class TimeUtils {
public:
    TimeUtils() = delete;

    // Whole seconds since 1970-01-01 00:00 UTC, now.
    static int64_t GetUnixTime();
    // The same for any moment, rounded down to the second.
    static int64_t UnixTime(std::chrono::system_clock::time_point moment);
    // An error when the year falls outside what the C library can express.
    static Result<LocalDateTime> DateFromUnix(int64_t unix);
};

} // namespace morvik::ui
