/*
 * Maps one JSON catalogue entry to a Role and turns its decimal texts into numbers on demand. The
 * mapping keeps the id and the file sizes as text, so a malformed number does not stop the entry
 * from loading. It comes to light only in the Result of Id, PictureSize or MedalSize, which
 * callers must check before using the value.
 */
#include "game/Role.h"

#include "platform/Decimal.h"
#include "platform/Json.h"

#include <string_view>

namespace morvik::game {

namespace {

template <typename T>
Result<T> ReadDecimal(std::string_view text, std::string_view what) {
    return platform::ReadDecimal<T>(text, "Role", what);
}

std::string Text(const nlohmann::json& json, const char* name) {
    return platform::Optional<std::string>(json, name, "");
}

} // namespace

Result<int> Role::Id() const {
    return ReadDecimal<int>(ID, "role id");
}

Result<int64_t> Role::PictureSize() const {
    return ReadDecimal<int64_t>(FileSize, "picture size");
}

Result<int64_t> Role::MedalSize() const {
    return ReadDecimal<int64_t>(MedalFileSize, "medal size");
}

void from_json(const nlohmann::json& json, Role& role) {
    role.FileName = Text(json, "FileName");
    role.FileSize = Text(json, "FileSize");
    role.MedalFileName = Text(json, "MedalFileName");
    role.MedalFileSize = Text(json, "MedalFileSize");
    role.ID = Text(json, "ID");
    // from_json returns nothing, so a missing Team can only leave as an exception; the five texts
    // above are already overwritten by then, and the half-filled role should be dropped.
    role.Team = platform::Required<int>(json, "Team");
    role.Name = Text(json, "Name");
    role.Desc = Text(json, "Desc");
    role.URL = Text(json, "URL");
    role.MedalURL = Text(json, "MedalURL");
    role.isShown = Text(json, "isShown");
    role.Cat = Text(json, "Cat");
    role.SubCat = Text(json, "SubCat");
    role.Unique = Text(json, "Unique");
    role.SheriffDetection = Text(json, "SheriffDetection");
    role.InvestigatorDetection = Text(json, "InvestigatorDetection");
    role.AttackPower = Text(json, "AttackPower");
    role.DefencePower = Text(json, "DefencePower");
}

} // namespace morvik::game
