/*
 * Turns catalogue entries into sprites that can be looked up by item number. Check gives a
 * ContentCache its callbacks: ReadEntry describes the file behind an entry, LoadSheet cuts the
 * image and appends to the load-order lists, and BuildTables indexes those lists at the finish.
 * The arrays of member pointers let one loop serve all views or kinds, with the enum value as the
 * index. Get and GetLogo read the tables and fall back on the default sprites loaded in Awake.
 */
#include "startup/CAssetsHandler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "platform/Json.h"
#include "startup/BuiltInItems.h"
#include "startup/Item.h"
#include "startup/ItemSheet.h"

#include <array>

namespace morvik::startup {

namespace {

using SpriteList = std::vector<engine::Sprite> CAssetsHandler::*;
using NumberList = std::vector<int> CAssetsHandler::*;
using Table = SpriteTable CAssetsHandler::*;
using OptionalSprite = std::optional<engine::Sprite> CAssetsHandler::*;

// Pairs a view's load-order list with the table built from it. A new ItemView needs its row at the
// same position: a row left out still compiles, but leaves null member pointers at the end of the
// array.
struct ViewSlot {
    SpriteList working;
    Table table;
};

// In ItemView order.
constexpr std::array<ViewSlot, kItemViewCount> kViewSlots = {{
    {&CAssetsHandler::hf, &CAssetsHandler::HF},
    {&CAssetsHandler::hb, &CAssetsHandler::HB},
    {&CAssetsHandler::nhf, &CAssetsHandler::nHF},
    {&CAssetsHandler::nhb, &CAssetsHandler::nHB},
    {&CAssetsHandler::hlogo, &CAssetsHandler::HLogo},
    {&CAssetsHandler::cf0, &CAssetsHandler::CF_0},
    {&CAssetsHandler::cf1, &CAssetsHandler::CF_1},
    {&CAssetsHandler::cf2, &CAssetsHandler::CF_2},
    {&CAssetsHandler::cb0, &CAssetsHandler::CB_0},
    {&CAssetsHandler::cb1, &CAssetsHandler::CB_1},
    {&CAssetsHandler::cb2, &CAssetsHandler::CB_2},
    {&CAssetsHandler::slogo, &CAssetsHandler::SLogo},
    {&CAssetsHandler::tf, &CAssetsHandler::TF},
    {&CAssetsHandler::tb, &CAssetsHandler::TB},
    {&CAssetsHandler::ntf, &CAssetsHandler::nTF},
    {&CAssetsHandler::ntb, &CAssetsHandler::nTB},
    {&CAssetsHandler::tlogo, &CAssetsHandler::TLogo},
    {&CAssetsHandler::lgs, &CAssetsHandler::logo},
}};

// One number list serves all views of a kind, because a sheet adds one number and one sprite per
// view.
struct KindSlot {
    NumberList numbers;
    OptionalSprite error;
    std::string_view errorResource;
};

// In ItemSheetKind order.
constexpr std::array<KindSlot, kItemSheetKindCount> kKindSlots = {{
    {&CAssetsHandler::house_id, &CAssetsHandler::spr_defaultHouseError, kHouseErrorSprite},
    {&CAssetsHandler::char_id, &CAssetsHandler::spr_defaultSkinError, kSkinErrorSprite},
    {&CAssetsHandler::tomb_id, &CAssetsHandler::spr_defaultTombError, kTombErrorSprite},
    {&CAssetsHandler::logo_id, &CAssetsHandler::spr_defaultLogoError, kLogoErrorSprite},
}};

struct ExtraSprite {
    OptionalSprite sprite;
    std::string_view resource;
};

constexpr std::array<ExtraSprite, 3> kExtraSprites = {{
    {&CAssetsHandler::spr_defaultLogo, kDefaultLogoSprite},
    {&CAssetsHandler::TrophyMedal, kTrophyMedalSprite},
    {&CAssetsHandler::InviteMedal, kInviteMedalSprite},
}};

// A missing or undecodable resource is logged and gives nullopt, so the handler still starts,
// without that sprite.
std::optional<engine::Sprite> LoadSprite(std::string_view resource) {
    auto bytes = engine::Resources::LoadBytes(resource);
    if (!bytes) {
        engine::Log::Warning("CAssetsHandler: no resource " + std::string(resource));
        return std::nullopt;
    }
    auto texture = engine::Texture::LoadImage(*bytes, std::string(resource));
    if (!texture) {
        engine::Log::Warning("CAssetsHandler: " + std::string(resource) + ": " + texture.error());
        return std::nullopt;
    }
    auto sprite = engine::Sprite::Create(std::shared_ptr<const engine::Texture>(std::move(texture).value()),
                                         std::string(resource));
    if (!sprite)
        return std::nullopt;
    return std::move(sprite).value();
}

} // namespace

// Filled here rather than in Awake, so a list the scene sets after construction replaces the
// built-in one before Check reads it.
CAssetsHandler::CAssetsHandler()
    : CatalogueHandler(CatalogueKind::Items),
      assetsInRes(kBuiltInItemSheets.begin(), kBuiltInItemSheets.end()) {}

// The duplicate test comes before the base class's Awake, so a second handler is dropped before it
// sets anything up.
void CAssetsHandler::Awake() {
    if (Assets != nullptr && Assets != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    CatalogueHandler::Awake();
    Assets = this;
    // Numbers and sprites are matched by position, so both sets of lists have to start empty
    // together.
    for (const KindSlot& kind : kKindSlots)
        (this->*kind.numbers).clear();
    for (const ViewSlot& view : kViewSlots)
        (this->*view.working).clear();
    LoadDefaultSprites();
}

// The test matters for a duplicate: its removal must not clear the pointer to the first handler.
void CAssetsHandler::OnDestroy() {
    if (Assets == this)
        Assets = nullptr;
}

void CAssetsHandler::LoadDefaultSprites() {
    // Only empty sprites are loaded, so those the scene has set are kept.
    for (const KindSlot& kind : kKindSlots)
        if (!(this->*kind.error))
            this->*kind.error = LoadSprite(kind.errorResource);
    for (const ExtraSprite& extra : kExtraSprites)
        if (!(this->*extra.sprite))
            this->*extra.sprite = LoadSprite(extra.resource);
}

engine::Routine CAssetsHandler::Check(std::string json) {
    CatalogueFormat kind;
    kind.folder = "Items";
    kind.wrapperKey = "items";
    kind.builtIn = assetsInRes;
    kind.readEntry = [this](const nlohmann::json& entry) { return ReadEntry(entry); };
    kind.finish = [this] { BuildTables(); };
    kind.decodeThreads = decodeThreads;
    // Held by pointer, so growth of the vector does not move a cache that a suspended routine is
    // still using.
    m_caches.push_back(std::make_unique<ContentCache>(std::move(kind)));
    co_await m_caches.back()->Load(std::move(json));
}

// Size and number are checked before a file is described, so an entry with a bad value ends as an
// error and nothing is fetched for it.
Result<std::vector<CatalogueFile>> CAssetsHandler::ReadEntry(const nlohmann::json& entry) {
    auto item = platform::ReadRecord<Item>(entry);
    if (!item)
        return MakeError(item.error());
    auto size = item->Size();
    if (!size)
        return MakeError(size.error());
    auto number = item->Number();
    if (!number)
        return MakeError(number.error());

    CatalogueFile file;
    file.fileName = item->FileName;
    file.fileSize = *size;
    file.url = item->URL;
    // Items of other types are fetched and cached like the rest, but nothing shows them.
    if (auto kind = ItemSheet::KindOfType(item->Type))
        file.loadImage = [this, kind = *kind, number = *number,
                          name = item->FileName](platform::DecodedImage image) {
            // Runs after ReadEntry has returned, hence the captured copies of kind, number and
            // name; the handler itself is captured by pointer and must still exist.
            return LoadSheet(kind, number, name, std::move(image));
        };
    else
        file.load = [](std::span<const uint8_t>) -> Result<void> { return {}; };
    std::vector<CatalogueFile> files;
    files.push_back(std::move(file));
    return files;
}

Result<void> CAssetsHandler::LoadSheet(ItemSheetKind kind, int number, const std::string& name,
                                       platform::DecodedImage image) {
    // Cutting comes before any list is touched. A sheet that fails here adds neither number nor
    // sprites, so the lists stay aligned.
    auto sprites = ItemSheet::CutSheet(
        kind, std::shared_ptr<const engine::Texture>(engine::Texture::FromImage(std::move(image), name)));
    if (!sprites)
        return MakeError(sprites.error());

    (this->*kKindSlots[static_cast<size_t>(kind)].numbers).push_back(number);
    // The k-th cut sprite belongs to the k-th view of the kind. The third sheet of a kind puts its
    // number at index 2 and a sprite at index 2 of each of that kind's view lists.
    const auto views = ItemSheet::Views(kind);
    for (size_t k = 0; k < views.size(); ++k)
        (this->*kViewSlots[static_cast<size_t>(views[k].view)].working).push_back(std::move(sprites->at(k)));
    return {};
}

// Views of one kind are built from the same numbers: if item 7 was loaded third, index 2 of each
// list supplies its sprite. Lookups by item number depend on this step having run.
void CAssetsHandler::BuildTables() {
    for (size_t v = 0; v < kItemViewCount; ++v) {
        const ItemSheetKind kind = ItemSheet::KindOf(static_cast<ItemView>(v));
        const std::vector<int>& numbers = this->*kKindSlots[static_cast<size_t>(kind)].numbers;
        (this->*kViewSlots[v].table).Build(numbers, this->*kViewSlots[v].working);
    }
}

// The view is used as an index without a range check, so it must be a real ItemView below
// kItemViewCount.
const SpriteTable& CAssetsHandler::Table(ItemView view) const {
    return this->*kViewSlots[static_cast<size_t>(view)].table;
}

// The pointer refers to the handler's own member, so it must not outlive the handler or be kept
// across a change of that sprite.
const engine::Sprite* CAssetsHandler::ErrorSprite(ItemSheetKind kind) const {
    const auto& sprite = this->*kKindSlots[static_cast<size_t>(kind)].error;
    return sprite ? &*sprite : nullptr;
}

const engine::Sprite* CAssetsHandler::Get(ItemView view, int number) const {
    if (const engine::Sprite* sprite = Table(view).At(number))
        return sprite;
    return ErrorSprite(ItemSheet::KindOf(view));
}

// -1 skips the table, and also the error sprite: without a default logo the result is nullptr.
const engine::Sprite* CAssetsHandler::GetLogo(int id) const {
    if (id == -1)
        return spr_defaultLogo ? &*spr_defaultLogo : nullptr;
    return Get(ItemView::logo, id);
}

// Points into the newest cache. A pointer kept from before a later Check stays valid, but
// describes the earlier load.
const ContentCache::Counts* CAssetsHandler::lastCounts() const {
    return m_caches.empty() ? nullptr : &m_caches.back()->counts();
}

} // namespace morvik::startup
