#pragma once
// C_GameModeRoleObject: one role chip of the play screen: the label of a mode's role list, its team
// colour on the indicators, and what it stands for in the role catalogue: a role, a group of roles, or
// a plain label. The colours come from one table, by team (0 village, 1 mafia, 2 neutral) and 3 for
// groups and other labels.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::menu {

inline constexpr int kOtherRoleColor = 3;
// A group of roles whose chip never takes its first role's team colour.
inline constexpr std::string_view kRandomRoles = "تصادفی";

inline constexpr std::array<engine::Color, 4> kRoleColors = {{
    {0.298f, 0.686f, 0.478f, 1}, // village
    {0.788f, 0.255f, 0.247f, 1}, // mafia
    {0.608f, 0.498f, 0.820f, 1}, // neutral
    {0.961f, 0.714f, 0.259f, 1}, // groups and other labels
}};

// What a label names in the role catalogue.
struct RoleChip {
    enum class Kind { Role, Group, Label };
    Kind kind = Kind::Label;
    // The role's team, or the group's first role's.
    int team = kOtherRoleColor;
    int role = 0;
    std::vector<int> subCatRoles;
};

// The scene's answer from the role catalogue; a plain label when it has none.
using RoleLookup = std::function<RoleChip(std::string_view label)>;

// The colour row of a chip: its role's team or its group's first role's, 3 for the random group,
// plain labels and teams outside the table.
int ChipColorIndex(const RoleChip& chip, std::string_view label);
engine::Color RoleColor(int index);

class C_GameModeRoleObject final : public engine::Component {
public:
    engine::Handle<engine::ui::Text> title;
    std::vector<engine::Handle<engine::ui::Image>> indicators;
    int role = 0;
    bool isSubCat = false;
    std::vector<int> subCatRoles;
    int colorIndex = kOtherRoleColor;
    // Opens the role guide on the chip's role or group; set by the scene when it has a guide.
    std::function<void(const C_GameModeRoleObject&)> openGuide;

    // Binds the title and the indicators (every image named "img_indicator...") below the chip.
    void BindParts();
    void Setup(const std::string& label, const RoleChip& chip);
    // A plain label does nothing.
    void OnClick();

private:
    RoleChip::Kind m_kind = RoleChip::Kind::Label;
};

} // namespace morvik::menu
