#pragma once
// ItemSheet: how an item's image is cut into its views. A sheet holds the views side by side, each the
// full height of the image; x and width are fractions of the image's width, rounded down, so a width
// that does not divide leaves the last pixel columns unused. Pure functions; any thread.

#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "platform/Result.h"
#include "startup/ItemView.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace morvik::startup {

struct ViewCut {
    ItemView view;
    std::string_view name;
    // x = width * xTimes / xOver, width = width * widthTimes / widthOver.
    int xTimes, xOver, widthTimes, widthOver;
    engine::Vector2 pivot;
};

class ItemSheet {
public:
    // "house", "skin", "tomb" or "logo" in any letter case.
    static std::optional<ItemSheetKind> KindOfType(std::string_view type);
    static ItemSheetKind KindOf(ItemView view);
    // The kind's views in sheet order.
    static std::span<const ViewCut> Views(ItemSheetKind kind);
    static const ViewCut& Cut(ItemView view);
    static engine::PixelRect Rect(const ViewCut& cut, int width, int height);
    // Every view of the kind, in sheet order, sharing the texture. A sheet too narrow to give every view a
    // pixel column is an error.
    static Result<std::vector<engine::Sprite>>
    CutSheet(ItemSheetKind kind, const std::shared_ptr<const engine::Texture>& texture);
};

} // namespace morvik::startup
