#pragma once
// The item sheets and sprites shipped in resources/: the sheets the built-in catalogue
// "DefaultItemsJson" names (under "Items/", by stem), and the handler's own default sprites.

#include <array>
#include <string_view>

namespace morvik::startup {

inline constexpr std::array<std::string_view, 9> kBuiltInItemSheets = {
    "House0.png", "House1.png", "Skin0.png", "Skin1.png", "Tomb0.png",
    "Tomb1.png",  "Logo0.png",  "Logo1.png", "Logo2.png",
};

inline constexpr std::string_view kDefaultItemsJson = "DefaultItemsJson";

inline constexpr std::string_view kHouseErrorSprite = "Sprites/ErrorHouse";
inline constexpr std::string_view kSkinErrorSprite = "Sprites/ErrorSkin";
inline constexpr std::string_view kTombErrorSprite = "Sprites/ErrorTomb";
inline constexpr std::string_view kLogoErrorSprite = "Sprites/ErrorLogo";
inline constexpr std::string_view kDefaultLogoSprite = "Sprites/DefaultLogo";
inline constexpr std::string_view kTrophyMedalSprite = "Sprites/TrophyMedal";
inline constexpr std::string_view kInviteMedalSprite = "Sprites/InviteMedal";

} // namespace morvik::startup
