// Loading an item catalogue of 1,000 entries whose files are all in the cache already: target under
// 50 ms for the walk (catalogue text, names, cache files, frames) without image decoding, and under
// 0.5 s for the whole Check with decoding and cutting on 8 cores (decoded ahead by 8 workers), shown
// beside one worker and as a multiple of the walk alone. Decoding is also measured per sheet, by libpng
// alone and by the codec's choice.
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

#include <algorithm>
#include <chrono>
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

// The cache walk alone: every file read and handed over, nothing decoded. Returns the frames it took.
int RunWalk(Setup& setup, startup::ContentCache& cache) {
    return setup.Run(cache.Load(setup.json));
}

startup::CatalogueFormat WalkFormat(size_t& bytes) {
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
    return kind;
}

void BM_CatalogueFromCacheWithoutDecoding(benchmark::State& state) {
    Setup setup(state.range(0) != 0);
    size_t bytes = 0;
    startup::ContentCache cache(WalkFormat(bytes));
    int frames = 0;
    for (auto _ : state)
        frames = RunWalk(setup, cache);
    if (cache.counts().fromCache != kEntries)
        state.SkipWithError("not every file came from the cache");
    state.counters["frames"] = frames;
    state.counters["file_bytes"] = static_cast<double>(setup.sheet.size());
    state.SetLabel("1,000 entries, the cache walk alone");
}

// Args: noisy sheets, decoding workers.
void BM_CatalogueFromCacheWithDecoding(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Setup setup(state.range(0) != 0);
    const auto threads = static_cast<size_t>(state.range(1));
    // The walk alone over the same folder, its best of three, for the ratio.
    size_t bytes = 0;
    startup::ContentCache walk(WalkFormat(bytes));
    double walkSeconds = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        RunWalk(setup, walk);
        walkSeconds = std::min(walkSeconds, std::chrono::duration<double>(Clock::now() - start).count());
    }

    GameObject* object = nullptr;
    size_t loaded = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (object)
            GameObject::Destroy(object);
        setup.engine.Frame();
        startup::CAssetsHandler::Assets = nullptr;
        object = &setup.engine.activeScene().CreateObject("assets");
        auto& assets = object->AddComponent<startup::CAssetsHandler>();
        assets.decodeThreads = threads;
        state.ResumeTiming();
        const auto start = Clock::now();
        setup.Run(assets.Check(setup.json));
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        loaded = assets.lastCounts()->fromCache;
    }
    if (loaded != kEntries)
        state.SkipWithError("not every file came from the cache");
    state.counters["walk_ms"] = walkSeconds * 1000;
    state.counters["x_walk"] = seconds / static_cast<double>(state.iterations()) / walkSeconds;
    state.SetLabel("1,000 entries, CAssetsHandler::Check with decoding and cutting, " +
                   std::to_string(threads) + (threads == 1 ? " worker" : " workers"));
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

// Args: noisy, decoder (0 libpng alone, 1 the codec's choice).
void BM_DecodeOneSheet(benchmark::State& state) {
    const std::vector<uint8_t> sheet = HouseSheet(state.range(0) != 0);
    const bool libpng = state.range(1) == 0;
    for (auto _ : state) {
        auto image = libpng ? platform::DecodePngWithLibpng(sheet) : platform::DecodeImage(sheet);
        benchmark::DoNotOptimize(image);
    }
    state.SetLabel(libpng ? "libpng" : "DecodeImage");
}

} // namespace

// The single-sheet figures first: after the catalogue runs have held and freed a gigabyte of pixels, every
// fresh allocation pays for page faults again and the per-sheet numbers mostly show that.
BENCHMARK(BM_DecodeAndCutOneSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeOneSheet)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatalogueFromCacheWithoutDecoding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueFromCacheWithDecoding)
    ->ArgsProduct({{0, 1}, {1, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
