/*
 * Checks the conversion of clock times to whole Unix seconds and of Unix seconds to local calendar
 * fields. The time zone comes from the process-wide TZ variable, so a scope guard sets it for a
 * test and restores it afterwards. The cases lean on the edges: moments before 1970, the end of
 * 32-bit time, and a value no calendar year can hold.
 */
#include "ui/TimeUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace morvik;
using ui::LocalDateTime;
using ui::TimeUtils;

namespace {

// Sets TZ for the test's scope and puts back what was there.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied into a string because the setenv call that follows may
        // invalidate the pointer from getenv. m_old stays empty if TZ was not set.
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        Set(zone);
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    // An unset TZ and an empty one mean different things, so a variable that was absent is removed
    // again rather than set to an empty string.
    ~TimeZone() {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Does not touch m_old, so a test can change zones repeatedly and the value from before the
    // guard still comes back.
    void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

TEST(TimeUtils, NowInSixtyFourBitSeconds) {
    static_assert(std::is_same_v<decltype(TimeUtils::GetUnixTime()), int64_t>);
    // Readings before and after bracket the call, so a second ticking over in between does no
    // harm.
    int64_t before = static_cast<int64_t>(std::time(nullptr));
    int64_t now = TimeUtils::GetUnixTime();
    int64_t after = static_cast<int64_t>(std::time(nullptr));
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);

    // A moment past 2038-01-19 03:14:07 UTC, the last second of 32-bit time.
    using namespace std::chrono;
    system_clock::time_point late{seconds{int64_t{1} << 31} + milliseconds{999}};
    EXPECT_EQ(TimeUtils::UnixTime(late), int64_t{1} << 31);
    // Rounding goes down, not towards zero: one millisecond before the epoch belongs to second -1,
    // where truncation would give 0.
    EXPECT_EQ(TimeUtils::UnixTime(system_clock::time_point{milliseconds{-1}}), -1);
}

TEST(TimeUtils, DateFromUnixInTheDevicesTimeZone) {
    struct Case {
        const char* zone;
        int64_t unix;
        LocalDateTime want;
    };
    // POSIX zone strings carry their own rules, so no zone database is needed; the sign is west-positive.
    const Case cases[] = {
        {"UTC0", 0, {1970, 1, 1, 0, 0, 0}},
        {"CET-1", 0, {1970, 1, 1, 1, 0, 0}},
        {"IRST-3:30", 0, {1970, 1, 1, 3, 30, 0}},
        {"EST5", 0, {1969, 12, 31, 19, 0, 0}},
        {"UTC0", -1, {1969, 12, 31, 23, 59, 59}},
        {"UTC0", int64_t{1} << 31, {2038, 1, 19, 3, 14, 8}},
        {"IRST-3:30", 4102444800, {2100, 1, 1, 3, 30, 0}},
    };
    TimeZone zone("UTC0");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.unix);
        zone.Set(c.zone);
        auto date = TimeUtils::DateFromUnix(c.unix);
        ASSERT_TRUE(date) << date.error();
        EXPECT_EQ(date.value(), c.want);
    }
}

TEST(TimeUtils, ATimeBeyondTheCalendarIsAnError) {
    TimeZone zone("UTC0");
    // Such a count of seconds lies billions of years ahead, beyond the int that holds the year in
    // a tm.
    auto date = TimeUtils::DateFromUnix(std::numeric_limits<int64_t>::max());
    ASSERT_FALSE(date);
    EXPECT_EQ(date.error().rfind("TimeUtils: ", 0), 0u);
}

} // namespace
