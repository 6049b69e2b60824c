#pragma once
// RoleList: a whole role catalogue, the served array wrapped under "roles". The loader walks the entries
// one by one and skips bad ones; this record reads a catalogue at once, all or nothing, for tools and
// checks of a catalogue file.

#include "game/Role.h"
#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace morvik::game {

struct RoleList {
    static constexpr const char* kWrapperKey = "roles";

    std::vector<Role> roles;

    // The served text (a bare JSON array), wrapped and mapped; the first bad entry fails it.
    static Result<RoleList> FromCatalogue(std::string_view text);
};

void from_json(const nlohmann::json& json, RoleList& list);

} // namespace morvik::game
