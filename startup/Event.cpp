/*
 * Reads one event entry into a list of assets in which a failure stays with its own asset.
 * ReadAssets walks the fields, from_json fills an Attr and leaves its numbers as text, and Id and
 * Size parse them on request.
 */
#include "startup/Event.h"

#include "platform/Decimal.h"
#include "platform/Json.h"

namespace morvik::startup {

namespace {

Result<int64_t> ReadDecimal(std::string_view text, std::string_view what) {
    return platform::ReadDecimal<int64_t>(text, "Event", what);
}

} // namespace

Result<int> Attr::Id() const {
    auto id = ReadDecimal(EventID, "event id");
    if (!id)
        return MakeError(id.error());
    // Tested while still 64 bits wide, so 4294967297 is refused instead of wrapping to 1 in the
    // cast.
    if (*id < 0 || *id > kMaxEventId)
        return MakeError("Event: event id " + std::to_string(*id) + " is outside 0.." +
                         std::to_string(kMaxEventId));
    return static_cast<int>(*id);
}

Result<int64_t> Attr::Size() const {
    return ReadDecimal(FileSize, "file size");
}

void from_json(const nlohmann::json& json, Attr& attr) {
    attr.FileName = platform::Optional<std::string>(json, "FileName", std::string(Attr::kNoFile));
    // Checked when the asset is taken up, so that a bad one skips that asset alone.
    attr.FileSize = platform::Optional<std::string>(json, "FileSize", "");
    attr.EventID = platform::Optional<std::string>(json, "EventID", "");
    attr.URL = platform::Optional<std::string>(json, "URL", "");
}

Result<std::vector<Result<Attr>>> Event::ReadAssets(const nlohmann::json& entry) {
    if (!entry.is_object())
        return MakeError("Event: an event must be an object");
    std::vector<Result<Attr>> assets;
    // Each field adds exactly one result, be it an asset, an empty Attr or an error, so result k
    // belongs to kAssetFields[k].
    for (const char* field : kAssetFields) {
        const auto found = entry.find(field);
        if (found == entry.end() || found->is_null()) {
            assets.emplace_back(Attr{});
            continue;
        }
        auto attr = platform::ReadRecord<Attr>(*found);
        if (!attr)
            assets.emplace_back(MakeError("Event: " + std::string(field) + ": " + attr.error()));
        else
            assets.emplace_back(std::move(attr).value());
    }
    return assets;
}

} // namespace morvik::startup
