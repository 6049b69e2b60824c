/*
 * Draws the item sheets and sprites from plain shapes, with no input but sizes, numbers and
 * colours, so the same call gives the same pixels. ItemSheet asks startup::ItemSheet for the cuts
 * of a kind, turns each into a Cell and hands it to DrawView, which picks House, Figure, Tomb or
 * Icon. Those place their shapes as fractions of the cell, so one drawing serves sheets of
 * different sizes. Pictures and CatalogueJson both walk Items, which keeps the pictures and the
 * catalogue in step.
 */
#include "tests/startup/BuiltInArt.h"

#include "startup/BuiltInItems.h"
#include "startup/ItemSheet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace morvik::test {

using startup::ItemSheetKind;
using startup::ItemView;

namespace {

constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kInk{40, 32, 28};
constexpr Rgba kLamp{255, 214, 90};
constexpr Rgba kPane{170, 214, 240};
constexpr Rgba kFace{236, 196, 160};
constexpr Rgba kHair{70, 44, 30};
constexpr Rgba kStone{150, 150, 146};
constexpr Rgba kGold{232, 180, 40};
// Factor for walls and stone in the night views; House multiplies it further for the roof.
constexpr float kNight = 0.45f;

// One view's column of the sheet. It has no y: drawing starts at row 0, so Y gives both positions
// and heights, while X adds the column's offset and W does not. Results are cut down to whole
// pixels: in a cell 64 wide and high at x 0, X(0.16) is 10, W(0.68) is 43 and Y(0.42) is 26.
struct Cell {
    int x, width, height;
    int X(float f) const { return x + static_cast<int>(static_cast<float>(width) * f); }
    int W(float f) const { return static_cast<int>(static_cast<float>(width) * f); }
    int Y(float f) const { return static_cast<int>(static_cast<float>(height) * f); }
};

void House(PixelArt& art, const Cell& c, Rgba colour, bool night, bool front) {
    const Rgba wall = night ? colour.Darker(kNight) : colour;
    // By day the factor is 0.6, by night 0.45 * 0.6 = 0.27, so the roof stays darker than the wall
    // in both.
    const Rgba roof = colour.Darker(night ? kNight * 0.6f : 0.6f);
    const Rgba window = night ? kLamp : kPane;
    art.FillTriangle(c.X(0.08f), c.Y(0.42f), c.X(0.5f), c.Y(0.1f), c.X(0.92f), c.Y(0.42f), roof);
    // The wall begins at 0.42, where the roof's base lies, and ends at 0.75, where the door ends
    // too; change these together or gaps appear.
    art.FillRect(c.X(0.16f), c.Y(0.42f), c.W(0.68f), c.Y(0.33f), wall);
    if (front) {
        art.FillRect(c.X(0.42f), c.Y(0.55f), c.W(0.16f), c.Y(0.2f), kInk);
        art.FillRect(c.X(0.22f), c.Y(0.5f), c.W(0.14f), c.Y(0.1f), window);
        art.FillRect(c.X(0.64f), c.Y(0.5f), c.W(0.14f), c.Y(0.1f), window);
    } else {
        // The back has one window in the middle and no door, which is what tells it from the
        // front.
        art.FillRect(c.X(0.42f), c.Y(0.5f), c.W(0.16f), c.Y(0.1f), window);
    }
}

void Figure(PixelArt& art, const Cell& c, Rgba colour, bool front, int frame) {
    // Frames 0, 1 and 2 give a step of minus one, zero and plus one tenth of the width, and the
    // legs move opposite ways. In a cell 40 wide at x 0 they start at 9 and 25, then 13 and 21,
    // then both at 17.
    const int stride = (frame - 1) * c.W(0.1f);
    art.FillRect(c.X(0.34f) + stride, c.Y(0.7f), c.W(0.12f), c.Y(0.28f), kInk);
    art.FillRect(c.X(0.54f) - stride, c.Y(0.7f), c.W(0.12f), c.Y(0.28f), kInk);
    // Drawn after the legs: the body reaches down to 0.72 and covers their tops, which start at
    // 0.7.
    art.FillRect(c.X(0.3f), c.Y(0.34f), c.W(0.4f), c.Y(0.38f), colour);
    art.FillEllipse(c.X(0.5f), c.Y(0.2f), c.W(0.2f), c.Y(0.12f), kFace);
    if (front) {
        // The eyes are 2 by 2 pixels at any sheet size; they do not scale with the cell.
        art.FillRect(c.X(0.4f), c.Y(0.18f), 2, 2, kInk);
        art.FillRect(c.X(0.56f), c.Y(0.18f), 2, 2, kInk);
    } else {
        art.FillEllipse(c.X(0.5f), c.Y(0.18f), c.W(0.2f), c.Y(0.1f), kHair);
    }
}

void Tomb(PixelArt& art, const Cell& c, Rgba colour, bool night, bool front) {
    const Rgba stone = night ? colour.Darker(kNight) : colour;
    // The ellipse's radius of 0.3 is half the slab's width of 0.6 and its centre lies on the
    // slab's top edge, so the two join into one rounded stone.
    art.FillEllipse(c.X(0.5f), c.Y(0.36f), c.W(0.3f), c.Y(0.2f), stone);
    art.FillRect(c.X(0.2f), c.Y(0.36f), c.W(0.6f), c.Y(0.6f), stone);
    art.FillRect(c.X(0.1f), c.Y(0.92f), c.W(0.8f), c.Y(0.08f), stone.Darker(0.7f));
    if (front) {
        art.FillRect(c.X(0.46f), c.Y(0.3f), c.W(0.08f), c.Y(0.4f), kInk);
        art.FillRect(c.X(0.36f), c.Y(0.42f), c.W(0.28f), c.Y(0.07f), kInk);
    }
}

void Number(PixelArt& art, const Cell& cell, int number, Rgba colour) {
    // The digits grow with the cell: a height of 64 gives scale 5, 40 gives 3, and anything under
    // 24 gives 1, where the max keeps very low cells from reaching 0.
    const int scale = std::max(1, cell.height / 12);
    // The dark plate is one scale wider than the digits on each side, so the number can be read on
    // any colour.
    art.FillRect(cell.x, 0, PixelArt::NumberWidth(number, scale) + 2 * scale, 7 * scale, kInk);
    art.DrawNumber(cell.x + scale, scale, scale, number, colour);
}

// The item's front view in a square in the middle of the icon, the number in its corner.
void Icon(PixelArt& art, const Cell& c, ItemView view, Rgba colour, int number) {
    art.FillRect(c.x, 0, c.width, c.height, colour.Darker(0.3f));
    const int side = std::min(c.width, c.height);
    // Centred across the icon but kept at the top: a cell 100 wide and 60 high gives a square of
    // 60 that starts 20 pixels in. Without it a wide icon would stretch the figure.
    const Cell square{c.x + (c.width - side) / 2, side, side};
    switch (view) {
    case ItemView::HLogo:
        House(art, square, colour, false, true);
        break;
    case ItemView::SLogo:
        Figure(art, square, colour, true, 1);
        break;
    case ItemView::TLogo:
        Tomb(art, square, colour, false, true);
        break;
    // The plain logo has no item to show, so it gets an ellipse that fills the whole cell rather
    // than the square.
    default:
        art.FillEllipse(c.X(0.5f), c.Y(0.5f), c.W(0.4f), c.Y(0.4f), colour);
        break;
    }
    // Comes last so that the picture cannot cover the number.
    Number(art, c, number, kWhite);
}

// Turns a view into the night, front and frame arguments of the drawing functions. There is no
// default case, so a compiler that warns about unhandled enum values can point out a view added
// later.
void DrawView(PixelArt& art, ItemView view, const Cell& c, Rgba colour, int number) {
    switch (view) {
    case ItemView::HF:
        return House(art, c, colour, false, true);
    case ItemView::HB:
        return House(art, c, colour, false, false);
    case ItemView::nHF:
        return House(art, c, colour, true, true);
    case ItemView::nHB:
        return House(art, c, colour, true, false);
    case ItemView::CF_0:
        return Figure(art, c, colour, true, 0);
    case ItemView::CF_1:
        return Figure(art, c, colour, true, 1);
    case ItemView::CF_2:
        return Figure(art, c, colour, true, 2);
    case ItemView::CB_0:
        return Figure(art, c, colour, false, 0);
    case ItemView::CB_1:
        return Figure(art, c, colour, false, 1);
    case ItemView::CB_2:
        return Figure(art, c, colour, false, 2);
    case ItemView::TF:
        return Tomb(art, c, colour, false, true);
    case ItemView::TB:
        return Tomb(art, c, colour, false, false);
    case ItemView::nTF:
        return Tomb(art, c, colour, true, true);
    case ItemView::nTB:
        return Tomb(art, c, colour, true, false);
    case ItemView::HLogo:
    case ItemView::SLogo:
    case ItemView::TLogo:
    case ItemView::logo:
        return Icon(art, c, view, colour, number);
    // Not a view but the end marker of the enum, so nothing is drawn.
    case ItemView::Count:
        return;
    }
}

// The error sprites share the red cross and differ only in background, which lets them be told
// apart.
PixelArt Cross(Rgba background) {
    PixelArt art(64, 64);
    art.FillRect(0, 0, 64, 64, background);
    art.DrawLine(14, 14, 50, 50, 7, Rgba{220, 40, 40});
    art.DrawLine(50, 14, 14, 50, 7, Rgba{220, 40, 40});
    return art;
}

PixelArt DefaultLogo() {
    PixelArt art(64, 64);
    art.FillEllipse(32, 32, 31, 31, Rgba{120, 120, 126});
    art.FillEllipse(32, 24, 11, 11, Rgba{210, 210, 214});
    // The shoulders reach down to row 70 of a picture 64 high, so only their upper part shows.
    art.FillEllipse(32, 56, 20, 14, Rgba{210, 210, 214});
    return art;
}

PixelArt Trophy() {
    PixelArt art(48, 48);
    art.FillEllipse(24, 14, 14, 12, kGold);
    art.FillRect(10, 4, 28, 10, kGold);
    art.FillRect(21, 24, 6, 12, kGold.Darker(0.8f));
    art.FillRect(12, 36, 24, 8, kGold.Darker(0.6f));
    return art;
}

PixelArt Envelope() {
    PixelArt art(48, 48);
    art.FillRect(4, 12, 40, 26, Rgba{236, 236, 228});
    art.FillTriangle(4, 12, 24, 28, 44, 12, Rgba{190, 60, 60});
    return art;
}

} // namespace

// The order here is the catalogue's order and also the order in which CatalogueJson expects the
// file sizes. Numbers start again at 0 for each kind and are drawn on the icon.
const std::vector<BuiltInItemArt>& BuiltInArt::Items() {
    // Built on the first call and kept, so the returned reference stays valid; the string views
    // point at literals.
    static const std::vector<BuiltInItemArt> items = {
        {"House0.png", "H0", "house", ItemSheetKind::House, 0, {178, 84, 56}},
        {"House1.png", "H1", "house", ItemSheetKind::House, 1, {60, 110, 190}},
        {"Skin0.png", "S0", "skin", ItemSheetKind::Skin, 0, {60, 150, 80}},
        {"Skin1.png", "S1", "skin", ItemSheetKind::Skin, 1, {130, 70, 170}},
        {"Tomb0.png", "T0", "tomb", ItemSheetKind::Tomb, 0, kStone},
        {"Tomb1.png", "T1", "tomb", ItemSheetKind::Tomb, 1, {196, 170, 120}},
        {"Logo0.png", "L0", "logo", ItemSheetKind::Logo, 0, {230, 130, 40}},
        {"Logo1.png", "L1", "logo", ItemSheetKind::Logo, 1, {40, 160, 160}},
        {"Logo2.png", "L2", "logo", ItemSheetKind::Logo, 2, {210, 80, 140}},
    };
    return items;
}

std::pair<int, int> BuiltInArt::SheetSize(ItemSheetKind kind) {
    switch (kind) {
    case ItemSheetKind::House:
        return {600, 100};
    case ItemSheetKind::Skin:
        return {320, 80};
    case ItemSheetKind::Tomb:
        return {250, 60};
    default:
        return {64, 64};
    }
}

// Works for any size because the cuts are computed from the given width and height; pixels that no
// cut covers stay as PixelArt made them.
PixelArt BuiltInArt::ItemSheet(ItemSheetKind kind, int width, int height, int number, Rgba colour) {
    PixelArt art(width, height);
    for (const startup::ViewCut& cut : startup::ItemSheet::Views(kind)) {
        const engine::PixelRect rect = startup::ItemSheet::Rect(cut, width, height);
        DrawView(art, cut.view, Cell{rect.x, rect.width, rect.height}, colour, number);
    }
    return art;
}

std::vector<BuiltInPicture> BuiltInArt::Pictures() {
    std::vector<BuiltInPicture> pictures;
    for (const BuiltInItemArt& item : Items()) {
        auto [width, height] = SheetSize(item.kind);
        // The item names already end in ".png", whereas the sprite constants below do not and get
        // it in add.
        pictures.push_back({"Items/" + std::string(item.fileName),
                            ItemSheet(item.kind, width, height, item.number, item.colour).image()});
    }
    const auto add = [&](std::string_view resource, const PixelArt& art) {
        pictures.push_back({std::string(resource) + ".png", art.image()});
    };
    add(startup::kHouseErrorSprite, Cross(Rgba{70, 50, 50}));
    add(startup::kSkinErrorSprite, Cross(Rgba{50, 70, 50}));
    add(startup::kTombErrorSprite, Cross(Rgba{60, 60, 60}));
    add(startup::kLogoErrorSprite, Cross(Rgba{50, 50, 70}));
    add(startup::kDefaultLogoSprite, DefaultLogo());
    add(startup::kTrophyMedalSprite, Trophy());
    add(startup::kInviteMedalSprite, Envelope());
    return pictures;
}

// An item without a matching size is listed with "0", and surplus sizes are ignored. Sizes are
// written as text, not as JSON numbers.
std::string BuiltInArt::CatalogueJson(const std::vector<size_t>& fileSizes) {
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < Items().size(); ++i) {
        const BuiltInItemArt& item = Items()[i];
        // Built-in sheets are never downloaded, so they name no address.
        list.push_back({{"FileName", item.fileName},
                        {"ItemID", item.itemId},
                        {"Type", item.type},
                        {"FileSize", std::to_string(i < fileSizes.size() ? fileSizes[i] : 0)},
                        {"URL", ""}});
    }
    // nlohmann::json sorts object keys by name, so the text does not depend on the order of the
    // fields above.
    return list.dump(2) + "\n";
}

} // namespace morvik::test
