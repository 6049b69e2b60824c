/*
 * Answers the match screen's questions about a role id from a private copy of the catalogue. Awake
 * takes the copy; Find searches it for the getters, and Label combines their answers with a row of
 * kRoleLabels.
 */
#include "game/CRoleHandler.h"

#include "engine/GameObject.h"
#include "game/CRole2Handler.h"

#include <algorithm>

namespace morvik::game {

namespace {

constexpr std::string_view kNoName = "-";
constexpr std::string_view kNoDesc = "توضیحات یافت نشد.";
constexpr int kCleanedId = -2;
constexpr int kUnknownId = -1;

std::string TeamLabelText(RoleLabelKind kind, int team, const std::string& name) {
    // Must come before the table lookup, which uses the team as an index; a role of no playing
    // team gets an empty label.
    if (!IsPlayingTeam(team))
        return {};
    const TeamLabel& label = kRoleLabels[static_cast<size_t>(kind)].teams[static_cast<size_t>(team)];
    if (!label.withName)
        return std::string(label.before);
    return std::string(label.before) + name + std::string(label.after);
}

} // namespace

void CRoleHandler::Awake() {
    // The newcomer wins here, unlike in the catalogue handler.
    if (RoleHandler != nullptr && RoleHandler != this)
        engine::GameObject::Destroy(RoleHandler);
    RoleHandler = this;
    allRoles.clear();
    // Items are copied by value, so a Check that ends later does not show here. With no catalogue
    // the list stays empty and lookups give their fall-backs.
    if (const CRole2Handler* catalogue = CRole2Handler::Roles2)
        for (const RoleItem* role : catalogue->allRoles)
            allRoles.push_back(*role);
}

void CRoleHandler::OnDestroy() {
    if (RoleHandler == this)
        RoleHandler = nullptr;
}

const RoleItem* CRoleHandler::Find(int id) const {
    auto found =
        std::find_if(allRoles.begin(), allRoles.end(), [id](const RoleItem& role) { return role.id == id; });
    // Points into allRoles, so it holds only until that vector changes.
    return found == allRoles.end() ? nullptr : &*found;
}

int CRoleHandler::GetTeamByID(int id) const {
    if (id < 0)
        return TeamNumber(RoleTeam::None);
    const RoleItem* role = Find(id);
    return role ? role->team : TeamNumber(RoleTeam::None);
}

std::string CRoleHandler::GetNameByID(int id) const {
    const RoleItem* role = Find(id);
    return role ? role->name : std::string(kNoName);
}

std::string CRoleHandler::GetDescByID(int id) const {
    const RoleItem* role = Find(id);
    return role ? role->desc : std::string(kNoDesc);
}

std::string CRoleHandler::Label(RoleLabelKind kind, int id) const {
    const RoleLabelRow& row = kRoleLabels[static_cast<size_t>(kind)];
    // The ids -2 and -1 have texts of their own, answered before any lookup. Another id the
    // catalogue lacks, say 500, has team -1 and so gives an empty label, not "-".
    if (id == kCleanedId)
        return std::string(row.cleaned);
    if (id == kUnknownId)
        return std::string(row.unknown);
    return TeamLabelText(kind, GetTeamByID(id), GetNameByID(id));
}

std::string CRoleHandler::str_DR(int id) const {
    return Label(RoleLabelKind::DR, id);
}

std::string CRoleHandler::str_Will2(int id) const {
    return Label(RoleLabelKind::Will2, id);
}

std::string CRoleHandler::str_Role5(int id) const {
    return Label(RoleLabelKind::Role5, id);
}

std::string CRoleHandler::str_RoleGuide(int id) const {
    return Label(RoleLabelKind::RoleGuide, id);
}

std::string CRoleHandler::str_colored1(const RoleItem& item) const {
    // Works from the item itself, so the role need not be in allRoles.
    return TeamLabelText(RoleLabelKind::RoleGuide, item.team, item.name);
}

} // namespace morvik::game
