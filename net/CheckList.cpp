#include "net/CheckList.h"

namespace morvik::net {

void CheckList::Refill(const MessageLine& line) {
    ids.clear();
    isOn.clear();
    for (const auto& record : line.Records()) {
        if (record.Value(0).empty())
            continue;
        try {
            const int32_t id = record.Int(0);
            const int32_t on = record.Int(1);
            ids.push_back(id);
            isOn.push_back(on);
        } catch (const LineError&) {
            // One bad record must not cost the player the other checks.
        }
    }
}

} // namespace morvik::net
