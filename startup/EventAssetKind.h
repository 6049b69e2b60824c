#pragma once
// EventAssetKind: which table an event asset lands in, decided by how its file name begins
// (case-sensitive), whichever of the event's fields named it. The three-letter prefixes are tried before
// "Em", so a name such as "EMDay.png" is never taken for music. Pure data; any thread.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace morvik::startup {

enum class EventAssetKind { BTE, EMD, EMN, EID, EIN, Em, Count };

inline constexpr size_t kEventAssetKindCount = static_cast<size_t>(EventAssetKind::Count);

struct EventAssetPrefix {
    std::string_view prefix;
    EventAssetKind kind;
    // An audio clip rather than a sprite.
    bool music;
};

// In the order they are tried.
inline constexpr std::array<EventAssetPrefix, kEventAssetKindCount> kEventAssetPrefixes = {{
    {"BTE", EventAssetKind::BTE, false},
    {"EMD", EventAssetKind::EMD, false},
    {"EMN", EventAssetKind::EMN, false},
    {"EID", EventAssetKind::EID, false},
    {"EIN", EventAssetKind::EIN, false},
    {"Em", EventAssetKind::Em, true},
}};

// nullopt for a name that begins with none of the prefixes: such a file loads nothing.
constexpr std::optional<EventAssetKind> KindOfFileName(std::string_view fileName) {
    for (const EventAssetPrefix& row : kEventAssetPrefixes)
        if (fileName.starts_with(row.prefix))
            return row.kind;
    return std::nullopt;
}

constexpr bool IsMusic(EventAssetKind kind) {
    for (const EventAssetPrefix& row : kEventAssetPrefixes)
        if (row.kind == kind)
            return row.music;
    return false;
}

} // namespace morvik::startup
