/*
 * Draws the role catalogue's pictures and medals in code and writes the JSON that names them, both
 * from the one table kRoles. ContentPictures and CatalogueJson walk that table in the same order
 * and take their file names from PictureName and MedalName, which is what keeps a file and the
 * entry pointing to it in agreement. The catalogue also carries each file's size in bytes, so the
 * pictures must be drawn and encoded before it can be built. No drawing keeps state: each starts
 * on a fresh PixelArt and depends only on its arguments.
 */
#include "tests/game/RoleArt.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace morvik::test {

namespace {

constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kInk{36, 30, 28};
constexpr Rgba kFace{236, 196, 160};
constexpr Rgba kGold{232, 180, 40};
constexpr Rgba kSteel{200, 204, 210};

// Teams 0 to 2 are those of the role table; any other number falls to the blue default, so a test
// may draw for team 3 or 4 without an error.
Rgba TeamColour(int team) {
    switch (team) {
    case 0:
        return {46, 160, 70};
    case 1:
        return {190, 36, 36};
    case 2:
        return {140, 140, 150};
    default:
        return {90, 90, 200};
    }
}

// The roles of the local game server, with their ids (5 the interrogator, 11 to 17 the mafia, 32 the
// guesser, 33 the mayor, as the match screen knows them); the survivor is described but not dealt.
const std::vector<ContentRole> kRoles = {
    {1, 0, "شهروند ساده",
     "یک شهروند معمولی بدون توانایی شبانه. با گفت و گو در روز و رای درست، مافیا را پیدا کنید و از روستا "
     "دفاع کنید.",
     "شهروند", "ساده", "خیر", "بی گناه", "شهروند ساده، دلقک یا شهردار", "ندارد", "ندارد", RoleEmblem::None},
    {2, 0, "دکتر", "هر شب یک نفر را درمان می کند. اگر آن شب به او حمله شود، زنده می ماند.", "شهروند",
     "حمایتی", "خیر", "بی گناه", "دکتر، محافظ یا جاسوس", "ندارد", "ندارد", RoleEmblem::Cross},
    {3, 0, "کارآگاه",
     "هر شب یک نفر را بررسی می کند و می فهمد که از مافیا است یا نه. پدرخوانده در بررسی بی گناه دیده می شود.",
     "شهروند", "تحقیقی", "خیر", "بی گناه", "کارآگاه، حدس زن یا پدرخوانده", "ندارد", "ندارد",
     RoleEmblem::Lens},
    {4, 0, "محافظ", "هر شب از یک نفر محافظت می کند. اگر به او حمله شود، محافظ به جای او کشته می شود.",
     "شهروند", "حمایتی", "خیر", "بی گناه", "دکتر، محافظ یا جاسوس", "ندارد", "قوی", RoleEmblem::Shield},
    {5, 0, "بازجو",
     "در روز یک نفر را برای شب زندانی می کند. زندانی آن شب کاری نمی تواند بکند و بازجو می تواند او را "
     "اعدام کند.",
     "شهروند", "قدرتی", "بله", "بی گناه", "بازجو، نوچه مافیا یا قاتل زنجیره ای", "قوی", "ندارد",
     RoleEmblem::Bars},
    {32, 0, "حدس زن",
     "شب یک نفر را انتخاب می کند و نقش او را حدس می زند. اگر درست حدس بزند و او از روستا نباشد، کشته می شود.",
     "شهروند", "قدرتی", "بله", "بی گناه", "کارآگاه، حدس زن یا پدرخوانده", "عادی", "ندارد", RoleEmblem::Eye},
    {33, 0, "شهردار", "در روز می تواند خود را معرفی کند؛ از آن پس رای او سه رای حساب می شود.", "شهروند",
     "قدرتی", "بله", "بی گناه", "شهروند ساده، دلقک یا شهردار", "ندارد", "ندارد", RoleEmblem::Star},
    {11, 1, "پدرخوانده",
     "رهبر مافیا. هر شب تصمیم می گیرد که چه کسی کشته شود. در بررسی کارآگاه بی گناه دیده می شود.", "مافیا",
     "قاتل", "بله", "بی گناه", "کارآگاه، حدس زن یا پدرخوانده", "عادی", "عادی", RoleEmblem::Hat},
    {12, 1, "نوچه مافیا", "دست راست پدرخوانده. اگر پدرخوانده بمیرد، کشتن مافیا با اوست.", "مافیا", "قاتل",
     "خیر", "مشکوک", "بازجو، نوچه مافیا یا قاتل زنجیره ای", "عادی", "ندارد", RoleEmblem::Knife},
    {13, 1, "جاسوس", "هر شب نقش یک نفر را می فهمد. اگر پدرخوانده و نوچه بمیرند، کشتن مافیا با اوست.", "مافیا",
     "حمایتی", "خیر", "مشکوک", "دکتر، محافظ یا جاسوس", "ندارد", "ندارد", RoleEmblem::Eye},
    {20, 2, "قاتل زنجیره ای", "هر شب یک نفر را می کشد. وقتی برنده می شود که تنها بازمانده روستا باشد.",
     "مستقل", "قاتل", "خیر", "مشکوک", "بازجو، نوچه مافیا یا قاتل زنجیره ای", "عادی", "عادی",
     RoleEmblem::Knife},
    {21, 2, "دلقک", "هدفش این است که روستا در روز او را اعدام کند. اگر اعدام شود برنده است.", "مستقل", "خنثی",
     "خیر", "بی گناه", "شهروند ساده، دلقک یا شهردار", "ندارد", "ندارد", RoleEmblem::Bells},
    {24, 2, "بازمانده", "طرف هیچ تیمی نیست. اگر تا پایان بازی زنده بماند، همراه برندگان برنده است.", "مستقل",
     "خنثی", "خیر", "بی گناه", "شهروند ساده، دلقک یا شهردار", "ندارد", "عادی", RoleEmblem::Leaf},
};

// The pieces are joined by the compiler with nothing between them, so the space that ends a piece
// in mid-sentence is what keeps two words apart. Only the written line breaks reach the reader.
constexpr std::string_view kRules =
    "روستا از سه گروه تشکیل شده است: شهروندان مورویک، مافیا و نقش های مستقل.\n"
    "هر روز بازیکنان گفت و گو می کنند و به یک نفر رای می دهند؛ هر شب نقش ها توانایی های خود را به کار "
    "می برند.\n"
    "شهروندان وقتی برنده می شوند که همه اعضای مافیا و قاتل ها از بازی بیرون بروند، و مافیا وقتی که "
    "تعدادش با بقیه برابر شود.\n"
    "هر نقش مستقل هدف خودش را دارد.";

// Draws around the centre (cx, cy) with y growing downwards, reaching at most about nine pixels
// from it. Later shapes cover earlier ones, so the order of the calls within a case is part of the
// drawing.
void Emblem(PixelArt& art, RoleEmblem emblem, int cx, int cy) {
    switch (emblem) {
    case RoleEmblem::None:
        return;
    case RoleEmblem::Cross:
        // The white bars are one pixel larger on each side than the red ones laid over them (14 by
        // 5 under 12 by 3), which leaves a white outline.
        art.FillRect(cx - 7, cy - 2, 14, 5, kWhite);
        art.FillRect(cx - 2, cy - 7, 5, 14, kWhite);
        art.FillRect(cx - 6, cy - 1, 12, 3, Rgba{220, 40, 40});
        art.FillRect(cx - 1, cy - 6, 3, 12, Rgba{220, 40, 40});
        return;
    case RoleEmblem::Lens:
        art.FillEllipse(cx - 2, cy - 2, 6, 6, kInk);
        // Radius 4 over radius 6 leaves a two pixel ring of ink as the rim.
        art.FillEllipse(cx - 2, cy - 2, 4, 4, Rgba{170, 214, 240});
        art.DrawLine(cx + 2, cy + 2, cx + 7, cy + 7, 3, kInk);
        return;
    case RoleEmblem::Star:
        // One triangle points down and the other up; where they overlap, between cy - 2 and cy +
        // 3, they merge into a six-pointed star.
        art.FillTriangle(cx - 7, cy - 2, cx + 7, cy - 2, cx, cy + 7, kGold);
        art.FillTriangle(cx - 7, cy + 3, cx + 7, cy + 3, cx, cy - 7, kGold);
        return;
    case RoleEmblem::Shield:
        art.FillRect(cx - 6, cy - 7, 13, 8, kSteel);
        art.FillTriangle(cx - 6, cy + 1, cx + 7, cy + 1, cx, cy + 8, kSteel);
        art.FillRect(cx - 1, cy - 6, 3, 11, kInk);
        return;
    case RoleEmblem::Bars:
        // x takes -6, -2, 2 and 6: four bars two pixels wide with gaps of two. The last ends at cx
        // + 7, so the 16 pixel rail from cx - 7 to cx + 8 stands out one pixel on both sides.
        for (int x = -6; x <= 6; x += 4)
            art.FillRect(cx + x, cy - 7, 2, 15, kSteel);
        art.FillRect(cx - 7, cy - 8, 16, 2, kSteel);
        return;
    case RoleEmblem::Hat:
        art.FillRect(cx - 9, cy + 2, 19, 3, kInk);
        art.FillRect(cx - 5, cy - 6, 11, 8, kInk);
        art.FillRect(cx - 5, cy - 1, 11, 2, Rgba{190, 36, 36});
        return;
    case RoleEmblem::Knife:
        art.DrawLine(cx - 6, cy + 6, cx + 5, cy - 5, 3, kSteel);
        // Drawn after the blade and thicker, so that the handle hides the blade's lower end.
        art.DrawLine(cx - 7, cy + 7, cx - 4, cy + 4, 4, kInk);
        return;
    case RoleEmblem::Eye:
        art.FillEllipse(cx, cy, 8, 5, kWhite);
        art.FillEllipse(cx, cy, 3, 3, kInk);
        return;
    case RoleEmblem::Bells:
        art.FillTriangle(cx - 8, cy + 4, cx - 3, cy - 7, cx + 1, cy + 4, Rgba{150, 60, 180});
        art.FillTriangle(cx, cy + 4, cx + 4, cy - 7, cx + 9, cy + 4, kGold);
        // The balls swap the colours of the two caps, so each stands out against the tip it sits
        // on.
        art.FillEllipse(cx - 3, cy - 7, 2, 2, kGold);
        art.FillEllipse(cx + 4, cy - 7, 2, 2, Rgba{150, 60, 180});
        return;
    case RoleEmblem::Leaf:
        art.FillEllipse(cx, cy, 5, 8, Rgba{90, 190, 90});
        art.DrawLine(cx, cy - 6, cx, cy + 8, 1, Rgba{30, 90, 30});
        return;
    }
}

// A person in front of a disc of the team's colour.
void Person(PixelArt& art, Rgba colour) {
    // Painted from back to front: ground, disc, body, head. The body spans y 42 to 74 on a canvas
    // 64 high, so the drawing depends on PixelArt accepting shapes that run over the edge.
    art.FillRect(0, 0, 64, 64, colour.Darker(0.35f));
    art.FillEllipse(32, 32, 30, 30, colour);
    art.FillEllipse(32, 58, 20, 16, colour.Darker(0.6f));
    art.FillEllipse(32, 24, 10, 11, kFace);
}

} // namespace

// The reference stays good for the whole run. The table is a vector filled during static
// initialisation, so it should not be read from another file's static initialiser, where the order
// is not fixed.
const std::vector<ContentRole>& RoleArt::Roles() {
    return kRoles;
}

std::string_view RoleArt::RulesText() {
    return kRules;
}

// Medal names carry "M" as their third letter and picture names do not, an old naming habit of role
// catalogues; the client tells the two apart by the field a name sits in, never by the name.
std::string RoleArt::PictureName(int id) {
    // Id 5 gives "RoP5.png", without padding. Ids must be unique in the table, or two roles would
    // share a file; the letter P or M keeps a role's own two files apart in their common folder.
    return "RoP" + std::to_string(id) + ".png";
}

std::string RoleArt::MedalName(int id) {
    return "RoM" + std::to_string(id) + ".png";
}

// The emblem goes on after the person, at y 50, so that it lies on the body, which starts at y 42.
// The dark box grows with the number's width and leaves two pixels on either side of the digits,
// which keeps them readable on any team colour.
PixelArt RoleArt::Picture(int team, int number, RoleEmblem emblem) {
    PixelArt art(64, 64);
    Person(art, TeamColour(team));
    Emblem(art, emblem, 32, 50);
    art.FillRect(2, 2, PixelArt::NumberWidth(number, 2) + 4, 14, kInk);
    art.DrawNumber(4, 4, 2, number, kWhite);
    return art;
}

// The disc is drawn after the two ribbons and covers their tips at y 22, since it begins at y 14.
// Radius 12 over radius 16 leaves a gold rim of four pixels. The canvas is 48 pixels wide against
// a picture's 64, and the tests tell the two apart by that.
PixelArt RoleArt::Medal(int team, int number) {
    const Rgba colour = TeamColour(team);
    PixelArt art(48, 48);
    art.FillTriangle(8, 0, 22, 0, 20, 22, colour);
    art.FillTriangle(26, 0, 40, 0, 28, 22, colour.Darker(0.7f));
    art.FillEllipse(24, 30, 16, 16, kGold);
    art.FillEllipse(24, 30, 12, 12, colour);
    const int width = PixelArt::NumberWidth(number, 2);
    // Centres the number on x 24: a width of 14 starts it at 24 - 7 = 17.
    art.DrawNumber(24 - width / 2, 25, 2, number, kWhite);
    return art;
}

// Reuses the person and then covers the face with a dark ellipse three pixels smaller each way (7
// by 8 over 10 by 11), so a thin rim of the face colour stays visible.
PixelArt RoleArt::TeamPicture(int team) {
    PixelArt art(64, 64);
    Person(art, TeamColour(team));
    // No face: the role is not known.
    art.FillEllipse(32, 24, 7, 8, TeamColour(team).Darker(0.5f));
    return art;
}

// Yields two files for each role, the picture and then the medal. The role's id is also the number
// drawn on both, so a file can be matched to its role by eye.
std::vector<RolePicture> RoleArt::ContentPictures() {
    std::vector<RolePicture> pictures;
    for (const ContentRole& role : kRoles) {
        pictures.push_back({PictureName(role.id), Picture(role.team, role.id, role.emblem).image()});
        pictures.push_back({MedalName(role.id), Medal(role.team, role.id).image()});
    }
    return pictures;
}

std::vector<RolePicture> RoleArt::DefaultPictures() {
    // The index is the team number, so the order must follow TeamColour: 0, 1, 2. The loop below
    // runs to a fixed 3 and has to change together with this list.
    const std::string_view names[] = {"Sprites/DefaultRoleVillage.png", "Sprites/DefaultRoleMafia.png",
                                      "Sprites/DefaultRoleNeutral.png"};
    std::vector<RolePicture> pictures;
    for (int team = 0; team < 3; ++team)
        pictures.push_back({std::string(names[team]), TeamPicture(team).image()});
    return pictures;
}

std::string RoleArt::CatalogueJson(const std::map<std::string, size_t>& fileSizes) {
    // Sizes are written as strings, as the catalogue has them. A name absent from the map gives
    // "0" and no error, so a caller that forgets a file gets a catalogue with a wrong size, not a
    // failure.
    const auto size = [&](const std::string& name) {
        auto found = fileSizes.find(name);
        return std::to_string(found == fileSizes.end() ? 0 : found->second);
    };
    // Neither constant ends in a slash, so the two added here are the only separators.
    const auto url = [](const std::string& name) {
        return std::string(kContentBase) + "/" + std::string(kContentPath) + "/" + name;
    };
    // ordered_json keeps the keys in the order they are written; plain nlohmann::json would sort
    // them by name and change the published file's bytes.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ContentRole& role : kRoles) {
        const std::string picture = PictureName(role.id), medal = MedalName(role.id);
        // Each inner pair begins with a string, which is how the library knows to build an object
        // and not an array. Team is the one value written as a number; the id and the sizes are
        // strings.
        list.push_back({{"FileName", picture},
                        {"FileSize", size(picture)},
                        {"MedalFileName", medal},
                        {"MedalFileSize", size(medal)},
                        {"ID", std::to_string(role.id)},
                        {"Team", role.team},
                        {"Name", role.name},
                        {"Desc", role.desc},
                        {"URL", url(picture)},
                        {"MedalURL", url(medal)},
                        {"isShown", "1"},
                        {"Cat", role.cat},
                        {"SubCat", role.subCat},
                        {"Unique", role.unique},
                        {"SheriffDetection", role.sheriffDetection},
                        {"InvestigatorDetection", role.investigatorDetection},
                        {"AttackPower", role.attackPower},
                        {"DefencePower", role.defencePower}});
    }
    // The rules go last, as an entry shaped like a role but with id 0 and team 4. "null" is a
    // plain string here, not a JSON null, and stands for having no file.
    list.push_back({{"FileName", "null"},
                    {"FileSize", "0"},
                    {"MedalFileName", "null"},
                    {"MedalFileSize", "0"},
                    {"ID", "0"},
                    {"Team", 4},
                    {"Name", "قوانین بازی"},
                    {"Desc", kRules},
                    {"URL", ""},
                    {"MedalURL", ""},
                    {"isShown", "1"},
                    {"Cat", ""},
                    {"SubCat", ""},
                    {"Unique", ""},
                    {"SheriffDetection", ""},
                    {"InvestigatorDetection", ""},
                    {"AttackPower", ""},
                    {"DefencePower", ""}});
    // The indent and the closing newline are part of the file that the resource test compares, so
    // changing either means writing the files again. dump throws on text that is not valid UTF-8,
    // so the table's strings must stay UTF-8.
    return list.dump(2) + "\n";
}

} // namespace morvik::test
