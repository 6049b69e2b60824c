/*
 * Parses a JSON text into at most two image files. Each is looked up on its own, so one that is
 * absent or refused leaves the other in place, while an exception from the parser or from
 * converting either entry empties the whole mask.
 */
#include "game/MapMask.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <string>

namespace morvik::game {

namespace {

std::optional<startup::ImageFile> ReadFile(const nlohmann::json& json, const char* key) {
    auto found = json.find(key);
    // A missing key and an explicit null both mean no picture, and neither is logged.
    if (found == json.end() || found->is_null())
        return std::nullopt;
    auto file = found->get<startup::ImageFile>();
    if (!engine::DataFolder::IsPlainFileName(file.fileName) ||
        !engine::DataFolder::IsPlainFileName(file.Stem())) {
        engine::Log::Warning(std::string("MapMask: ") + key + " is not a plain file name; left empty");
        return std::nullopt;
    }
    return file;
}

} // namespace

MapMask MapMask::Read(std::string_view text) {
    try {
        auto json = nlohmann::json::parse(text);
        if (!json.is_object())
            throw std::runtime_error("not an object");
        return {ReadFile(json, "dayFile"), ReadFile(json, "nightFile")};
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("MapMask: cannot read the map's masks: ") + error.what());
        return {};
    }
}

} // namespace morvik::game
