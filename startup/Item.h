#pragma once
// Item: one entry of the item catalogue, every value a JSON string as served.

#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace morvik::startup {

struct Item {
    // Item numbers index the sprite tables; a table is as long as its largest number, so numbers from the
    // catalogue are taken only up to this.
    static constexpr int kMaxNumber = 100000;

    std::string FileName; // the image file's name with its extension
    std::string ItemID;   // a category letter, then the item number in decimal
    std::string Type;     // "house", "skin", "tomb" or "logo", in any letter case
    std::string FileSize; // the image file's size in bytes, decimal
    std::string URL;

    // The number after the category letter, 0..kMaxNumber.
    Result<int> Number() const;
    Result<int64_t> Size() const;
};

void from_json(const nlohmann::json& json, Item& item);

} // namespace morvik::startup
