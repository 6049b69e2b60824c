/*
 * Paints sixteen houses, each from the front and the back, by day and by night: 64 pictures of 256
 * by 256 pixels. WallOf turns a look's width and floors into the wall's frame, and roof, chimney
 * and windows are placed from that frame, so changing the wall moves them along. House then paints
 * from back to front: shadow, ink outline, chimney, wall, roof, windows, door. Night changes no
 * building shape; it passes most colours through AtNight, lights the panes and adds a glow round
 * them.
 */
#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

#include <algorithm>
#include <array>
#include <string>

namespace morvik::test {

using namespace palette;

namespace {

constexpr float kGround = 242;
constexpr float kCentre = 128;
constexpr float kOverhang = 14;
// Sets both the wall's height and the spacing of the window rows, so the two stay in step.
constexpr float kFloor = 46;
constexpr float kWindowWidth = 28, kWindowHeight = 30;
constexpr float kDoorWidth = 38, kDoorHeight = 62;

enum class Roof { Gable, Steep, Flat, Dome, Hip };
enum class Window { Square, Arched, Round };

struct HouseLook {
    Rgba wall;
    Rgba roof;
    Rgba trim;
    Roof roofKind;
    // At most 200 in this table; there the eaves can span x 14 to 242 and the shadow 2 to 254,
    // which nearly fills the canvas.
    float width;
    int floors;
    int windows; // on each upper floor; the ground floor has them beside the door
    Window windowKind;
    bool chimney;
    bool archedDoor;
};

constexpr std::array kHouses = {
    HouseLook{Rgba::Hex(0xe8d3b0), Rgba::Hex(0xb5523b), Rgba::Hex(0x7a4a2a), Roof::Gable, 160, 1, 2,
              Window::Square, true, false},
    HouseLook{Rgba::Hex(0xb9d3e0), Rgba::Hex(0x3f5a8a), Rgba::Hex(0xf4efe4), Roof::Steep, 140, 1, 2,
              Window::Arched, false, true},
    HouseLook{Rgba::Hex(0xf0c987), Rgba::Hex(0x7a4a2a), Rgba::Hex(0x5e3a20), Roof::Hip, 190, 1, 2,
              Window::Square, true, false},
    HouseLook{Rgba::Hex(0xd9a3a0), Rgba::Hex(0x6b3a4a), Rgba::Hex(0xf4efe4), Roof::Gable, 170, 2, 3,
              Window::Square, false, false},
    HouseLook{Rgba::Hex(0xe4e0d6), Rgba::Hex(0x4caf7a), Rgba::Hex(0x2f6b4a), Roof::Dome, 150, 1, 2,
              Window::Round, false, true},
    HouseLook{Rgba::Hex(0xc9b28a), Rgba::Hex(0x5a4a3a), Rgba::Hex(0x3a2e24), Roof::Flat, 180, 2, 3,
              Window::Arched, false, true},
    HouseLook{Rgba::Hex(0xa3c9a8), Rgba::Hex(0x8a3a2e), Rgba::Hex(0xf4efe4), Roof::Steep, 150, 1, 2,
              Window::Round, true, false},
    HouseLook{Rgba::Hex(0xf4efe4), Rgba::Hex(0x2d3163), Rgba::Hex(0xc98a1c), Roof::Hip, 200, 2, 4,
              Window::Square, true, false},
    HouseLook{Rgba::Hex(0xe0b070), Rgba::Hex(0xc8553d), Rgba::Hex(0x8a3a2e), Roof::Dome, 170, 2, 2,
              Window::Arched, false, true},
    HouseLook{Rgba::Hex(0xbfb4d9), Rgba::Hex(0x4a3f7a), Rgba::Hex(0xf4efe4), Roof::Gable, 150, 2, 2,
              Window::Round, true, true},
    HouseLook{Rgba::Hex(0xd6c4a8), Rgba::Hex(0x6e6e7c), Rgba::Hex(0x3a3a44), Roof::Flat, 200, 1, 2,
              Window::Square, true, false},
    HouseLook{Rgba::Hex(0xf2d6c9), Rgba::Hex(0x9b7fd1), Rgba::Hex(0x5a4a8a), Roof::Steep, 130, 1, 2,
              Window::Arched, false, false},
    HouseLook{Rgba::Hex(0xc7d9b0), Rgba::Hex(0x8a5a34), Rgba::Hex(0x5e3a20), Roof::Hip, 160, 2, 3,
              Window::Round, false, true},
    HouseLook{Rgba::Hex(0xe8c4c4), Rgba::Hex(0x3a6b8a), Rgba::Hex(0xf4efe4), Roof::Dome, 190, 1, 2,
              Window::Square, true, false},
    HouseLook{Rgba::Hex(0xb0a08a), Rgba::Hex(0x3f8a4a), Rgba::Hex(0x2a4a2e), Roof::Gable, 200, 2, 4,
              Window::Arched, false, false},
    HouseLook{Rgba::Hex(0xd0d4e0), Rgba::Hex(0xc98a1c), Rgba::Hex(0x7a4a2a), Roof::Flat, 160, 2, 2,
              Window::Round, true, true},
};

struct Frame {
    float left, right, top; // of the wall
    float Width() const { return right - left; }
};

Frame WallOf(const HouseLook& look) {
    // One floor gives 112, which puts the wall's top at y 130; two give 158 and 84.
    const float height = 66 + kFloor * static_cast<float>(look.floors);
    return {kCentre - look.width / 2, kCentre + look.width / 2, kGround - height};
}

ArtShape RoofShape(const HouseLook& look, const Frame& w) {
    const float left = w.left - kOverhang, right = w.right + kOverhang, base = w.top + 6;
    // The height left up to 6 pixels below the canvas top, so a tall roof is lowered instead of
    // being cut off and its outline still fits. With two floors base is 90, so a steep roof would
    // get 84 and not 90.
    const float room = base - 6;
    switch (look.roofKind) {
    case Roof::Gable:
        return ArtShape::Polygon({{left, base}, {kCentre, base - std::min(64.f, room)}, {right, base}});
    case Roof::Steep:
        return ArtShape::Polygon(
            {{left + 6, base}, {kCentre, base - std::min(90.f, room)}, {right - 6, base}});
    case Roof::Hip: {
        const float top = base - std::min(52.f, room);
        return ArtShape::Polygon({{left, base}, {left + 44, top}, {right - 44, top}, {right, base}});
    }
    case Roof::Dome:
        // The ellipse is centred on the eaves, and the rectangle keeps only the half above them.
        return ArtShape::Ellipse(kCentre, base, w.Width() / 2 + 4, std::min(60.f, room))
            .Intersect(ArtShape::Rect(0, 0, 256, base));
    case Roof::Flat:
        return ArtShape::RoundedRect(left + 4, base - 22, right - left - 8, 22, 4)
            .Union(ArtShape::Rect(left + 4, base - 34, 18, 14))
            .Union(ArtShape::Rect(right - 22, base - 34, 18, 14));
    }
    return ArtShape::Empty();
}

// Facing away, the house is seen mirrored: the chimney stands on the other side.
ArtShape ChimneyShape(const HouseLook& look, const Frame& w, bool front) {
    if (!look.chimney)
        return ArtShape::Empty();
    // x is the left edge of a stack 22 wide, so both views leave 24 pixels to the wall's edge:
    // right - 46 + 22 = right - 24. The foot reaches 4 pixels into the wall, which is painted
    // later and hides it.
    const float x = front ? w.right - 46 : w.left + 24;
    return ArtShape::Rect(x, w.top - 52, 22, 56).Union(ArtShape::Rect(x - 3, w.top - 58, 28, 8));
}

ArtShape WindowShape(Window kind, float centreX, float centreY) {
    const float x = centreX - kWindowWidth / 2, y = centreY - kWindowHeight / 2;
    switch (kind) {
    case Window::Square:
        return ArtShape::RoundedRect(x, y, kWindowWidth, kWindowHeight, 3);
    case Window::Arched:
        return ArtShape::RoundedRect(x, y + 6, kWindowWidth, kWindowHeight - 6, 3)
            .Union(ArtShape::Circle(centreX, y + kWindowWidth / 2, kWindowWidth / 2));
    case Window::Round:
        // Radius 15 makes it 30 pixels tall, like the other kinds.
        return ArtShape::Circle(centreX, centreY, kWindowWidth / 2 + 1);
    }
    return ArtShape::Empty();
}

std::vector<ArtPoint> WindowPlaces(const HouseLook& look, const Frame& w, bool front) {
    std::vector<ArtPoint> places;
    // Splits the span into count + 1 equal parts and puts a window on each inner boundary: four
    // windows between 28 and 228 stand at 68, 108, 148 and 188.
    const auto row = [&](int count, float left, float right, float y) {
        for (int k = 0; k < count; ++k)
            places.push_back(
                {left + (right - left) * static_cast<float>(k + 1) / static_cast<float>(count + 1), y});
    };
    for (int floor = 0; floor < look.floors; ++floor) {
        const float y = kGround - 42 - kFloor * static_cast<float>(floor);
        // The back has no door, so its rows span the full wall: two windows on the ground floor
        // and one on each floor above, whatever look.windows says.
        if (!front)
            row(floor == 0 ? 2 : 1, w.left, w.right, y);
        else if (floor == 0) {
            // Beside the door only as many as fit with a gap each.
            const float room = (w.Width() - kDoorWidth) / 2;
            // A window takes 28 pixels plus 18 of gap, 46 in all. A house 200 wide has 81 on each
            // side of the door, so 81 / 46 gives 1 even where windows / 2 is 2. The maximum keeps
            // one window a side when windows / 2 or the room gives none.
            const int side =
                std::max(1, std::min(look.windows / 2, static_cast<int>(room / (kWindowWidth + 18))));
            row(side, w.left, kCentre - kDoorWidth / 2, y);
            row(side, kCentre + kDoorWidth / 2, w.right, y);
        } else
            row(look.windows, w.left, w.right, y);
    }
    return places;
}

void House(ArtCanvas& c, const HouseLook& look, bool front, bool night) {
    // Ink, pane, lamp and accent colours are used without this, so lit windows keep their full
    // brightness at night.
    const auto lit = [night](Rgba colour) { return night ? AtNight(colour) : colour; };
    const Frame w = WallOf(look);
    const ArtShape wall = ArtShape::Rect(w.left, w.top, w.Width(), kGround - w.top);
    const ArtShape roof = RoofShape(look, w);
    const ArtShape chimney = ChimneyShape(look, w, front);

    c.Fill(ArtShape::Ellipse(kCentre, kGround, w.Width() / 2 + 26, 10), kInk, night ? 0.45f : 0.25f);
    // Joined before growing and painted first, so the 3 pixels of ink stay visible only round the
    // whole building and not where wall, roof and chimney meet.
    c.Fill(wall.Union(roof).Union(chimney).Grown(3), kInk);
    c.Fill(chimney, lit(look.roof.Darker(0.7f)));
    c.Fill(wall, lit(look.wall));
    if (!front)
        for (float y = w.top + 22; y < kGround - 4; y += 18)
            c.Fill(ArtShape::Rect(w.left, y, w.Width(), 3), lit(look.wall.Darker(0.85f)));
    c.Fill(ArtShape::Rect(w.left, kGround - 10, w.Width(), 10), lit(look.trim.Darker(0.8f)));
    c.Fill(roof, ArtPaint::Linear({0, w.top - 80}, lit(look.roof.Mix(kWhite, 0.12f)), {0, w.top + 6},
                                  lit(look.roof)));
    // The strip runs from w.top + 2 to w.top + 8 but the roof ends at w.top + 6, so 4 pixels of
    // shade remain along the eaves; the intersection also trims it to the roof's sloping ends.
    c.Fill(
        ArtShape::Rect(w.left - kOverhang + 4, w.top + 2, w.Width() + 2 * kOverhang - 8, 6).Intersect(roof),
        lit(look.roof.Darker(0.7f)));

    for (const ArtPoint& place : WindowPlaces(look, w, front)) {
        const ArtShape window = WindowShape(look.windowKind, place.x, place.y);
        // The glow fades to nothing at radius 34, which is also the circle's, so no rim shows. It
        // goes down before its own window, so that pane is painted over it.
        if (night)
            c.Fill(ArtShape::Circle(place.x, place.y, 34),
                   ArtPaint::Radial(place, 34, kLamp.Faded(0.45f), kLamp.Faded(0)));
        c.Fill(window.Grown(3), lit(look.trim));
        c.Fill(window, night ? kLamp : kPane);
        c.Fill(ArtShape::Rect(place.x - 1.5f, place.y - kWindowHeight / 2, 3, kWindowHeight)
                   .Union(ArtShape::Rect(place.x - kWindowWidth / 2, place.y - 1.5f, kWindowWidth, 3))
                   .Intersect(window),
               lit(look.trim), 0.8f);
    }
    if (front) {
        const float x = kCentre - kDoorWidth / 2, y = kGround - kDoorHeight;
        // The rounded rectangle runs 8 pixels below the ground and is cut off there, so the top
        // keeps its half circle of radius 19 while the foot stands flat on the ground line.
        const ArtShape door = look.archedDoor
                                  ? ArtShape::RoundedRect(x, y, kDoorWidth, kDoorHeight + 8, kDoorWidth / 2)
                                        .Intersect(ArtShape::Rect(x, y, kDoorWidth, kDoorHeight))
                                  : ArtShape::Rect(x, y, kDoorWidth, kDoorHeight);
        c.Fill(door.Grown(3), lit(look.trim));
        c.Fill(door, lit(look.roof.Darker(0.55f)));
        c.Fill(ArtShape::Circle(x + kDoorWidth - 9, y + kDoorHeight / 2 + 4, 3), night ? kLamp : kAccent);
    }
}

} // namespace

std::vector<ArtPicture> HouseArt() {
    constexpr ArtSize kSize{256, 256, 256};
    std::vector<ArtPicture> pictures;
    for (size_t i = 0; i < kHouses.size(); ++i)
        for (bool front : {true, false})
            for (bool night : {false, true}) {
                // The number is padded to two digits, as in house07_front_night, so that names
                // sort in table order.
                const std::string name = std::string(i < 10 ? "house0" : "house") + std::to_string(i) +
                                         (front ? "_front" : "_back") + (night ? "_night" : "_day");
                pictures.push_back(
                    ArtPicture::Make("Village", name, kSize, [look = kHouses[i], front, night](ArtCanvas& c) {
                        House(c, look, front, night);
                    }));
            }
    return pictures;
}

} // namespace morvik::test
