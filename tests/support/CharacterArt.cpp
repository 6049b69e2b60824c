/*
 * Paints walking figures of 128 by 192 pixels, one picture for each mix of skin, side and frame: 6
 * x 2 x 3 = 36. Figure looks up the frame's pose, has Build turn it into body parts and HatShape
 * add a hat, then paints the shadow, one ink outline and the colours from the legs up to the hat.
 * Body shapes depend on pose and side alone and colours on the skin, so a new skin with a known
 * hat needs only a table entry.
 */
#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

#include <array>
#include <numbers>
#include <string>

namespace morvik::test {

using namespace palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOutline = 3.5f;

enum class Hat { None, Cap, Fedora, Hood };

struct Skin {
    Rgba shirt;
    Rgba trousers;
    Rgba shoes;
    Rgba skin;
    Rgba hair;
    Hat hat;
    // Left empty for Hat::None, where Figure does not paint a hat.
    Rgba hatColour;
};

constexpr std::array kSkins = {
    Skin{Rgba::Hex(0xc8553d),
         Rgba::Hex(0x3b4a6b),
         Rgba::Hex(0x2a1f1a),
         Rgba::Hex(0xf1c7a1),
         Rgba::Hex(0x4a2c1a),
         Hat::None,
         {}},
    Skin{Rgba::Hex(0x4caf7a), Rgba::Hex(0x5e3a20), Rgba::Hex(0x2a1f1a), Rgba::Hex(0xd9a074),
         Rgba::Hex(0x1e1a1a), Hat::Cap, Rgba::Hex(0x2f4f8f)},
    Skin{Rgba::Hex(0x3a7bd5), Rgba::Hex(0x2d2f3a), Rgba::Hex(0x4a2e1c), Rgba::Hex(0xa86b45),
         Rgba::Hex(0x2a1a12), Hat::Fedora, Rgba::Hex(0x3a3a44)},
    Skin{Rgba::Hex(0x9b7fd1), Rgba::Hex(0x4a3f5a), Rgba::Hex(0x2a1f1a), Rgba::Hex(0x6e452b),
         Rgba::Hex(0x15110f), Hat::Hood, Rgba::Hex(0xe0b040)},
    Skin{Rgba::Hex(0xe0b040),
         Rgba::Hex(0x3f5a3a),
         Rgba::Hex(0x5e3a20),
         Rgba::Hex(0xf1c7a1),
         Rgba::Hex(0xb0642a),
         Hat::None,
         {}},
    Skin{Rgba::Hex(0xe8e2d0), Rgba::Hex(0x3b4a6b), Rgba::Hex(0x2a1f1a), Rgba::Hex(0xd9a074),
         Rgba::Hex(0x8a8a8a), Hat::Hood, Rgba::Hex(0x7a2e3a)},
};

// The pose of a walking frame: 0 stands, 1 steps with the left foot (the figure's right on screen when
// it faces us), 2 with the other; arms swing against the legs.
struct Pose {
    // A lift shortens the leg and raises its shoe. Hand offsets and bob are added to y, so
    // negative values move up; bob shifts everything but the shoes and the shadow.
    float leftLift, rightLift, leftHand, rightHand, bob;
};

constexpr std::array kPoses = {
    Pose{0, 0, 0, 0, 0},
    Pose{9, 0, -7, 6, -2},
    Pose{0, 9, 6, -7, -2},
};

struct Parts {
    ArtShape legs, shoes, body, arms, hands, head;
};

Parts Build(const Pose& pose, bool front) {
    // Facing away, the figure's left is on the screen's left.
    const float left = front ? 1.f : -1.f;
    const float leftX = 64 + 11 * left, rightX = 64 - 11 * left;
    const float legTop = 116 + pose.bob;
    // Standing, a leg ends at 116 + 64 = 180, inside the shoe's 172 to 184. In frame 1 the lifted
    // leg ends at 114 + 55 = 169, inside 163 to 175, so no gap opens above the shoe.
    const ArtShape legs =
        ArtShape::RoundedRect(leftX - 8, legTop, 16, 62 - pose.leftLift + 2, 6)
            .Union(ArtShape::RoundedRect(rightX - 8, legTop, 16, 62 - pose.rightLift + 2, 6));
    const ArtShape shoes = ArtShape::RoundedRect(leftX - 10, 172 - pose.leftLift, 20, 12, 6)
                               .Union(ArtShape::RoundedRect(rightX - 10, 172 - pose.rightLift, 20, 12, 6));
    const ArtShape body = ArtShape::RoundedRect(38, 70 + pose.bob, 52, 56, 16);
    const ArtPoint leftHand{64 + 30 * left, 120 + pose.leftHand + pose.bob};
    const ArtPoint rightHand{64 - 30 * left, 120 + pose.rightHand + pose.bob};
    const ArtShape arms = ArtShape::Line({64 + 24 * left, 80 + pose.bob}, leftHand, 13)
                              .Union(ArtShape::Line({64 - 24 * left, 80 + pose.bob}, rightHand, 13));
    const ArtShape hands = ArtShape::Circle(leftHand.x, leftHand.y, 7.5f)
                               .Union(ArtShape::Circle(rightHand.x, rightHand.y, 7.5f));
    const ArtShape head = ArtShape::Circle(64, 44 + pose.bob, 26);
    // The order must match Parts: all six have the same type, so a swapped pair would still
    // compile and be painted in the wrong colours.
    return {legs, shoes, body, arms, hands, head};
}

ArtShape HatShape(Hat hat, float bob, bool front) {
    switch (hat) {
    case Hat::Cap: {
        const ArtShape dome =
            ArtShape::Ellipse(64, 36 + bob, 28, 22).Intersect(ArtShape::Rect(30, 0, 68, 38 + bob));
        return front ? dome.Union(ArtShape::RoundedRect(30, 32 + bob, 68, 9, 4.5f)) : dome;
    }
    case Hat::Fedora:
        return ArtShape::RoundedRect(40, 6 + bob, 48, 26, 10).Union(ArtShape::Ellipse(64, 30 + bob, 40, 8));
    case Hat::Hood:
        // From the front the hood is a ring through which the face shows; from behind it is a full
        // disc over the head.
        return front ? ArtShape::Circle(64, 44 + bob, 32).Minus(ArtShape::Ellipse(64, 50 + bob, 21, 24))
                     : ArtShape::Circle(64, 44 + bob, 32);
    case Hat::None:
        break;
    }
    return ArtShape::Empty();
}

void Figure(ArtCanvas& c, const Skin& skin, int frame, bool front) {
    // frame must be 0 to 2; CharacterArt takes it from the size of kPoses.
    const Pose& pose = kPoses[static_cast<size_t>(frame)];
    const Parts p = Build(pose, front);
    const ArtShape hat = HatShape(skin.hat, pose.bob, front);
    c.Fill(ArtShape::Ellipse(64, 184, 30, 6), kInk, 0.3f);
    // The parts are joined before they grow, and the ink goes down before the colours, so what
    // stays visible is a rim round the whole figure with no ink lines where parts meet. An empty
    // hat adds nothing.
    c.Fill(p.legs.Union(p.shoes).Union(p.body).Union(p.arms).Union(p.hands).Union(p.head).Union(hat).Grown(
               kOutline),
           kInk);
    c.Fill(p.legs, skin.trousers);
    c.Fill(p.shoes, skin.shoes);
    c.Fill(p.body,
           ArtPaint::Linear({38, 0}, skin.shirt.Mix(kWhite, 0.12f), {90, 0}, skin.shirt.Darker(0.85f)));
    c.Fill(ArtShape::Rect(38, 112 + pose.bob, 52, 7), skin.trousers.Darker(0.7f));
    c.Fill(p.arms, skin.shirt.Darker(0.9f));
    c.Fill(p.hands, skin.skin);
    c.Fill(p.head, skin.skin);
    const float bob = pose.bob;
    if (front) {
        // The hood's opening starts at y 26 and this hair reaches down to 36, so it would show
        // inside the hood.
        if (skin.hat != Hat::Hood)
            c.Fill(ArtShape::Ellipse(64, 30 + bob, 27, 16).Intersect(ArtShape::Rect(30, 0, 68, 36 + bob)),
                   skin.hair);
        c.Fill(ArtShape::Circle(54, 48 + bob, 3.5f).Union(ArtShape::Circle(74, 48 + bob, 3.5f)), kInk);
        c.Fill(ArtShape::Arc(64, 54 + bob, 8, kPi * 0.25f, kPi * 0.75f, 3), kInk, 0.7f);
    } else {
        // Half a pixel wider than the head, so no skin shows at the sides; the cut at 62 leaves
        // the head's lowest 8 pixels bare as the neck.
        c.Fill(ArtShape::Circle(64, 42 + bob, 26.5f).Intersect(ArtShape::Rect(30, 0, 68, 62 + bob)),
               skin.hair);
        c.Fill(ArtShape::Line({58, 84 + bob}, {70, 84 + bob}, 3), skin.shirt.Darker(0.7f));
    }
    if (skin.hat != Hat::None)
        c.Fill(hat, skin.hatColour);
    // The band has to follow the hat's own fill, which would cover it.
    if (skin.hat == Hat::Fedora)
        c.Fill(ArtShape::Rect(40, 22 + bob, 48, 5), skin.hatColour.Mix(kDanger, 0.6f));
}

} // namespace

std::vector<ArtPicture> CharacterArt() {
    constexpr ArtSize kSize{128, 192, 128};
    std::vector<ArtPicture> pictures;
    for (size_t i = 0; i < kSkins.size(); ++i)
        for (bool front : {true, false})
            for (int frame = 0; frame < static_cast<int>(kPoses.size()); ++frame)
                pictures.push_back(ArtPicture::Make(
                    "Characters",
                    "skin" + std::to_string(i) + (front ? "_front_" : "_back_") + std::to_string(frame),
                    kSize,
                    [skin = kSkins[i], frame, front](ArtCanvas& c) { Figure(c, skin, frame, front); }));
    return pictures;
}

} // namespace morvik::test
