/*
 * Reads a catalogue text in one go: it is parsed, checked to be an array, wrapped in an object and
 * mapped.
 */
#include "game/RoleList.h"

#include "platform/Json.h"

namespace morvik::game {

Result<RoleList> RoleList::FromCatalogue(std::string_view text) {
    auto parsed = platform::ParseJson(text);
    if (!parsed)
        return MakeError(parsed.error());
    if (!parsed->is_array())
        return MakeError("RoleList: the catalogue is not a list");
    nlohmann::json wrapped = nlohmann::json::object();
    // The wrapper gives from_json a key to look up. parsed is moved from here and must not be read
    // afterwards.
    wrapped[kWrapperKey] = std::move(parsed).value();
    return platform::ReadRecord<RoleList>(wrapped);
}

void from_json(const nlohmann::json& json, RoleList& list) {
    list.roles = platform::Required<std::vector<Role>>(json, RoleList::kWrapperKey);
}

} // namespace morvik::game
