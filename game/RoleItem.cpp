/*
 * Builds a role item by moving the caller's values into its fields and reducing the shown flag
 * from text to a bool.
 */
#include "game/RoleItem.h"

#include <utility>

namespace morvik::game {

// The seven texts from cat to defencePower share one type, so two swapped arguments still compile;
// check the order at the call. isShownText is read only during construction, so its text need not
// outlive the call.
RoleItem::RoleItem(std::optional<engine::Sprite> image, std::optional<engine::Sprite> medalImage,
                   std::string name, int team, std::string desc, std::string_view isShownText,
                   std::string cat, std::string subCat, std::string unique, std::string sheriffDetection,
                   std::string investigatorDetection, std::string attackPower, std::string defencePower,
                   int id)
    : image(std::move(image)), medalImage(std::move(medalImage)), name(std::move(name)), team(team),
      desc(std::move(desc)), isShown(isShownText == "1"), id(id), cat(std::move(cat)),
      subCat(std::move(subCat)), unique(std::move(unique)), sheriffDetection(std::move(sheriffDetection)),
      investigatorDetection(std::move(investigatorDetection)), attackPower(std::move(attackPower)),
      defencePower(std::move(defencePower)) {}

} // namespace morvik::game
