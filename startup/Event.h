#pragma once
// Event: one entry of the event catalogue: up to six asset files (`Attr`), every value a JSON string as
// served. An asset that is missing, or that names no file, reads as "null" and loads nothing.

#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::startup {

struct Attr {
    // Event ids index the event tables; a table is as long as its largest id, so ids are taken only up
    // to this, as item numbers are.
    static constexpr int kMaxEventId = 100000;
    static constexpr std::string_view kNoFile = "null";

    std::string FileName{kNoFile}; // with its extension; its first letters give the kind
    std::string FileSize;          // bytes, decimal
    std::string EventID;           // decimal
    std::string URL;

    bool HasFile() const { return FileName != kNoFile; }
    // 0..kMaxEventId.
    Result<int> Id() const;
    Result<int64_t> Size() const;
};

struct Event {
    // The event's fields in the order their assets load.
    static constexpr std::array<const char*, 6> kAssetFields = {
        "ButtonsMask", "MenuMaskDay", "MenuMaskNight", "InGameMaskDay", "InGameMaskNight", "MenuMusic",
    };

    // The event's assets in kAssetFields order, each read on its own so that a bad one costs only
    // itself. An entry that is not an object is an error.
    static Result<std::vector<Result<Attr>>> ReadAssets(const nlohmann::json& entry);
};

void from_json(const nlohmann::json& json, Attr& attr);

} // namespace morvik::startup
