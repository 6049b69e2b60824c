/*
 * Turns the record's text into a StartupRecord and, as a separate step, copies that into the
 * static fields of IpPort. Parsing fills a local record and returns at the first field that does
 * not read, so a caller gets either a whole record or an error. Both stages pass the socket
 * password along, which is why faults go through FieldFault.
 */
#include "startup/StartupRecord.h"

#include "net/IpPort.h"
#include "net/MessageLine.h"

namespace morvik::startup {

std::string FieldFault(std::string_view what, std::string_view name, std::string_view text) {
    return std::string(what) + ": field " + std::string(name) + " (" + std::to_string(text.size()) +
           " bytes) does not read";
}

Result<StartupRecord> ParseStartupRecord(std::string_view plainText) {
    constexpr std::string_view kWhat = "StartupRecord";
    auto fields = net::Split(plainText, kRecordSeparator);
    // Nine is the least, so the indices up to 8 below are in range. Further fields are ignored,
    // and field 7 is not read.
    if (fields.size() < 9)
        return MakeError("StartupRecord: " + std::to_string(fields.size()) + " fields, nine needed");
    StartupRecord record;
    record.menuIp = fields[0];
    auto minVersion = ParseVersion(fields[1]);
    auto latestVersion = ParseVersion(fields[2]);
    if (!minVersion)
        return MakeError(FieldFault(kWhat, "minVersion", fields[1]));
    if (!latestVersion)
        return MakeError(FieldFault(kWhat, "latestVersion", fields[2]));
    record.minVersion = *minVersion;
    record.latestVersion = *latestVersion;
    record.isDay = fields[3] == "1";
    record.error = fields[4];
    struct Number {
        size_t index;
        std::string_view name;
        int32_t StartupRecord::*field;
    };
    for (const auto& n :
         {Number{5, "eventId", &StartupRecord::eventId}, Number{6, "adService", &StartupRecord::adService}}) {
        // ParseInt reports a bad number by throwing; it is caught here so that callers see only a
        // Result.
        try {
            record.*n.field = net::ParseInt(fields[n.index]);
        } catch (const net::LineError&) {
            return MakeError(FieldFault(kWhat, n.name, fields[n.index]));
        }
    }
    record.password = fields[8];
    return record;
}

// The two versions are not copied and stay in the record.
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
