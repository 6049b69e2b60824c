/*
 * Loads the files of each event skin and serves them by event id. Check hands a ContentCache the
 * callbacks that do the work: ReadEntry turns a catalogue entry into files, each file's load step
 * appends an asset and its id to the lists of its kind, and BuildTables finally turns those lists
 * into tables. The getters read just the tables, so they find nothing new until BuildTables has
 * run. The sprite kinds share one code path through kSpriteSlots, while music has its own list,
 * table and loader.
 */
#include "startup/CEventHandler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "net/IpPort.h"
#include "startup/BuiltInEvents.h"
#include "startup/Event.h"

#include <array>
#include <optional>

namespace morvik::startup {

namespace {

using SpriteList = std::vector<engine::Sprite> CEventHandler::*;
using IdList = std::vector<int> CEventHandler::*;
using Table = SpriteTable CEventHandler::*;

// Pointers to members, not to objects: a slot names the sprite list, id list and table that belong
// together, and `this->*` applies it to a handler.
struct SpriteSlot {
    SpriteList working;
    IdList ids;
    Table table;
};

// The sprite kinds, in EventAssetKind order.
constexpr std::array<SpriteSlot, kEventAssetKindCount - 1> kSpriteSlots = {{
    {&CEventHandler::BTE, &CEventHandler::BTE_id, &CEventHandler::ButtonMasks},
    {&CEventHandler::EMD, &CEventHandler::EMD_id, &CEventHandler::menuMaskDay},
    {&CEventHandler::EMN, &CEventHandler::EMN_id, &CEventHandler::menuMaskNight},
    {&CEventHandler::EID, &CEventHandler::EID_id, &CEventHandler::inGameMaskDay},
    {&CEventHandler::EIN, &CEventHandler::EIN_id, &CEventHandler::inGameMaskNight},
}};
// The slots are indexed by the kind's number, so music must come right after them: with five
// sprite slots its number is 5, the first index that SlotOf refuses.
static_assert(static_cast<size_t>(EventAssetKind::Em) == kSpriteSlots.size(), "music is the last kind");

// Gives nullptr for the music kind, which has no slot, and for a number past it.
const SpriteSlot* SlotOf(EventAssetKind kind) {
    const auto index = static_cast<size_t>(kind);
    return index < kSpriteSlots.size() ? &kSpriteSlots[index] : nullptr;
}

} // namespace

// The default built-in list is copied in here, so a scene can still replace stuffInRes until Check
// takes its own copy.
CEventHandler::CEventHandler()
    : CatalogueHandler(CatalogueKind::Events),
      stuffInRes(kBuiltInEventFiles.begin(), kBuiltInEventFiles.end()) {}

// A second handler leaves before the base Awake, so registering for the kind is tried only by the
// handler that Events names.
void CEventHandler::Awake() {
    if (Events != nullptr && Events != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    CatalogueHandler::Awake();
    Events = this;
    ClearLists();
}

// The test matters when a second handler is destroyed: it must not clear the pointer to the first.
void CEventHandler::OnDestroy() {
    if (Events == this)
        Events = nullptr;
}

// Ids and assets are paired by position, so both lists of a kind are emptied together. The built
// tables are not touched, and Check appends to whatever the lists hold.
void CEventHandler::ClearLists() {
    for (const SpriteSlot& slot : kSpriteSlots) {
        (this->*slot.working).clear();
        (this->*slot.ids).clear();
    }
    Em.clear();
    Em_id.clear();
}

// The callbacks capture this handler, and the loading routine runs inside the cache, so the cache
// goes into m_caches before Load starts. Held by pointer, it stays at its address even if a later
// Check makes the vector grow.
engine::Routine CEventHandler::Check(std::string json) {
    CatalogueFormat kind;
    kind.folder = "Events";
    kind.wrapperKey = "events";
    kind.builtIn = stuffInRes;
    kind.readEntry = [this](const nlohmann::json& entry) { return ReadEntry(entry); };
    kind.finish = [this] { BuildTables(); };
    m_caches.push_back(std::make_unique<ContentCache>(std::move(kind)));
    co_await m_caches.back()->Load(std::move(json));
}

// Faults are handled at two levels. An entry whose assets cannot be read is returned as an error
// and skipped whole; a single bad asset is logged and dropped, so an entry of three assets with
// one bad size still yields two files.
Result<std::vector<CatalogueFile>> CEventHandler::ReadEntry(const nlohmann::json& entry) {
    auto assets = Event::ReadAssets(entry);
    if (!assets)
        return MakeError(assets.error());
    std::vector<CatalogueFile> files;
    for (const Result<Attr>& asset : *assets) {
        if (!asset) {
            engine::Log::Warning("CEventHandler: " + asset.error());
            continue;
        }
        if (!asset->HasFile())
            continue;
        // A name that begins with no known prefix would load nothing, so it is not fetched either.
        const std::optional<EventAssetKind> kind = KindOfFileName(asset->FileName);
        if (!kind) {
            engine::Log::Warning("CEventHandler: " + asset->FileName + " is of no known kind");
            continue;
        }
        auto id = asset->Id();
        auto size = asset->Size();
        // Id and Size can each fail; when both do, the id's error is the one logged.
        if (!id || !size) {
            engine::Log::Warning("CEventHandler: " + asset->FileName + ": " +
                                 (id ? size.error() : id.error()));
            continue;
        }
        CatalogueFile file;
        file.fileName = asset->FileName;
        file.fileSize = *size;
        file.url = asset->URL;
        // The load steps run after this call has returned, when the asset list is gone, so they
        // capture the id and name by value.
        if (IsMusic(*kind))
            file.load = [this, id = *id, name = asset->FileName](std::span<const uint8_t> bytes) {
                return LoadMusic(id, name, bytes);
            };
        else
            file.load = [this, kind = *kind, id = *id, name = asset->FileName](
                            std::span<const uint8_t> bytes) { return LoadSprite(kind, id, name, bytes); };
        files.push_back(std::move(file));
    }
    return files;
}

// Nothing is appended until both the texture and the sprite exist, so a failed image leaves the id
// and sprite lists equally long. SlotOf is dereferenced untested because ReadEntry sends no music
// here.
Result<void> CEventHandler::LoadSprite(EventAssetKind kind, int id, const std::string& name,
                                       std::span<const uint8_t> bytes) {
    auto texture = engine::Texture::LoadImage(bytes, name);
    if (!texture)
        return MakeError(texture.error());
    auto sprite =
        engine::Sprite::Create(std::shared_ptr<const engine::Texture>(std::move(texture).value()), name);
    if (!sprite)
        return MakeError(sprite.error());
    const SpriteSlot& slot = *SlotOf(kind);
    (this->*slot.ids).push_back(id);
    (this->*slot.working).push_back(std::move(sprite).value());
    return {};
}

// With ids 3 and 4 and a broken file for 3, the lists become {3, 4} and {empty, clip}, so 4 keeps
// its clip. The error is still returned, so the cache learns that the file failed.
Result<void> CEventHandler::LoadMusic(int id, const std::string& name, std::span<const uint8_t> bytes) {
    auto clip = engine::AudioClip::FromBytes(name, bytes);
    // The id goes in either way: the clip list is read by position, and a missing entry would hand the
    // next event's clip to this one.
    Em_id.push_back(id);
    if (!clip) {
        Em.push_back(nullptr);
        engine::Log::Error("CEventHandler: " + clip.error());
        return MakeError(clip.error());
    }
    Em.push_back(std::move(clip).value());
    return {};
}

// Called through the format's finish step, thus after the last entry; a catalogue that does not
// parse leaves the tables as they were.
void CEventHandler::BuildTables() {
    for (const SpriteSlot& slot : kSpriteSlots)
        (this->*slot.table).Build(this->*slot.ids, this->*slot.working);
    menuMusic.Build(Em_id, Em);
}

const SpriteTable* CEventHandler::Table(EventAssetKind kind) const {
    const SpriteSlot* slot = SlotOf(kind);
    return slot ? &(this->*slot->table) : nullptr;
}

const engine::Sprite* CEventHandler::GetSprite(EventAssetKind kind, int eventId) const {
    // Event id 0 is no event, whatever a catalogue may have put at entry 0.
    if (eventId == 0)
        return nullptr;
    const SpriteTable* table = Table(kind);
    return table ? table->At(eventId) : nullptr;
}

engine::AudioClip* CEventHandler::GetMusic(int eventId) const {
    return eventId == 0 ? nullptr : menuMusic.At(eventId);
}

// The running event's id is read at each call, so a change to it shows at the next call.
const engine::Sprite* CEventHandler::CurrentSprite(EventAssetKind kind) const {
    return GetSprite(kind, net::IpPort::evntID);
}

engine::AudioClip* CEventHandler::CurrentMusic() const {
    return GetMusic(net::IpPort::evntID);
}

// The pointer stays valid for the handler's life, since no cache is removed from m_caches.
const ContentCache::Counts* CEventHandler::lastCounts() const {
    return m_caches.empty() ? nullptr : &m_caches.back()->counts();
}

} // namespace morvik::startup
