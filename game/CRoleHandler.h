#pragma once
// CRoleHandler: the match scene's view of the role catalogue. It copies the catalogue's roles when the
// scene creates it and answers the match screen's lookups by role id (team, name, description) and its
// coloured role labels for death reports, wills, the role panel and the end-of-match list. Ids the
// catalogue lacks get fixed fall-backs, never an error. The newest handler replaces an older one in
// `RoleHandler`; it dies with its scene. Main thread only.

#include "engine/Component.h"
#include "game/RoleItem.h"
#include "game/RoleLabels.h"

#include <string>
#include <vector>

namespace morvik::game {

class CRoleHandler final : public engine::Component {
public:
    static inline CRoleHandler* RoleHandler = nullptr;

    // A copy of the catalogue's roles, in catalogue order, taken when the handler is created.
    std::vector<RoleItem> allRoles;

    // -1 for a negative id or one the catalogue lacks; else the team of the first role with the id.
    int GetTeamByID(int id) const;
    // "-" when there is no such role.
    std::string GetNameByID(int id) const;
    // "توضیحات یافت نشد." when there is no such role.
    std::string GetDescByID(int id) const;

    // Labels by role id, stored mirrored for the shaper; see RoleLabels.h.
    std::string str_DR(int id) const;
    std::string str_Will2(int id) const;
    std::string str_Role5(int id) const;
    std::string str_RoleGuide(int id) const;
    // The role-guide label of the item's own team and name.
    std::string str_colored1(const RoleItem& item) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const RoleItem* Find(int id) const;
    std::string Label(RoleLabelKind kind, int id) const;
};

} // namespace morvik::game
