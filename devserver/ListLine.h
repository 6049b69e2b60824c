#pragma once
// A message line that carries a list: the command, then one item per record, each record's values
// joined by SPLL. net::Join would blank the SPLL inside the records, so lists are built here.

#include <string>
#include <string_view>
#include <vector>

namespace morvik::devserver {

class ListLine {
public:
    using Record = std::vector<std::string>;
    // Every value is cleaned of both separators, so the line splits back into exactly these records.
    static std::string Make(std::string_view command, const std::vector<Record>& records);
};

} // namespace morvik::devserver
