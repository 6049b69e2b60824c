#pragma once
// GameMode: one game mode of the server's list ("GameModes": a JSON array), as the mode cards and the play
// screen show it. The pictures are filled on the client once loaded; they are never in the JSON.

#include "platform/Result.h"

#include "startup/ImageFile.h"
#include "startup/SpriteRequest.h"
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::menu {

struct GameMode {
    // 1: can be chosen, counting to its end; 2: counting to its start; other values: neither.
    int32_t state = 0;
    int32_t id = 0;
    std::string textID;
    std::string title;
    std::string motto;
    std::string shortDescription;
    int32_t countdown = 0;
    std::string countDownText;
    std::string longDescription;
    std::vector<std::string> roles;
    startup::ImageFile logoFile;
    startup::ImageFile bannerFile;
    startup::SharedSprite banner;
    startup::SharedSprite logo;
};

void from_json(const nlohmann::json& j, GameMode& mode);
// The list of a "GameModes" field; a clear error for a text that is not such a list.
Result<std::vector<GameMode>> ParseGameModes(std::string_view json);

} // namespace morvik::menu
