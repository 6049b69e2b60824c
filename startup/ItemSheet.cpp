/*
 * Two constant tables drive everything here: one row per view with its fractions and pivot, and
 * one row per kind naming its first view and how many follow. Lookups use enum values directly as
 * row indexes, which holds only while the tables follow the enums, so a compile-time check guards
 * the order. CutSheet takes a kind's run of rows, turns each into a pixel rectangle for the
 * texture's size and makes a sprite from it.
 */
#include "startup/ItemSheet.h"

#include <array>
#include <string>

namespace morvik::startup {

namespace {

constexpr engine::Vector2 kHousePivot{0.5f, 0.25f};
constexpr engine::Vector2 kSkinPivot{0.5f, 0.02f};
constexpr engine::Vector2 kCorner{0.0f, 0.0f};

// Columns are view, name, x times/over, width times/over, pivot. Within a kind the fractions join
// up and fill the sheet: a house has four views of 1/6, then an icon from 2/3 that is 1/3 wide.
constexpr std::array<ViewCut, kItemViewCount> kCuts = {{
    {ItemView::HF, "HF", 0, 1, 1, 6, kHousePivot},
    {ItemView::HB, "HB", 1, 6, 1, 6, kHousePivot},
    {ItemView::nHF, "nHF", 1, 3, 1, 6, kHousePivot},
    {ItemView::nHB, "nHB", 1, 2, 1, 6, kHousePivot},
    {ItemView::HLogo, "HLogo", 2, 3, 1, 3, kCorner},
    {ItemView::CF_0, "CF_0", 0, 1, 1, 8, kSkinPivot},
    {ItemView::CF_1, "CF_1", 1, 8, 1, 8, kSkinPivot},
    {ItemView::CF_2, "CF_2", 1, 4, 1, 8, kSkinPivot},
    {ItemView::CB_0, "CB_0", 3, 8, 1, 8, kSkinPivot},
    {ItemView::CB_1, "CB_1", 1, 2, 1, 8, kSkinPivot},
    {ItemView::CB_2, "CB_2", 5, 8, 1, 8, kSkinPivot},
    {ItemView::SLogo, "SLogo", 6, 8, 1, 4, kCorner},
    {ItemView::TF, "TF", 0, 1, 1, 5, kCorner},
    {ItemView::TB, "TB", 1, 5, 1, 5, kCorner},
    {ItemView::nTF, "nTF", 2, 5, 1, 5, kCorner},
    {ItemView::nTB, "nTB", 3, 5, 1, 5, kCorner},
    {ItemView::TLogo, "TLogo", 4, 5, 1, 5, kCorner},
    {ItemView::logo, "logo", 0, 1, 1, 1, kCorner},
}};

struct KindRow {
    ItemSheetKind kind;
    std::string_view type;
    ItemView first;
    size_t views;
};

constexpr std::array<KindRow, kItemSheetKindCount> kKinds = {{
    {ItemSheetKind::House, "house", ItemView::HF, 5},
    {ItemSheetKind::Skin, "skin", ItemView::CF_0, 7},
    {ItemSheetKind::Tomb, "tomb", ItemView::TF, 5},
    {ItemSheetKind::Logo, "logo", ItemView::logo, 1},
}};

// Walks both tables at compile time. `next` is where the coming kind must start: 0, 5, 12, 17, and
// finally 18, the number of cuts. A new view therefore needs its enum value, its cut row and its
// kind's count changed together.
constexpr bool RowsInOrder() {
    size_t next = 0;
    for (size_t i = 0; i < kCuts.size(); ++i)
        if (static_cast<size_t>(kCuts[i].view) != i)
            return false;
    for (size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<size_t>(kKinds[i].kind) != i || static_cast<size_t>(kKinds[i].first) != next)
            return false;
        next += kKinds[i].views;
    }
    return next == kCuts.size();
}
static_assert(RowsInOrder(), "views and kinds must follow their enums, kind after kind");

// Folds only A to Z, independent of locale; `lower` must already be in lower case.
bool EqualsLowered(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<ItemSheetKind> ItemSheet::KindOfType(std::string_view type) {
    for (const KindRow& row : kKinds)
        if (EqualsLowered(type, row.type))
            return row.kind;
    return std::nullopt;
}

ItemSheetKind ItemSheet::KindOf(ItemView view) {
    for (const KindRow& row : kKinds)
        if (view >= row.first && static_cast<size_t>(view) < static_cast<size_t>(row.first) + row.views)
            return row.kind;
    // Reached for a value outside every kind's run, such as ItemView::Count. The result must not
    // be passed on to Views(), which indexes without a check.
    return ItemSheetKind::Count;
}

std::span<const ViewCut> ItemSheet::Views(ItemSheetKind kind) {
    const KindRow& row = kKinds[static_cast<size_t>(kind)];
    return std::span<const ViewCut>(kCuts).subspan(static_cast<size_t>(row.first), row.views);
}

const ViewCut& ItemSheet::Cut(ItemView view) {
    return kCuts[static_cast<size_t>(view)];
}

// With a width of 100, HLogo starts at 200 / 3 = 66 and is 33 wide, so it ends at 99 and the last
// column stays unused.
engine::PixelRect ItemSheet::Rect(const ViewCut& cut, int width, int height) {
    // Multiplied before dividing, in 64 bits, so 2W/3 is (2 * W) / 3 for any image size.
    const auto part = [width](int times, int over) {
        return static_cast<int>(int64_t{width} * times / over);
    };
    return {part(cut.xTimes, cut.xOver), 0, part(cut.widthTimes, cut.widthOver), height};
}

// The texture must not be null. The first view that cannot be made ends the cut with an error, and
// the sprites made before it are dropped.
Result<std::vector<engine::Sprite>>
ItemSheet::CutSheet(ItemSheetKind kind, const std::shared_ptr<const engine::Texture>& texture) {
    std::vector<engine::Sprite> sprites;
    for (const ViewCut& cut : Views(kind)) {
        const engine::PixelRect rect = Rect(cut, texture->width(), texture->height());
        auto sprite =
            engine::Sprite::Create(texture, rect, cut.pivot, texture->name() + "/" + std::string(cut.name));
        if (!sprite)
            return MakeError("ItemSheet: a " + std::to_string(texture->width()) +
                             " pixel wide sheet has no room for " + std::string(cut.name) + ": " +
                             sprite.error());
        sprites.push_back(std::move(sprite).value());
    }
    return sprites;
}

} // namespace morvik::startup
