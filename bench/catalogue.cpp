// Loading an item catalogue of 1,000 entries whose files are all in the cache already: target under
// 50 ms for the walk (catalogue text, names, cache files, frames) without image decoding. Decoding and
// cutting are measured on their own, per sheet and as part of the whole Check.
#include "engine/Component.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"
#include "startup/CAssetsHandler.h"
#include "startup/ContentCache.h"
#include "startup/ItemSheet.h"
#include "tests/support/PixelArt.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace morvik;
using namespace morvik::engine;
namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 1000;

struct Owner : Component {};

// A house sheet as wide as the ones the content server sends; `noisy` adds a band that does not
// compress, for files nearer the size of real artwork.
std::vector<uint8_t> HouseSheet(bool noisy) {
    test::PixelArt art(1200, 200);
    for (int view = 0; view < 4; ++view)
        art.FillRect(view * 200 + 30, 60, 140, 110, test::Rgba{static_cast<uint8_t>(60 * view), 120, 90});
    art.FillRect(800, 0, 400, 200, test::Rgba{40, 40, 90});
    if (noisy) {
        test::PixelArt band(1200, 16);
        band.FillNoise(3);
        auto rgba = art.image();
        std::copy(band.image().rgba.begin(), band.image().rgba.end(), rgba.rgba.begin());
        return platform::EncodePng(rgba).value();
    }
    return art.Png();
}

// A data folder with every entry's cache file in place, an engine, and the catalogue text.
class Setup {
public:
    explicit Setup(bool noisy) {
        std::string pattern = (fs::temp_directory_path() / "morvik-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_folder = pattern;
        DataFolder::SetRoot(m_folder);
        fs::create_directories(m_folder / "Items");
        sheet = HouseSheet(noisy);
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < kEntries; ++i) {
            const std::string stem = "Sheet" + std::to_string(i);
            std::ofstream(m_folder / "Items" / (stem + ".morvik"), std::ios::binary)
                .write(reinterpret_cast<const char*>(sheet.data()),
                       static_cast<std::streamsize>(sheet.size()));
            // No request is ever made: every file is in the cache with the right size.
            list.push_back({{"FileName", stem + ".png"},
                            {"ItemID", "H" + std::to_string(i)},
                            {"Type", "house"},
                            {"FileSize", std::to_string(sheet.size())},
                            {"URL", "http://127.0.0.1:9/" + stem + ".png"}});
        }
        json = list.dump();
        SceneManager::Register(
            0, "bench", [this](Scene& scene) { owner = &scene.CreateObject("owner").AddComponent<Owner>(); });
        SceneManager::LoadScene(0);
        engine.Frame();
    }
    ~Setup() {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    // Steps frames until the routine ends; returns the number of frames.
    int Run(Routine routine) {
        bool done = false;
        auto wrap = [](Routine inner, bool* flag) -> Routine {
            co_await std::move(inner);
            *flag = true;
        };
        (void)owner->StartRoutine(wrap(std::move(routine), &done));
        int frames = 0;
        while (!done) {
            clock.Advance(1.0 / 60.0);
            engine.Frame();
            ++frames;
        }
        return frames;
    }

    ManualClock clock;
    Engine engine{&clock};
    Owner* owner = nullptr;
    std::vector<uint8_t> sheet;
    std::string json;

private:
    fs::path m_folder;
};

void BM_CatalogueFromCacheWithoutDecoding(benchmark::State& state) {
    Setup setup(state.range(0) != 0);
    size_t bytes = 0;
    startup::CatalogueFormat kind;
    kind.folder = "Items";
    kind.wrapperKey = "items";
    kind.readEntry = [&bytes](const nlohmann::json& entry) -> Result<std::vector<startup::CatalogueFile>> {
        startup::CatalogueFile file;
        file.fileName = entry.at("FileName").get<std::string>();
        file.fileSize = std::stoll(entry.at("FileSize").get<std::string>());
        file.url = entry.at("URL").get<std::string>();
        file.load = [&bytes](std::span<const uint8_t> data) -> Result<void> {
            bytes += data.size();
            return {};
        };
        return std::vector<startup::CatalogueFile>{std::move(file)};
    };
    startup::ContentCache cache(std::move(kind));
    int frames = 0;
    for (auto _ : state)
        frames = setup.Run(cache.Load(setup.json));
    if (cache.counts().fromCache != kEntries)
        state.SkipWithError("not every file came from the cache");
    state.counters["frames"] = frames;
    state.counters["file_bytes"] = static_cast<double>(setup.sheet.size());
    state.SetLabel("1,000 entries, the cache walk alone");
}

void BM_CatalogueFromCacheWithDecoding(benchmark::State& state) {
    Setup setup(state.range(0) != 0);
    GameObject* object = nullptr;
    size_t loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (object)
            GameObject::Destroy(object);
        setup.engine.Frame();
        startup::CAssetsHandler::Assets = nullptr;
        object = &setup.engine.activeScene().CreateObject("assets");
        auto& assets = object->AddComponent<startup::CAssetsHandler>();
        state.ResumeTiming();
        setup.Run(assets.Check(setup.json));
        loaded = assets.lastCounts()->fromCache;
    }
    if (loaded != kEntries)
        state.SkipWithError("not every file came from the cache");
    state.SetLabel("1,000 entries, CAssetsHandler::Check with decoding and cutting");
}

void BM_DecodeAndCutOneSheet(benchmark::State& state) {
    const std::vector<uint8_t> sheet = HouseSheet(state.range(0) != 0);
    for (auto _ : state) {
        auto texture = Texture::LoadImage(sheet, "sheet");
        auto sprites = startup::ItemSheet::CutSheet(
            startup::ItemSheetKind::House, std::shared_ptr<const Texture>(std::move(texture).value()));
        benchmark::DoNotOptimize(sprites);
    }
    state.SetLabel("one 1200x200 house sheet");
}

} // namespace

BENCHMARK(BM_CatalogueFromCacheWithoutDecoding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueFromCacheWithDecoding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndCutOneSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
