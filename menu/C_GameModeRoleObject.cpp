/*
 * Turns a role label and its catalogue entry into a coloured, clickable chip. BindParts collects
 * the title and indicator images, Setup stores what the chip stands for and paints it, and OnClick
 * passes the chip itself to openGuide, which reads the role or group from its public fields.
 */
#include "menu/C_GameModeRoleObject.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace morvik::menu {

int ChipColorIndex(const RoleChip& chip, std::string_view label) {
    if (chip.kind == RoleChip::Kind::Label || label == kRandomRoles)
        return kOtherRoleColor;
    // Teams 0 to 2 are their own colour row; -1 or 7 gives row 3.
    if (chip.team < 0 || chip.team >= kOtherRoleColor)
        return kOtherRoleColor;
    return chip.team;
}

engine::Color RoleColor(int index) {
    if (index < 0 || static_cast<size_t>(index) >= kRoleColors.size())
        index = kOtherRoleColor;
    return kRoleColors[static_cast<size_t>(index)];
}

void C_GameModeRoleObject::BindParts() {
    auto& chip = gameObject();
    // Looks at direct children only. Indicators are appended, so binding twice would list each
    // image twice.
    for (size_t i = 0; i < chip.childCount(); ++i) {
        auto* child = chip.GetChild(i);
        if (child->name() == "txt_title") {
            if (auto* t = child->GetComponent<engine::ui::Text>())
                title = engine::Handle<engine::ui::Text>(*t);
        } else if (child->name().starts_with("img_indicator")) {
            if (auto* image = child->GetComponent<engine::ui::Image>())
                indicators.emplace_back(*image);
        }
    }
    if (auto* button = chip.GetComponent<engine::ui::Button>())
        button->onClick.AddListener(*this, [this] { OnClick(); });
}

void C_GameModeRoleObject::Setup(const std::string& label, const RoleChip& chip) {
    // Kept beside isSubCat because that flag is true for both groups and plain labels, and OnClick
    // must tell them apart.
    m_kind = chip.kind;
    role = chip.kind == RoleChip::Kind::Role ? chip.role : 0;
    isSubCat = chip.kind != RoleChip::Kind::Role;
    // Emptied for other kinds, so a reused chip keeps no roles of an earlier group.
    subCatRoles = chip.kind == RoleChip::Kind::Group ? chip.subCatRoles : std::vector<int>{};
    colorIndex = ChipColorIndex(chip, label);
    if (auto* t = title.Get()) {
        t->SetRichText(false);
        t->SetText(label);
    }
    for (const auto& indicator : indicators)
        if (auto* image = indicator.Get())
            image->SetColor(RoleColor(colorIndex));
}

void C_GameModeRoleObject::OnClick() {
    if (m_kind != RoleChip::Kind::Label && openGuide)
        openGuide(*this);
}

} // namespace morvik::menu
