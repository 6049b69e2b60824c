#pragma once
// The end-screen masks the server names (a JSON list of {"file": ImageFile, "id": n}), read into records
// whose pictures the image cache fills in.

#include "platform/Result.h"
#include "startup/ImageFile.h"
#include "startup/SpriteRequest.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace morvik::game {

struct GameEndMaskImage {
    startup::ImageFile file;
    int32_t id = 0;
    startup::SharedSprite sprite;
};

void from_json(const nlohmann::json& json, GameEndMaskImage& mask);

// The list the server sends; an error for text that is not a list of masks.
Result<std::vector<GameEndMaskImage>> ReadEndMasks(std::string_view json);

} // namespace morvik::game
