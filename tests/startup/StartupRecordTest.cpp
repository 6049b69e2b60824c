/*
 * Covers the version comparison and the parsing of a startup record, a text of fields joined by a
 * separator. The record tests build their input with the Record helper, so a case can spoil one
 * field and leave the others valid. Apply writes to static members of net::IpPort, which outlive a
 * test and therefore have to be reset around it.
 */
#include "startup/StartupRecord.h"
#include "net/IpPort.h"
#include "startup/VersionGate.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::startup;

namespace {

// The separator goes between fields and not after the last one, so an empty field still counts:
// nine entries give nine fields even when some are "".
std::string Record(std::vector<std::string> fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i)
        text += (i ? std::string(kRecordSeparator) : "") + fields[i];
    return text;
}

TEST(VersionGate, ComparesPartByPart) {
    struct Case {
        std::string ver, min, latest;
        VersionVerdict want;
    };
    // Parts compare as numbers: 1.9.5 is below 1.10.0, although as text it would sort after it.
    // Below the minimum is TooOld, from there up to the latest is OutDated, and a version past the
    // latest is still UpToDate.
    const Case cases[] = {
        {"1.9.5", "1.10.0", "1.10.0", VersionVerdict::TooOld},
        {"1.10.0", "1.10.0", "1.10.1", VersionVerdict::OutDated},
        {"1.10.0", "1.10.0", "1.10.0", VersionVerdict::UpToDate},
        {"2.0.0", "1.10.0", "1.10.1", VersionVerdict::UpToDate},
        {"1.10.0", "1.9.0", "1.9.9", VersionVerdict::UpToDate},
    };
    for (auto& c : cases)
        EXPECT_EQ(CheckForUpdates(*ParseVersion(c.ver), *ParseVersion(c.min), *ParseVersion(c.latest)),
                  c.want)
            << c.ver << " vs " << c.min << "/" << c.latest;
    // A fourth part is dropped, while fewer than three parts, or a part too large for 32 bits,
    // give no version.
    EXPECT_EQ(*ParseVersion("1.2.3.4"), (Version{1, 2, 3}));
    for (auto bad : {"", "1.2", "1..3", "a.b.c", "1.2.x", "-1.2.3", "1.2.99999999999"})
        EXPECT_FALSE(ParseVersion(bad)) << bad;
}

// The tenth field shows that surplus fields do not make a record fail.
TEST(StartupRecord, ReadsTheNineFields) {
    auto record = ParseStartupRecord(Record(
        {"wss://menu.example:7001", "0.0.1", "0.2.0", "1", "null", "3", "2", "ignored", "sockpw", "extra"}));
    ASSERT_TRUE(record) << record.error();
    EXPECT_EQ(record->menuIp, "wss://menu.example:7001");
    EXPECT_TRUE(record->isDay);
    EXPECT_EQ(record->eventId, 3);
    EXPECT_EQ(record->adService, 2);
    EXPECT_EQ(record->password, "sockpw");
    // Cleared first, so that the values checked below can only come from Apply.
    net::IpPort::ResetAll();
    record->Apply();
    EXPECT_EQ(net::IpPort::MenuIP, "wss://menu.example:7001");
    EXPECT_EQ(net::IpPort::fsokfgbr, "sockpw");
    EXPECT_EQ(net::IpPort::error, "null");
    // Leaves no address or password behind for tests that run later in the process.
    net::IpPort::ResetAll();
}

// The result is used without a check, so these records have to parse: an odd day field means
// false, not a refused record.
TEST(StartupRecord, OnlyOneIsDay) {
    for (auto day : {"0", "true", "", "11"})
        EXPECT_FALSE(
            ParseStartupRecord(Record({"m", "0.0.1", "0.0.1", day, "null", "0", "0", "", "p"}))->isDay)
            << day;
}

TEST(StartupRecord, BadRecordsAreRefusedWhole) {
    const std::vector<std::string> bad[] = {
        {"m", "0.0.1", "0.0.1", "1", "null", "0", "0", "x"},       // eight fields
        {"m", "0.0.1", "0.0.1", "1", "null", "x", "0", "", "p"},   // event id
        {"m", "0.0.1", "0.0.1", "1", "null", "0", "1.5", "", "p"}, // advert network
        {"m", "zero", "0.0.1", "1", "null", "0", "0", "", "p"},    // minimum version
        {"m", "0.0.1", "0.0", "1", "null", "0", "0", "", "p"},     // latest version
    };
    for (auto& fields : bad)
        EXPECT_FALSE(ParseStartupRecord(Record(fields))) << Record(fields);
}

// The error gives the field's name and byte count but not its text, so a secret in a misplaced
// field stays out of the message: "1.two.secret" appears as 12 bytes.
TEST(StartupRecord, ABadFieldIsNamedWithItsLengthOnly) {
    struct Case {
        size_t at;
        std::string value;
        std::string error;
    };
    const Case cases[] = {
        {1, "1.two.secret", "StartupRecord: field minVersion (12 bytes) does not read"},
        {2, "x", "StartupRecord: field latestVersion (1 bytes) does not read"},
        {5, "ev-secret", "StartupRecord: field eventId (9 bytes) does not read"},
        {6, "99999999999", "StartupRecord: field adService (11 bytes) does not read"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> fields = {"ws://h:1", "0.0.1", "0.1.0", "1", "null", "4", "2", "x", "pw"};
        fields[c.at] = c.value;
        auto record = ParseStartupRecord(Record(fields));
        ASSERT_FALSE(record) << c.value;
        EXPECT_EQ(record.error(), c.error);
    }
}

} // namespace
