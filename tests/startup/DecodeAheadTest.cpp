// Decoding cached sheets ahead on workers: the tables, the counts and the cache folder come out as they
// do when every sheet is decoded as it is cut, whatever the workers meet and whenever the handler goes.

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tests/startup/AssetsFixture.h"

#include <map>
#include <optional>
#include <utility>

using namespace morvik;
using namespace morvik::startup;
using namespace morvik::test;

namespace {

struct SpriteShot {
    engine::PixelRect rect;
    engine::Vector2 pivot;
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    friend bool operator==(const SpriteShot&, const SpriteShot&) = default;
};

// Everything a reader of the handler can see after a Check.
struct TablesShot {
    std::vector<std::vector<std::optional<SpriteShot>>> views; // by ItemView, then by item number
    std::vector<std::vector<int>> numbers;                     // house, skin, tomb, logo load order
    size_t fromCache = 0;
    size_t downloaded = 0;
    size_t skipped = 0;
    std::set<std::string> cacheFolder;

    friend bool operator==(const TablesShot&, const TablesShot&) = default;
};

constexpr ItemSheetKind kKinds[] = {ItemSheetKind::House, ItemSheetKind::Skin, ItemSheetKind::Tomb,
                                    ItemSheetKind::Logo};
constexpr const char* kTypes[] = {"house", "skin", "tomb", "logo"};

class DecodeAheadTest : public AssetsFixture {
protected:
    // A fresh handler that decodes with `threads` workers, in place of the fixture's.
    void Replace(size_t threads) {
        if (assets)
            engine::GameObject::Destroy(&assets->gameObject());
        harness->Step();
        CAssetsHandler::Assets = nullptr;
        assets = &harness->scene().CreateObject("Assets").AddComponent<CAssetsHandler>();
        assets->decodeThreads = threads;
    }

    TablesShot Shot() const {
        TablesShot shot;
        for (size_t v = 0; v < kItemViewCount; ++v) {
            const SpriteTable& table = assets->Table(static_cast<ItemView>(v));
            auto& column = shot.views.emplace_back();
            for (int number = 0; number < static_cast<int>(table.size()); ++number) {
                const engine::Sprite* sprite = table.At(number);
                if (!sprite) {
                    column.emplace_back();
                    continue;
                }
                column.push_back(SpriteShot{sprite->rect(), sprite->pivot(), sprite->name(),
                                            sprite->texture().width(), sprite->texture().height(),
                                            sprite->texture().rgba()});
            }
        }
        shot.numbers = {assets->house_id, assets->char_id, assets->tomb_id, assets->logo_id};
        const ContentCache::Counts* counts = assets->lastCounts();
        shot.fromCache = counts->fromCache;
        shot.downloaded = counts->downloaded;
        shot.skipped = counts->skipped;
        shot.cacheFolder = CacheFolder();
        return shot;
    }

    // Writes the cache file of `name` and returns its catalogue entry.
    nlohmann::json Cached(const std::string& name, int number, const char* type, const std::string& bytes) {
        data.Write("Items/" + name + ".morvik", bytes);
        return ItemEntry(name + ".png", "I" + std::to_string(number), type, std::to_string(bytes.size()),
                         server.BaseUrl() + "/" + name + ".png");
    }

    // Runs the catalogue with each thread count over the same cache folder, as it was before the first
    // run, and expects the same result from every run.
    void ExpectSameForEveryPool(const std::function<nlohmann::json()>& writeCatalogue,
                                std::initializer_list<size_t> threadCounts, TablesShot* first = nullptr) {
        std::optional<TablesShot> reference;
        for (size_t threads : threadCounts) {
            SCOPED_TRACE("threads " + std::to_string(threads));
            std::filesystem::remove_all(data / "Items");
            const nlohmann::json catalogue = writeCatalogue();
            Replace(threads);
            ASSERT_TRUE(RunCatalogue(catalogue));
            TablesShot shot = Shot();
            if (!reference)
                reference = std::move(shot);
            else
                EXPECT_TRUE(shot == *reference) << "the tables differ from those of the first run";
        }
        if (first)
            *first = *reference;
    }
};

TEST_F(DecodeAheadTest, ParallelTablesEqualSerialOnesOverManyGeneratedSheets) {
    // 240 sheets of every kind and of several sizes, numbers reused, a few of no shown type: what the
    // load order decides (the later of two entries with a number wins) must come out the same.
    std::vector<std::string> sheets;
    for (int i = 0; i < 240; ++i) {
        const ItemSheetKind kind = kKinds[i % 4];
        const int width = 40 + 8 * (i % 11);
        sheets.push_back(AsText(Sheet(kind, kind == ItemSheetKind::Logo ? 24 : width, 20 + i % 5, i).Png()));
    }
    const auto writeCatalogue = [&] {
        nlohmann::json catalogue = nlohmann::json::array();
        for (int i = 0; i < 240; ++i)
            catalogue.push_back(Cached("S" + std::to_string(i), i % 97, i % 37 == 5 ? "hat" : kTypes[i % 4],
                                       sheets[static_cast<size_t>(i)]));
        return catalogue;
    };
    TablesShot shot;
    ExpectSameForEveryPool(writeCatalogue, {0, 1, 3, 8}, &shot);
    EXPECT_EQ(shot.fromCache, 240u);
    EXPECT_EQ(shot.skipped, 0u);
    EXPECT_EQ(shot.cacheFolder.size(), 240u);
    size_t numbers = 0;
    for (const auto& list : shot.numbers)
        numbers += list.size();
    EXPECT_EQ(numbers, 240u - 7u) << "the items of no shown type add nothing";
    EXPECT_EQ(shot.views[static_cast<size_t>(ItemView::HF)].size(), 97u);
}

TEST_F(DecodeAheadTest, CacheFilesThatDoNotDecodeAreDeletedAndSkippedWhicheverWorkerMeetsThem) {
    const std::string good = AsText(Sheet(ItemSheetKind::House, 60).Png());
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5A);
    const std::string cut = good.substr(0, good.size() - 30);
    const std::string noise(200, '\x37');
    // By position in a catalogue of 40: the first, consecutive ones, one mid-way, the last.
    const std::map<int, std::string> broken = {{0, flipped},  {11, noise}, {12, cut},
                                               {13, flipped}, {26, noise}, {39, cut}};
    const auto writeCatalogue = [&] {
        nlohmann::json catalogue = nlohmann::json::array();
        for (int i = 0; i < 40; ++i) {
            const auto bad = broken.find(i);
            catalogue.push_back(
                Cached("H" + std::to_string(i), i, "house", bad == broken.end() ? good : bad->second));
        }
        return catalogue;
    };
    TablesShot shot;
    ExpectSameForEveryPool(writeCatalogue, {0, 2, 8}, &shot);
    EXPECT_EQ(shot.skipped, broken.size());
    EXPECT_EQ(shot.fromCache, 40u - broken.size());
    EXPECT_EQ(shot.cacheFolder.size(), 40u - broken.size());
    for (const auto& [i, bytes] : broken) {
        EXPECT_FALSE(shot.cacheFolder.contains("H" + std::to_string(i) + ".morvik")) << i;
        const auto& houses = shot.views[static_cast<size_t>(ItemView::HF)];
        EXPECT_TRUE(static_cast<size_t>(i) >= houses.size() || !houses[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(DecodeAheadTest, AFileDeletedOrDownloadedByAnEarlierEntryIsReadAgain) {
    // Two entries name one file: the first finds it broken and deletes it, so the second, whose file a
    // worker may have decoded before that, finds none and downloads it. A third entry names a file of
    // another size, which the second entry's download replaces, so the fourth decodes the fresh one.
    const std::string good = AsText(Sheet(ItemSheetKind::House, 60).Png());
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5A);
    const std::string served = Serve("/twice.png", Sheet(ItemSheetKind::House, 60));
    const std::string wide = Serve("/wide.png", Sheet(ItemSheetKind::House, 120));
    const auto writeCatalogue = [&] {
        nlohmann::json catalogue = nlohmann::json::array();
        catalogue.push_back(Cached("twice", 1, "house", flipped));
        catalogue.push_back(Cached("twice", 2, "house", flipped));
        catalogue.push_back(ItemEntry("wide.png", "H3", "house", std::to_string(wide.size()),
                                      server.BaseUrl() + "/wide.png"));
        data.Write("Items/wide.morvik", good); // of another size: downloaded anew
        catalogue.push_back(ItemEntry("wide.png", "H4", "house", std::to_string(wide.size()),
                                      server.BaseUrl() + "/wide.png"));
        for (int i = 5; i < 20; ++i)
            catalogue.push_back(Cached("H" + std::to_string(i), i, "house", good));
        return catalogue;
    };
    TablesShot shot;
    ExpectSameForEveryPool(writeCatalogue, {0, 4}, &shot);
    EXPECT_EQ(shot.numbers[0],
              (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(shot.skipped, 1u);
    EXPECT_EQ(shot.downloaded, 2u);
    EXPECT_EQ(ReadFile(Cache("twice.morvik")), served);
    EXPECT_EQ(shot.views[static_cast<size_t>(ItemView::HF)].at(4)->width, 120);
}

TEST_F(DecodeAheadTest, AHandlerDestroyedMidLoadStopsItsWorkersAndLeavesTheCacheAlone) {
    const std::string good = AsText(Sheet(ItemSheetKind::Skin, 400, 200).Png());
    nlohmann::json catalogue = nlohmann::json::array();
    for (int i = 0; i < 200; ++i)
        catalogue.push_back(Cached("S" + std::to_string(i), i, "skin", good));
    for (int frames : {0, 1, 5, 40}) {
        SCOPED_TRACE("destroyed after " + std::to_string(frames) + " frames");
        Replace(8);
        (void)assets->StartRoutine(assets->Check(catalogue.dump()));
        harness->Step(frames);
        engine::GameObject::Destroy(&std::exchange(assets, nullptr)->gameObject());
        harness->Step(3);
        EXPECT_EQ(CAssetsHandler::Assets, nullptr);
        EXPECT_EQ(CacheFolder().size(), 200u);
        // The next handler loads the same folder in full.
        Replace(8);
        ASSERT_TRUE(RunCatalogue(catalogue));
        EXPECT_EQ(assets->lastCounts()->fromCache, 200u);
    }
}

} // namespace
