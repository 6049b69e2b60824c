// Arbitrary text as the served JSON catalogues and the start-up record: every reader answers with a
// value or an error, and never crashes or throws.

#include "game/Role.h"
#include "game/RoleList.h"
#include "platform/Json.h"
#include "startup/Event.h"
#include "startup/Item.h"
#include "startup/StartupRecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace morvik;

namespace {

void ReadEntry(const nlohmann::json& entry) {
    if (auto item = platform::ReadRecord<startup::Item>(entry)) {
        (void)item->Number();
        (void)item->Size();
    }
    (void)platform::ReadRecord<game::Role>(entry);
    if (auto assets = startup::Event::ReadAssets(entry))
        for (const auto& attr : *assets)
            if (attr) {
                (void)attr->Id();
                (void)attr->Size();
            }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto json = platform::ParseJson(text)) {
        if (json->is_array())
            for (const auto& entry : *json)
                ReadEntry(entry);
        else
            ReadEntry(*json);
    }
    (void)game::RoleList::FromCatalogue(text);
    (void)startup::ParseStartupRecord(text);
    return 0;
}
