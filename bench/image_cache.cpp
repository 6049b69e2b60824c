// The image cache: ImageUtils::GetSprite of 200 cached 256x256 PNGs, awaited by one routine. Reported:
// the time for all of them, and the main thread's share: the calls themselves plus every frame that
// takes up their completions. Target: the reading and decoding happen on the worker pool, and no frame
// spends more than 1 ms of main-thread time on the cache.
#include "engine/Component.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "startup/ImageUtils.h"
#include "tests/support/PixelArt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace morvik;
using namespace morvik::engine;
using startup::ImageFile;
using startup::ImageFolder;
using startup::ImageUtils;
using startup::SharedSprite;
using startup::SpriteRequest;
namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

namespace {

constexpr int kImages = 200;
constexpr int kSide = 256;

struct Owner : Component {};

// A map mask of the usual kind: flat shapes, with a band of noise so the file is not trivially small.
std::vector<uint8_t> MaskPng(int index) {
    test::PixelArt art(kSide, kSide);
    art.FillRect(0, 0, kSide, kSide, test::Rgba{20, 30, 60, 160});
    art.FillEllipse(128, 128, 90, 60, test::Rgba{static_cast<uint8_t>(index), 180, 90, 255});
    test::PixelArt band(kSide, 24);
    band.FillNoise(static_cast<uint32_t>(index) + 1);
    auto image = art.image();
    std::copy(band.image().rgba.begin(), band.image().rgba.end(), image.rgba.begin());
    return platform::EncodePng(image).value();
}

class Setup {
public:
    Setup() {
        std::string pattern = (fs::temp_directory_path() / "morvik-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_folder = pattern;
        DataFolder::SetRoot(m_folder);
        fs::create_directories(m_folder / "MM");
        for (int i = 0; i < kImages; ++i) {
            const std::vector<uint8_t> png = MaskPng(i);
            const std::string stem = "mask" + std::to_string(i);
            std::ofstream(m_folder / "MM" / (stem + ".morvik"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            fileBytes += png.size();
            // Never requested: every file is cached with its size.
            files.push_back(ImageFile{"http://127.0.0.1:9/" + stem + ".png", static_cast<int64_t>(png.size()),
                                      stem + ".png"});
        }
        SceneManager::Register(
            0, "bench", [this](Scene& scene) { owner = &scene.CreateObject("owner").AddComponent<Owner>(); });
        SceneManager::LoadScene(0);
        engine.Frame();
    }
    ~Setup() {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    struct Times {
        double mainMs = 0;
        double callsMs = 0; // the 200 calls, made within one frame
        double worstFrameMs = 0;
        int frames = 0;
        int sprites = 0;
    };

    static Routine AwaitAll(const std::vector<ImageFile>* files, int* sprites, bool* done) {
        std::vector<SpriteRequest> requests;
        requests.reserve(files->size());
        for (const ImageFile& file : *files)
            requests.push_back(ImageUtils::GetSprite(file, ImageFolder::MM));
        for (SpriteRequest& request : requests) {
            SharedSprite sprite = co_await request;
            *sprites += sprite ? 1 : 0;
        }
        *done = true;
    }

    // One routine asks for every image; frames run (about a millisecond apart) until it has them all.
    Times Run() {
        Times times;
        bool done = false;
        const auto begin = WallClock::now();
        (void)owner->StartRoutine(AwaitAll(&files, &times.sprites, &done));
        times.mainMs = Ms(WallClock::now() - begin);
        times.callsMs = times.mainMs;
        while (!done) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            const auto start = WallClock::now();
            clock.Advance(1.0 / 60.0);
            engine.Frame();
            const double ms = Ms(WallClock::now() - start);
            times.mainMs += ms;
            times.worstFrameMs = std::max(times.worstFrameMs, ms);
            ++times.frames;
        }
        return times;
    }

    static double Ms(WallClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

    ManualClock clock;
    Engine engine{&clock};
    Owner* owner = nullptr;
    std::vector<ImageFile> files;
    size_t fileBytes = 0;

private:
    fs::path m_folder;
};

// Every file read and decoded: the sprites kept for reuse are forgotten before each round.
void BM_GetSpriteOfCachedFiles(benchmark::State& state) {
    Setup setup;
    Setup::Times sum;
    double worst = 0;
    int rounds = 0;
    for (auto _ : state) {
        ImageUtils::ClearSprites();
        const Setup::Times t = setup.Run();
        if (t.sprites != kImages)
            state.SkipWithError("not every image became a sprite");
        sum.mainMs += t.mainMs;
        sum.callsMs += t.callsMs;
        sum.frames += t.frames;
        worst = std::max(worst, t.worstFrameMs);
        ++rounds;
    }
    state.counters["main_ms"] = sum.mainMs / rounds;
    state.counters["calls_ms"] = sum.callsMs / rounds;
    state.counters["worst_frame_ms"] = worst;
    state.counters["frames"] = static_cast<double>(sum.frames) / rounds;
    state.counters["file_kb"] = static_cast<double>(setup.fileBytes) / kImages / 1024;
    state.SetLabel("200 cached 256x256 PNGs, read and decoded");
}

// The same 200 images asked for again: the sprites kept for reuse.
void BM_GetSpriteOfKeptSprites(benchmark::State& state) {
    Setup setup;
    ImageUtils::ClearSprites();
    (void)setup.Run();
    Setup::Times t;
    for (auto _ : state)
        t = setup.Run();
    if (t.sprites != kImages)
        state.SkipWithError("not every image became a sprite");
    state.counters["main_ms"] = t.mainMs;
    state.counters["frames"] = t.frames;
    state.SetLabel("200 sprites kept for reuse");
}

} // namespace

BENCHMARK(BM_GetSpriteOfCachedFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GetSpriteOfKeptSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
