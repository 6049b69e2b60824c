/*
 * Writes the separator before each record, so an empty list yields the bare command with nothing
 * trailing.
 */
#include "devserver/ListLine.h"

#include "net/MessageLine.h"

namespace morvik::devserver {

std::string ListLine::Make(std::string_view command, const std::vector<Record>& records) {
    std::string line(command);
    for (const Record& record : records) {
        line.append(net::SPL);
        line.append(net::JoinRecord(record));
    }
    return line;
}

} // namespace morvik::devserver
