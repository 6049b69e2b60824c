/*
 * Builds the "GameModes" line from a fixed table. GameModesLine turns each ModeRow into a JSON
 * object, with Picture supplying its two image entries, and packs the whole array as the single
 * item of the line. No state is kept between calls.
 */
#include "devserver/GameModeList.h"

#include "net/MessageLine.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace morvik::devserver {

namespace {

// The views point at string literals, so a row owns no text. textID is also the stem of the
// picture file names, so changing it means renaming those files. A slot in roles that is not
// needed stays empty and is not sent.
struct ModeRow {
    int state;
    int id;
    std::string_view textID, title, motto, shortDescription;
    int countdown;
    std::string_view countDownText, longDescription;
    std::array<std::string_view, 4> roles;
};

constexpr std::array kModes = {
    ModeRow{1,
            1,
            "Simple",
            "معمولی",
            "برای همه",
            "بازی با نقش‌های ساده",
            0,
            "همیشه",
            "روستا در برابر مافیا، با نقش‌های پایه.",
            {"شهروند", "مافیا", "دکتر", "کارآگاه"}},
    ModeRow{1,
            2,
            "Classic",
            "کلاسیک",
            "برای باتجربه‌ها",
            "همه نقش‌ها",
            86400,
            "",
            "همه نقش‌های روستا، مافیا و مستقل.",
            {"شهروند", "پدرخوانده", "تصادفی", "قاتل"}},
    ModeRow{2,
            3,
            "Night",
            "شب طولانی",
            "به زودی",
            "شب‌های بلندتر",
            7200,
            "",
            "شب‌ها دو برابر طول می‌کشند.",
            {"شهروند", "مافیا", "", ""}},
};

// The size is left out (0): the client takes whatever the address serves.
nlohmann::json Picture(std::string_view artBase, std::string_view key, std::string_view kind) {
    // Keeps all three keys, so the entry has the same shape with or without pictures.
    if (artBase.empty())
        return {{"url", ""}, {"fileSize", 0}, {"fileName", ""}};
    // Key "Simple" and kind "logo" give "Simple_logo.png", and the url is artBase followed by
    // "Modes/Simple_logo.png"; artBase must therefore end in a slash.
    const std::string file = std::string(key) + "_" + std::string(kind) + ".png";
    return {{"url", std::string(artBase) + "Modes/" + file}, {"fileSize", 0}, {"fileName", file}};
}

} // namespace

std::string GameModesLine(std::string_view artBase) {
    nlohmann::json list = nlohmann::json::array();
    for (const ModeRow& row : kModes) {
        nlohmann::json roles = nlohmann::json::array();
        for (std::string_view role : row.roles)
            if (!role.empty())
                roles.push_back(role);
        // Each inner pair starts with a string, which makes nlohmann read the outer braces as an
        // object, not as an array.
        list.push_back({{"state", row.state},
                        {"id", row.id},
                        {"textID", row.textID},
                        {"title", row.title},
                        {"motto", row.motto},
                        {"shortDescription", row.shortDescription},
                        {"countdown", row.countdown},
                        {"countDownText", row.countDownText},
                        {"longDescription", row.longDescription},
                        {"roles", roles},
                        {"logoFile", Picture(artBase, row.textID, "logo")},
                        {"bannerFile", Picture(artBase, row.textID, "banner")}});
    }
    // dump() without an indent keeps the array on one line.
    return net::Join("GameModes", {list.dump()});
}

} // namespace morvik::devserver
