#pragma once

#include <array>
#include <string_view>

namespace morvik::startup {

enum class CatalogueKind { Items, Events, Bundles, Roles, Count };

// The catalogue steps of the loading road, in the order they run.
struct CatalogueStep {
    CatalogueKind kind;
    std::string_view path;
    std::string_view debugPath;
    // Built-in resource read when the download fails; empty: the catalogue stays empty.
    std::string_view fallbackResource;
};

inline constexpr std::array<CatalogueStep, static_cast<size_t>(CatalogueKind::Count)> kCatalogueSteps = {{
    {CatalogueKind::Items, "/morvik/Items/Items3.json", "/morvik/Items/ItemsTest.json", "DefaultItemsJson"},
    {CatalogueKind::Events, "/morvik/Events/Events.json", "/morvik/Events/EventsTest.json",
     "DefaultEventsJson"},
    {CatalogueKind::Bundles, "/morvik/Bundles/Bundles3.json", "/morvik/Bundles/BundlesTest.json",
     "DefaultBundlesJson"},
    {CatalogueKind::Roles, "/morvik/Roles/Roles3.json", "/morvik/Roles/RolesTest.json", ""},
}};

} // namespace morvik::startup
