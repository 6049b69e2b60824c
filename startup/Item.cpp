/*
 * Turns the text fields of a catalogue entry into checked numbers and fills an entry from JSON.
 * Loading keeps each value as text, so a malformed number shows up only when Number() or Size() is
 * called, as an error result.
 */
#include "startup/Item.h"

#include "platform/Decimal.h"
#include "platform/Json.h"

#include <string_view>

namespace morvik::startup {

namespace {

template <typename T>
Result<T> ReadDecimal(std::string_view text, std::string_view what) {
    return platform::ReadDecimal<T>(text, "Item", what);
}

} // namespace

Result<int> Item::Number() const {
    if (ItemID.empty())
        return MakeError("Item: the item id is empty");
    // The first character is skipped without being looked at: "h120" gives 120. The empty check
    // above must come first, since substr(1) throws on an empty view.
    auto number = ReadDecimal<int64_t>(std::string_view(ItemID).substr(1), "item number");
    if (!number)
        return MakeError(number.error());
    // Checked while still 64 bits wide, so the narrowing to int below cannot change the value.
    if (*number < 0 || *number > kMaxNumber)
        return MakeError("Item: item number " + std::to_string(*number) + " is outside 0.." +
                         std::to_string(kMaxNumber));
    return static_cast<int>(*number);
}

Result<int64_t> Item::Size() const {
    return ReadDecimal<int64_t>(FileSize, "file size");
}

void from_json(const nlohmann::json& json, Item& item) {
    item.FileName = platform::Required<std::string>(json, "FileName");
    item.ItemID = platform::Required<std::string>(json, "ItemID");
    item.Type = platform::Required<std::string>(json, "Type");
    item.FileSize = platform::Required<std::string>(json, "FileSize");
    item.URL = platform::Required<std::string>(json, "URL");
}

} // namespace morvik::startup
