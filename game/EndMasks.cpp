/*
 * Parses the server's text and reads its entries into records; from_json sets file and id and
 * leaves sprite for EndPanel::LoadMasks to fill.
 */
#include "game/EndMasks.h"

#include "platform/Json.h"

namespace morvik::game {

void from_json(const nlohmann::json& json, GameEndMaskImage& mask) {
    mask.file = platform::Required<startup::ImageFile>(json, "file");
    mask.id = platform::Required<int32_t>(json, "id");
}

Result<std::vector<GameEndMaskImage>> ReadEndMasks(std::string_view json) {
    auto list = platform::ParseJson(json);
    if (!list)
        return MakeError(list.error());
    return platform::ReadRecordList<GameEndMaskImage>(*list);
}

} // namespace morvik::game
