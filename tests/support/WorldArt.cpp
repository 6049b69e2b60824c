/*
 * Paints the birds, the fish, the balloon and the fallen figures. Each is built on an ink
 * silhouette grown by 2 or 3, whose inside is then covered with colour so that a thin contour
 * remains. WorldArt() binds the drawings to names and sizes; bird and crow differ only in colour,
 * and the two dead figures only in the side the head lies on.
 */
#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

namespace morvik::test {

using namespace palette;

namespace {

constexpr std::string_view kGroup = "Village";

// Faces left: a flight goes to smaller x.
void Bird(ArtCanvas& c, Rgba body) {
    const ArtShape wings = ArtShape::Polygon({{14, 14}, {34, 26}, {54, 10}, {44, 30}, {30, 34}, {20, 26}});
    const ArtShape trunk = ArtShape::Ellipse(30, 30, 16, 7).Union(ArtShape::Circle(14, 26, 6));
    c.Fill(wings.Union(trunk).Grown(2), kInk);
    c.Fill(wings, body.Mix(kWhite, 0.15f));
    c.Fill(trunk, body);
    // Filled after the silhouette and not part of it, so the beak has no ink edge.
    c.Fill(ArtShape::Polygon({{8, 26}, {2, 29}, {8, 30}}), kAccent);
}

void Fish(ArtCanvas& c) {
    const Rgba body = Rgba::Hex(0xf08a3c);
    const ArtShape trunk = ArtShape::Ellipse(26, 20, 18, 10);
    // The tail starts at x 42, inside the trunk's right end at x 44, and the trunk is painted over
    // that joint.
    const ArtShape tail = ArtShape::Polygon({{42, 20}, {60, 8}, {56, 20}, {60, 32}});
    c.Fill(trunk.Union(tail).Grown(2), kInk);
    c.Fill(tail, body.Darker(0.8f));
    c.Fill(trunk, ArtPaint::Linear({0, 10}, body.Mix(kWhite, 0.25f), {0, 30}, body));
    c.Fill(ArtShape::Circle(16, 17, 3), kInk);
}

void Balloon(ArtCanvas& c, Rgba colour) {
    const ArtShape ball = ArtShape::Ellipse(32, 34, 24, 30);
    c.Fill(ArtShape::Line({32, 64}, {30, 94}, 2), kInk);
    c.Fill(ball.Grown(2), kInk);
    c.Fill(ball, ArtPaint::Linear({10, 0}, colour.Mix(kWhite, 0.3f), {56, 0}, colour.Darker(0.8f)));
    // The knot spans y 60 to 66 and covers the point at y 64 where ball and string meet.
    c.Fill(ArtShape::Polygon({{28, 66}, {36, 66}, {32, 60}}), colour.Darker(0.7f));
    c.Fill(ArtShape::Ellipse(24, 22, 5, 9), kWhite, 0.6f);
}

// A figure lying on its back on the ground, seen from the front row (head left) or the back row (head
// right).
void Dead(ArtCanvas& c, bool front) {
    // The back figure mirrors the front one on the 128-wide canvas: the head moves from 30 to 98,
    // the body from 44..104 to 24..84, and dir turns the legs round. Change a number for one side
    // and its mirror has to follow.
    const float head = front ? 30 : 98;
    const float dir = front ? 1 : -1;
    const ArtShape body = ArtShape::RoundedRect(front ? 44 : 24, 150, 60, 26, 12);
    const ArtShape legs = ArtShape::Line({head + dir * 70, 168}, {head + dir * 92, 172}, 10);
    const ArtShape skull = ArtShape::Circle(head, 162, 16);
    c.Fill(ArtShape::Ellipse(64, 180, 58, 8), kInk, 0.3f);
    c.Fill(body.Union(legs).Union(skull).Grown(3), kInk);
    c.Fill(body.Union(legs), kStoneDark);
    c.Fill(skull, kStone.Mix(kWhite, 0.4f));
    c.Fill(ArtShape::Line({head - 6, 156}, {head + 6, 168}, 3)
               .Union(ArtShape::Line({head + 6, 156}, {head - 6, 168}, 3)),
           kInk);
}

ArtPicture Picture(std::string_view name, ArtSize size, std::function<void(ArtCanvas&)> draw) {
    return ArtPicture::Make(kGroup, name, size, std::move(draw));
}

} // namespace

std::vector<ArtPicture> WorldArt() {
    constexpr ArtSize kBird{64, 48, 64}, kFish{64, 40, 64}, kBalloon{64, 96, 64}, kDead{128, 192, 128};
    return {
        Picture("bird", kBird, [](ArtCanvas& c) { Bird(c, kStoneDark); }),
        Picture("crow", kBird, [](ArtCanvas& c) { Bird(c, kInk.Mix(kWhite, 0.1f)); }),
        Picture("fish", kFish, Fish),
        Picture("balloon", kBalloon, [](ArtCanvas& c) { Balloon(c, kDanger); }),
        Picture("dead_front", kDead, [](ArtCanvas& c) { Dead(c, true); }),
        Picture("dead_back", kDead, [](ArtCanvas& c) { Dead(c, false); }),
    };
}

} // namespace morvik::test
