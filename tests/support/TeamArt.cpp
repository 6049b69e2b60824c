/*
 * Draws one 256 by 256 picture per entry of a fixed team table: a shaded disc in the team's
 * colour, a faint white ring, and an emblem on top. TeamArt pairs each entry with a drawing
 * callback through ArtPicture::Make; the callback runs TeamPicture, which leaves the emblem's
 * shapes to DrawEmblem. Later fills cover earlier ones, so the order of the calls is part of the
 * picture.
 */
#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

#include <array>
#include <string_view>

namespace morvik::test {

using namespace palette;

namespace {

enum class Emblem { House, Hat, Mask };

struct Team {
    std::string_view name;
    Rgba colour;
    Emblem emblem;
};

constexpr std::array kTeams = {
    Team{"village", kVillage, Emblem::House},
    Team{"mafia", kMafia, Emblem::Hat},
    Team{"neutral", kNeutral, Emblem::Mask},
};

void DrawEmblem(ArtCanvas& c, Emblem emblem) {
    switch (emblem) {
    case Emblem::House: {
        const ArtShape house =
            ArtShape::Polygon({{60, 120}, {128, 58}, {196, 120}}).Union(ArtShape::Rect(78, 116, 100, 84));
        // The grown copy goes down first, so the figure filled over it keeps a dark rim.
        c.Fill(house.Grown(4), kInk, 0.5f);
        c.Fill(house, kText);
        c.Fill(ArtShape::RoundedRect(112, 150, 32, 50, 4), kInk.Mix(kVillage, 0.3f));
        c.Fill(ArtShape::RoundedRect(88, 128, 22, 22, 3).Union(ArtShape::RoundedRect(146, 128, 22, 22, 3)),
               kAccent);
        break;
    }
    case Emblem::Hat: {
        const ArtShape hat =
            ArtShape::RoundedRect(84, 62, 88, 56, 20).Union(ArtShape::Ellipse(128, 116, 78, 16));
        // The head is filled before the hat: its top edge is at y 164 - 48 = 116, the middle of
        // the brim, which then hides it.
        c.Fill(ArtShape::Ellipse(128, 164, 52, 48), kInk, 0.85f);
        c.Fill(hat.Grown(3), kInk);
        c.Fill(hat, kInk.Mix(kMafia, 0.15f));
        c.Fill(ArtShape::Rect(84, 96, 88, 12), kMafia.Darker(0.7f));
        c.Fill(ArtShape::Ellipse(108, 150, 12, 6).Union(ArtShape::Ellipse(148, 150, 12, 6)), kAccent);
        break;
    }
    case Emblem::Mask: {
        // Eyes and lower notch are cut out of the shape, so the team's disc shows through them.
        const ArtShape mask = ArtShape::Ellipse(128, 132, 86, 44)
                                  .Minus(ArtShape::Ellipse(96, 128, 20, 13))
                                  .Minus(ArtShape::Ellipse(160, 128, 20, 13))
                                  .Minus(ArtShape::Ellipse(128, 184, 18, 20));
        c.Fill(mask.Grown(4), kInk, 0.5f);
        c.Fill(mask, kText);
        c.Fill(ArtShape::Line({42, 120}, {20, 100}, 6).Union(ArtShape::Line({214, 120}, {236, 100}, 6)),
               kText);
        break;
    }
    }
}

void TeamPicture(ArtCanvas& c, const Team& team) {
    const ArtShape disc = ArtShape::Circle(128, 128, 122);
    c.Fill(disc, ArtPaint::Linear({0, 0}, team.colour.Mix(kWhite, 0.2f), {0, 256}, team.colour.Darker(0.7f)));
    c.Fill(ArtShape::Circle(128, 128, 112).Outline(4), kWhite, 0.3f);
    DrawEmblem(c, team.emblem);
}

} // namespace

std::vector<ArtPicture> TeamArt() {
    constexpr ArtSize kSize{256, 256, 256};
    std::vector<ArtPicture> pictures;
    // Each callback holds its own copy of the team, so it can run after this loop has ended.
    for (const Team& team : kTeams)
        pictures.push_back(
            ArtPicture::Make("Roles", team.name, kSize, [team](ArtCanvas& c) { TeamPicture(c, team); }));
    return pictures;
}

} // namespace morvik::test
