/*
 * Reads the server's list of game modes all or nothing: from_json throws on a bad entry, and
 * ParseGameModes turns that into an error result.
 */
#include "menu/GameMode.h"

#include <nlohmann/json.hpp>

namespace morvik::menu {

void from_json(const nlohmann::json& j, GameMode& mode) {
    // at() throws when the key is missing and get_to when the type doesn't fit, so each field read
    // here is required. The two sprites are not read.
    j.at("state").get_to(mode.state);
    j.at("id").get_to(mode.id);
    j.at("textID").get_to(mode.textID);
    j.at("title").get_to(mode.title);
    j.at("motto").get_to(mode.motto);
    j.at("shortDescription").get_to(mode.shortDescription);
    j.at("countdown").get_to(mode.countdown);
    j.at("countDownText").get_to(mode.countDownText);
    j.at("longDescription").get_to(mode.longDescription);
    j.at("roles").get_to(mode.roles);
    j.at("logoFile").get_to(mode.logoFile);
    j.at("bannerFile").get_to(mode.bannerFile);
}

Result<std::vector<GameMode>> ParseGameModes(std::string_view json) {
    // With exceptions off, malformed text comes back as a discarded value, tested next.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array())
        return MakeError("GameModes: not a JSON array");
    try {
        std::vector<GameMode> modes;
        for (const auto& entry : parsed)
            modes.push_back(entry.get<GameMode>());
        return modes;
    } catch (const std::exception& e) {
        return MakeError(std::string("GameModes: ") + e.what());
    }
}

} // namespace morvik::menu
