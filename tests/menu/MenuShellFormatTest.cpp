/*
 * Checks the shell's static text helpers through tables of input and expected text; they are
 * called without an instance, so no scene or harness is needed.
 */
#include "menu/CMenuUIHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using morvik::menu::CMenuUIHandle;

namespace {

// One table serves three formatters with the same signature; the name stands beside the pointer
// because a failure message can't show the pointer readably.
struct FormatCase {
    std::string (*format)(int64_t);
    const char* name;
    int64_t secs;
    std::string expected;
};

TEST(MenuShellFormat, TimeSpans) {
    // HMS puts a day count in front from 86400 s on. SecondsToMinSec keeps plain seconds up to 60,
    // so 61 is the first value split into minutes, and it drops a zero seconds part, as with 120.
    // Its minutes don't roll over into hours: 3725 = 62 * 60 + 5.
    const std::vector<FormatCase> cases = {
        {&CMenuUIHandle::HMS, "HMS", 0, "00:00:00"},
        {&CMenuUIHandle::HMS, "HMS", 59, "00:00:59"},
        {&CMenuUIHandle::HMS, "HMS", 3661, "01:01:01"},
        {&CMenuUIHandle::HMS, "HMS", 86399, "23:59:59"},
        {&CMenuUIHandle::HMS, "HMS", 86400, "1 روز و 00:00:00"},
        {&CMenuUIHandle::HMS, "HMS", 2 * 86400 + 3 * 3600 + 4 * 60 + 5, "2 روز و 03:04:05"},
        {&CMenuUIHandle::HMS, "HMS", -5, "00:00:00"},
        {&CMenuUIHandle::MS, "MS", 0, "00:00"},
        {&CMenuUIHandle::MS, "MS", 125, "02:05"},
        // Only the minutes part of the span: the hours are not shown.
        {&CMenuUIHandle::MS, "MS", 3661, "01:01"},
        {&CMenuUIHandle::MS, "MS", -1, "00:00"},
        {&CMenuUIHandle::SecondsToMinSec, "SecondsToMinSec", 0, "0 ثانیه"},
        {&CMenuUIHandle::SecondsToMinSec, "SecondsToMinSec", 45, "45 ثانیه"},
        {&CMenuUIHandle::SecondsToMinSec, "SecondsToMinSec", 60, "60 ثانیه"},
        {&CMenuUIHandle::SecondsToMinSec, "SecondsToMinSec", 61, "1 دقیقه و 1 ثانیه"},
        {&CMenuUIHandle::SecondsToMinSec, "SecondsToMinSec", 120, "2 دقیقه"},
        {&CMenuUIHandle::SecondsToMinSec, "SecondsToMinSec", 3725, "62 دقیقه و 5 ثانیه"},
        {&CMenuUIHandle::SecondsToMinSec, "SecondsToMinSec", -3, "0 ثانیه"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format(c.secs), c.expected) << c.name << "(" << c.secs << ")";
}

TEST(MenuShellFormat, TTBlanksSeparatorsAndTrims) {
    // A separator becomes one blank, and blanks are cut only at the ends: two separators side by
    // side leave two blanks in the middle.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a^*n#Vzd!5^b", "a b"},
        {"a^%3ZzAiy@^b", "a b"},
        {"  سلام  ", "سلام"},
        {"^*n#Vzd!5^ ^%3ZzAiy@^  ", ""},
        {"", ""},
        {"x^*n#Vzd!5^^*n#Vzd!5^y", "x  y"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CMenuUIHandle::TT(in), out) << in;
}

} // namespace
