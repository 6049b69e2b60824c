#pragma once
// RoleItem: one role as every screen sees it, built once per catalogue entry and shared by reference.
// Nothing changes it once the catalogue is built, except the not-found placeholder's id.

#include "engine/Sprite.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvik::game {

struct RoleItem {
    std::optional<engine::Sprite> image;      // the role picture; none when there is no picture at all
    std::optional<engine::Sprite> medalImage; // the medal picture
    std::string name;
    int team = -1; // RoleTeam
    std::string desc;
    bool isShown = false; // listed in the role guides
    int id = 0;
    std::string cat, subCat, unique, sheriffDetection, investigatorDetection, attackPower, defencePower;

    RoleItem() = default;
    // isShownText is the catalogue's "isShown": only "1" lists the role in the guides.
    RoleItem(std::optional<engine::Sprite> image, std::optional<engine::Sprite> medalImage, std::string name,
             int team, std::string desc, std::string_view isShownText, std::string cat, std::string subCat,
             std::string unique, std::string sheriffDetection, std::string investigatorDetection,
             std::string attackPower, std::string defencePower, int id);
};

} // namespace morvik::game
