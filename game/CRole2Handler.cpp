/*
 * Turns the served role array into the lists the rest of the game reads. Check passes entries to
 * ReadEntry, which makes a RoleItem, files it in that run's Building and returns the picture files
 * to load. Finish then copies the Building into the public lists in one step, so a reader sees the
 * previous catalogue or the new one, not a half-built one. Pictures reach their role through
 * callbacks that hold a raw pointer to it, so items, buildings and caches sit on the heap and are
 * kept. The lookups scan allRoles and hand out those same pointers.
 */
#include "game/CRole2Handler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "game/BuiltInRoles.h"
#include "game/Role.h"
#include "game/RoleList.h"
#include "game/RoleTitle.h"
#include "platform/Json.h"

#include <algorithm>
#include <utility>

namespace morvik::game {

namespace {

constexpr std::string_view kFolder = "Roles";

// Where each playing team's roles go while a Check runs, by team number.
using TeamList = std::vector<const RoleItem*>;

// A sprite over the whole picture, pivot at the centre.
Result<engine::Sprite> SpriteFromBytes(std::span<const uint8_t> bytes, const std::string& name) {
    auto texture = engine::Texture::LoadImage(bytes, name);
    if (!texture)
        return MakeError(texture.error());
    return engine::Sprite::Create(std::shared_ptr<const engine::Texture>(std::move(texture).value()), name);
}

// Takes the earliest match, so of two roles with the same id the one first in the file wins. An
// empty list gives nullptr.
const RoleItem* FirstWhere(const std::vector<const RoleItem*>& roles, auto&& matches) {
    auto found =
        std::find_if(roles.begin(), roles.end(), [&](const RoleItem* role) { return matches(*role); });
    return found == roles.end() ? nullptr : *found;
}

std::vector<const RoleItem*> AllWhere(const std::vector<const RoleItem*>& roles, auto&& matches) {
    std::vector<const RoleItem*> out;
    std::copy_if(roles.begin(), roles.end(), std::back_inserter(out),
                 [&](const RoleItem* role) { return matches(*role); });
    return out;
}

} // namespace

CRole2Handler::CRole2Handler() : CatalogueHandler(startup::CatalogueKind::Roles) {}

// ---- Life ------------------------------------------------------------------------------------------

void CRole2Handler::Awake() {
    // Returns before the base Awake, so a surplus handler does not try for the catalogue's place
    // on the loading road.
    if (Roles2 != nullptr && Roles2 != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    CatalogueHandler::Awake();
    // Another handler already holds the role catalogue's place on the loading road.
    if (For(kind()) != this)
        return;
    // Claimed only after both checks. The logos must load before RoleNotFound is made, because it
    // copies the neutral one.
    Roles2 = this;
    LoadDefaultLogos();
    MakeRoleNotFound();
}

void CRole2Handler::OnDestroy() {
    // A rejected second handler is destroyed too; without this test it would clear the first
    // handler's pointer.
    if (Roles2 == this)
        Roles2 = nullptr;
}

void CRole2Handler::LoadDefaultLogos() {
    for (size_t team = 0; team < defaultLogos.size(); ++team) {
        // A logo set by the scene wins over the shipped one.
        if (defaultLogos[team])
            continue;
        const std::string resource(kDefaultRoleLogos[team]);
        auto bytes = engine::Resources::LoadBytes(resource);
        if (!bytes) {
            engine::Log::Warning("CRole2Handler: no resource " + resource);
            // One missing picture does not stop the rest; DefaultLogo then gives none for that
            // team.
            continue;
        }
        auto sprite = SpriteFromBytes(*bytes, resource);
        if (!sprite) {
            engine::Log::Warning("CRole2Handler: " + resource + ": " + sprite.error());
            continue;
        }
        defaultLogos[team] = std::move(sprite).value();
    }
}

void CRole2Handler::MakeRoleNotFound() {
    const auto neutral = DefaultLogo(TeamNumber(RoleTeam::Neutral));
    RoleNotFound = RoleItem(neutral, neutral, "نقش پیدا نشد.", TeamNumber(RoleTeam::Village),
                            "بازی را دوباره باز کنید.", "0", " ", " ", " ", " ", " ", " ", " ", 999);
}

std::optional<engine::Sprite> CRole2Handler::DefaultLogo(int team) const {
    // The number becomes an array index below; -1 cast to size_t would be far out of range.
    if (!IsPlayingTeam(team))
        return std::nullopt;
    return defaultLogos[static_cast<size_t>(team)];
}

// ---- Building the catalogue --------------------------------------------------------------------------

engine::Routine CRole2Handler::Check(std::string json) {
    // The vector owns the Building through a pointer, so the address captured by the callbacks
    // stays valid when a later Check grows the vector. Runs that overlap fill separate Buildings,
    // and the one that finishes last decides the public lists.
    Building* building = m_buildings.emplace_back(std::make_unique<Building>()).get();
    startup::CatalogueFormat kind;
    kind.folder = kFolder;
    kind.wrapperKey = RoleList::kWrapperKey;
    kind.builtIn = rolesInRes;
    kind.readEntry = [this, building](const nlohmann::json& entry) { return ReadEntry(entry, *building); };
    kind.finish = [this, building] { Finish(*building); };
    startup::ContentCache& cache =
        *m_caches.emplace_back(std::make_unique<startup::ContentCache>(std::move(kind)));
    co_await cache.Load(std::move(json));
}

Result<std::vector<startup::CatalogueFile>> CRole2Handler::ReadEntry(const nlohmann::json& entry,
                                                                     Building& building) {
    auto role = platform::ReadRecord<Role>(entry);
    if (!role)
        return MakeError(role.error());
    std::vector<startup::CatalogueFile> files;
    // A rules entry is not a role. Its text goes straight into `rules` and not through the
    // Building, so it changes while the Check is still running, and the old text stays if the new
    // array has no such entry.
    if (role->Team == TeamNumber(RoleTeam::Rules)) {
        rules = role->Desc;
        return files;
    }
    // Only the exact text "0" hides a role; other values, even an empty one, let it through. This
    // comes before the id is read, so a hidden role with a bad id is skipped without an error.
    if (role->isShown == "0")
        return files;
    auto id = role->Id();
    if (!id)
        return MakeError(id.error());

    // The item needs its final address before PictureFile runs, since the load callbacks keep a
    // pointer to it.
    RoleItem& item = *m_items.emplace_back(std::make_unique<RoleItem>(
        std::nullopt, std::nullopt, role->Name, role->Team, role->Desc, role->isShown, role->Cat,
        role->SubCat, role->Unique, role->SheriffDetection, role->InvestigatorDetection, role->AttackPower,
        role->DefencePower, *id));
    if (auto file = PictureFile(item, &RoleItem::image, role->FileName, role->PictureSize(), role->URL))
        files.push_back(std::move(*file));
    if (auto file =
            PictureFile(item, &RoleItem::medalImage, role->MedalFileName, role->MedalSize(), role->MedalURL))
        files.push_back(std::move(*file));

    building.all.push_back(&item);
    // The order must follow the team numbers (village 0, mafia 1, neutral 2), because the team
    // indexes this array.
    const std::array<TeamList*, kPlayingTeams> teams = {&building.village, &building.mafia,
                                                        &building.neutral};
    // A role with another team number, such as 5, stays in `all` and can be found by id, but is in
    // none of the three team lists.
    if (IsPlayingTeam(item.team))
        teams[static_cast<size_t>(item.team)]->push_back(&item);
    return files;
}

// Sets what the slot shows for now and returns the file that will replace it, or nothing when
// there is no file to load. The slot is a pointer to member, so one function serves both picture
// and medal.
std::optional<startup::CatalogueFile> CRole2Handler::PictureFile(RoleItem& item, PictureSlot slot,
                                                                 const std::string& name,
                                                                 const Result<int64_t>& size,
                                                                 const std::string& url) {
    // Until the file loads the role shows its team's picture, and keeps it when the file never does. A
    // built-in picture whose resource is missing leaves the role without one.
    if (name == Role::kNoFile) {
        item.*slot = DefaultLogo(item.team);
        return std::nullopt;
    }
    const bool builtIn = std::find(rolesInRes.begin(), rolesInRes.end(), name) != rolesInRes.end();
    item.*slot = builtIn ? std::nullopt : DefaultLogo(item.team);
    if (!builtIn && !size) {
        engine::Log::Warning("CRole2Handler: role " + std::to_string(item.id) + ": " +
                             engine::Log::Printable(size.error()));
        return std::nullopt;
    }
    startup::CatalogueFile file;
    file.fileName = name;
    // Only a built-in picture can get this far without a readable size; it goes on as 0.
    file.fileSize = size.value_or(0);
    file.url = url;
    // Runs after this function has returned, so it copies the name and slot and points at the heap
    // item. When the bytes do not decode, the slot keeps what it had.
    file.load = [target = &item, slot, name](std::span<const uint8_t> bytes) -> Result<void> {
        auto sprite = SpriteFromBytes(bytes, name);
        if (!sprite)
            return MakeError(sprite.error());
        target->*slot = std::move(sprite).value();
        return {};
    };
    return file;
}

void CRole2Handler::Finish(const Building& building) {
    morvikRoles = building.village;
    mafiaRoles = building.mafia;
    neutralRoles = building.neutral;
    allRoles = building.all;
}

const startup::ContentCache::Counts* CRole2Handler::lastCounts() const {
    // The newest cache belongs to the Check started last, which need not be the one that ended
    // last.
    return m_caches.empty() ? nullptr : &m_caches.back()->counts();
}

// ---- Lookups -----------------------------------------------------------------------------------------

const RoleItem* CRole2Handler::GetRoleItemByID(int id) const {
    return FirstWhere(allRoles, [id](const RoleItem& role) { return role.id == id; });
}

const RoleItem* CRole2Handler::GetRoleItemByName(std::string_view name) const {
    return FirstWhere(allRoles, [name](const RoleItem& role) { return role.name == name; });
}

std::vector<const RoleItem*> CRole2Handler::GetRolesByTeam(int team) const {
    if (team == TeamNumber(RoleTeam::None))
        return allRoles;
    return AllWhere(allRoles, [team](const RoleItem& role) { return role.team == team; });
}

std::vector<const RoleItem*> CRole2Handler::GetSubCatRoles(std::string_view name, int team) const {
    const bool anyTeam = team == TeamNumber(RoleTeam::None);
    return AllWhere(allRoles, [&](const RoleItem& role) {
        return role.subCat == name && (anyTeam || role.team == team);
    });
}

int CRole2Handler::GetTeamByString(std::string_view word) {
    for (const TeamWord& team : kTeamWords)
        if (team.word == word)
            return TeamNumber(team.team);
    return TeamNumber(RoleTeam::None);
}

std::vector<const RoleItem*> CRole2Handler::HandleRoleTitle(std::string_view title) const {
    const RoleTitle parsed = RoleTitle::Parse(title);
    // An unknown team word gives -1, which both lookups below read as any team, not as no match.
    const int team = GetTeamByString(parsed.teamWord);
    switch (parsed.form) {
    case RoleTitle::Form::Team:
        return GetRolesByTeam(team);
    case RoleTitle::Form::SubCategory:
        return GetSubCatRoles(parsed.subCatA, team);
    case RoleTitle::Form::SubCategories: {
        // Roles of the first sub-category come before those of the second, so the result is not in
        // catalogue order overall. If both names are the same, its roles appear twice.
        std::vector<const RoleItem*> roles = GetSubCatRoles(parsed.subCatA, team);
        std::vector<const RoleItem*> second = GetSubCatRoles(parsed.subCatB, team);
        roles.insert(roles.end(), second.begin(), second.end());
        return roles;
    }
    case RoleTitle::Form::None:
        break;
    }
    return {};
}

} // namespace morvik::game
