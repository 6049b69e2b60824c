#include "startup/StartupRecord.h"

#include "net/IpPort.h"
#include "net/MessageLine.h"

namespace morvik::startup {

Result<StartupRecord> ParseStartupRecord(std::string_view plainText) {
    auto fields = net::Split(plainText, kRecordSeparator);
    if (fields.size() < 9)
        return MakeError("StartupRecord: " + std::to_string(fields.size()) + " fields, nine needed");
    StartupRecord record;
    record.menuIp = fields[0];
    auto minVersion = ParseVersion(fields[1]);
    auto latestVersion = ParseVersion(fields[2]);
    if (!minVersion || !latestVersion)
        return MakeError("StartupRecord: " + (minVersion ? latestVersion.error() : minVersion.error()));
    record.minVersion = *minVersion;
    record.latestVersion = *latestVersion;
    record.isDay = fields[3] == "1";
    record.error = fields[4];
    try {
        record.eventId = net::ParseInt(fields[5]);
        record.adService = net::ParseInt(fields[6]);
    } catch (const net::LineError& e) {
        return MakeError(std::string("StartupRecord: ") + e.what());
    }
    record.password = fields[8];
    return record;
}

void StartupRecord::Apply() const {
    using net::IpPort;
    IpPort::MenuIP = menuIp;
    IpPort::error = error;
    IpPort::isDay = isDay;
    IpPort::evntID = eventId;
    IpPort::adService = adService;
    IpPort::fsokfgbr = password;
}

} // namespace morvik::startup
