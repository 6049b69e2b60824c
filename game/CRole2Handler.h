#pragma once
// CRole2Handler: the role catalogue (every role's name, team, sub-category, texts, picture and medal)
// that the match, the menu, the shop, the profile screens, the leaderboards, the role guides and the
// tutorials read through `Roles2` for the rest of the process. Check builds it once, during the loading
// scene, through the content cache (folder "Roles"); there is no built-in catalogue, so until a Check
// ends, and after a failed download, it is empty. The first handler becomes `Roles2` and survives scene
// changes; a second one removes its own object.
//
// Role items are owned here and shared by pointer: they live as long as the handler. Check must run on
// the handler or in a routine that ends before the handler does. Main thread only.

#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "game/RoleItem.h"
#include "game/RoleTeam.h"
#include "platform/Result.h"
#include "startup/CatalogueHandler.h"
#include "startup/ContentCache.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::game {

struct Role;

class CRole2Handler final : public startup::CatalogueHandler {
public:
    static inline CRole2Handler* Roles2 = nullptr;

    // Set by the scene. Defaults: the team pictures shipped in resources/, no built-in role pictures.
    std::array<std::optional<engine::Sprite>, kPlayingTeams> defaultLogos;
    // Whole file names of role and medal pictures built in under resources/Roles/ by stem.
    std::vector<std::string> rolesInRes;

    // Built when a Check ends, in file order; until then the previous lists stay.
    std::vector<const RoleItem*> morvikRoles;
    std::vector<const RoleItem*> mafiaRoles;
    std::vector<const RoleItem*> neutralRoles;
    std::vector<const RoleItem*> allRoles;
    // The description of the last rules entry.
    std::string rules;
    // Stands in for role ids the catalogue lacks; the game link sets its id to the one it received.
    RoleItem RoleNotFound;

    CRole2Handler();

    // Builds the catalogue from the served JSON array; ends when every picture is loaded.
    engine::Routine Check(std::string json) override;

    // The first role with the id or display name, or nullptr.
    const RoleItem* GetRoleItemByID(int id) const;
    const RoleItem* GetRoleItemByName(std::string_view name) const;
    // -1: every role; else the roles of that team, in catalogue order.
    std::vector<const RoleItem*> GetRolesByTeam(int team) const;
    // The roles of a sub-category and team (any team for -1), in catalogue order.
    std::vector<const RoleItem*> GetSubCatRoles(std::string_view name, int team) const;
    // "مورویک" 0, "مافیا" 1, "مستقل" 2, anything else -1; exact.
    static int GetTeamByString(std::string_view word);
    // The roles a title that is not a role's own name stands for; empty when it stands for none.
    std::vector<const RoleItem*> HandleRoleTitle(std::string_view title) const;

    // The default picture of a team; none for numbers outside 0..2.
    std::optional<engine::Sprite> DefaultLogo(int team) const;
    // What the last Check loaded and skipped; nullptr before the first.
    const startup::ContentCache::Counts* lastCounts() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The lists of one Check while it runs.
    struct Building {
        std::vector<const RoleItem*> village, mafia, neutral, all;
    };
    // Which of a role's two pictures a file is; told by the fields it came from.
    using PictureSlot = std::optional<engine::Sprite> RoleItem::*;

    Result<std::vector<startup::CatalogueFile>> ReadEntry(const nlohmann::json& entry, Building& building);
    std::optional<startup::CatalogueFile> PictureFile(RoleItem& item, PictureSlot slot,
                                                      const std::string& name, const Result<int64_t>& size,
                                                      const std::string& url);
    void Finish(const Building& building);
    void LoadDefaultLogos();
    void MakeRoleNotFound();

    // Append-only: items of an earlier Check stay valid for whoever still holds them.
    std::vector<std::unique_ptr<RoleItem>> m_items;
    // Kept for the handler's life: routines of a Check reach into theirs until they end.
    std::vector<std::unique_ptr<startup::ContentCache>> m_caches;
    std::vector<std::unique_ptr<Building>> m_buildings;
};

} // namespace morvik::game
