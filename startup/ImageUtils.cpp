#include "startup/ImageUtils.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "startup/ImageJob.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

namespace morvik::startup {

namespace fs = std::filesystem;

namespace {

using StatePtr = std::shared_ptr<SpriteRequest::State>;

constexpr std::string_view kCacheExtension = ".morvik";

struct CachedSprite {
    SharedSprite sprite;
    int64_t bytes = 0;
};

// Everything the image cache keeps between calls. Main thread only, apart from the pool's own threads.
struct Registry {
    Registry() {
        // The pool's last continuations are posted while it shuts down at exit: the queue must outlive it.
        (void)engine::MainThread::Pending();
    }

    WorkerPool& Pool() {
        if (!pool) {
            const size_t cores = std::thread::hardware_concurrency();
            pool = std::make_unique<WorkerPool>(std::clamp<size_t>(cores / 2, 2, 4));
        }
        return *pool;
    }

    // By cache file path, so that another data folder never sees these.
    std::unordered_map<std::string, std::shared_ptr<ImageJob>> loads;
    std::list<std::pair<std::string, CachedSprite>> sprites; // most recently asked for first
    std::unordered_map<std::string, std::list<std::pair<std::string, CachedSprite>>::iterator> spriteIndex;
    // The folders, checked once per data folder; kept as text, since path arithmetic is what a call
    // for a sprite already made would otherwise spend its time on.
    std::string root;
    std::array<std::optional<std::string>, static_cast<size_t>(ImageFolder::Count)> folders;

    std::unique_ptr<WorkerPool> pool; // last: its threads stop first
};

Registry& State() {
    static Registry registry;
    return registry;
}

Result<std::string> FolderPath(ImageFolder folder) {
    Registry& r = State();
    if (const std::string& root = engine::DataFolder::Root().native(); r.root != root) {
        r.root = root;
        r.folders = {};
    }
    auto& slot = r.folders[static_cast<size_t>(folder)];
    if (!slot) {
        auto resolved = engine::DataFolder::Resolve(FolderName(folder));
        if (!resolved)
            return MakeError(resolved.error());
        slot = resolved->native();
    }
    return *slot;
}

bool SizeFits(int64_t wanted, int64_t bytes) {
    return wanted <= 0 || wanted == bytes;
}

bool SameSizeTest(int64_t a, int64_t b) {
    return (a <= 0 && b <= 0) || a == b;
}

void Remember(const std::string& key, SharedSprite sprite, int64_t bytes) {
    Registry& r = State();
    if (auto found = r.spriteIndex.find(key); found != r.spriteIndex.end()) {
        r.sprites.erase(found->second);
        r.spriteIndex.erase(found);
    }
    r.sprites.emplace_front(key, CachedSprite{std::move(sprite), bytes});
    r.spriteIndex[key] = r.sprites.begin();
    while (r.sprites.size() > ImageUtils::kMaxCachedSprites) {
        r.spriteIndex.erase(r.sprites.back().first);
        r.sprites.pop_back();
    }
}

const CachedSprite* Recall(const std::string& key) {
    Registry& r = State();
    auto found = r.spriteIndex.find(key);
    if (found == r.spriteIndex.end())
        return nullptr;
    r.sprites.splice(r.sprites.begin(), r.sprites, found->second);
    return &found->second->second;
}

void Dispatch(const ImageFile& file, ImageFolder folder, const StatePtr& state);

void OnJobFinished(ImageJob& job, const SharedSprite& sprite, int64_t bytes) {
    Registry& r = State();
    const std::string key = job.target().file.native();
    if (sprite)
        Remember(key, sprite, bytes);
    auto followUps = std::move(job.followUps);
    const ImageFolder folder = job.target().use;
    r.loads.erase(key);
    for (auto& [file, waiter] : followUps)
        if (auto state = waiter.lock())
            Dispatch(file, folder, state);
}

void Dispatch(const ImageFile& file, ImageFolder folder, const StatePtr& state) {
    const std::string stem = file.Stem();
    // The name becomes a path: only a plain file name may, before anything is tested, read or written.
    if (!engine::DataFolder::IsPlainFileName(file.fileName) || !engine::DataFolder::IsPlainFileName(stem)) {
        engine::Log::Error("Error downloading image: \"" + engine::Log::Printable(file.fileName) +
                           "\" is not a plain file name");
        return state->Complete(nullptr);
    }
    if (file.fileSize > ImageUtils::kMaxImageBytes) {
        engine::Log::Error("Error downloading image: " + engine::Log::Printable(file.fileName) +
                           " is too large");
        return state->Complete(nullptr);
    }
    auto folderPath = FolderPath(folder);
    if (!folderPath) {
        engine::Log::Error("Error downloading image: " + folderPath.error());
        return state->Complete(nullptr);
    }
    std::string key = *folderPath;
    key += fs::path::preferred_separator;
    key += stem;
    key += kCacheExtension;

    if (const CachedSprite* cached = Recall(key); cached && SizeFits(file.fileSize, cached->bytes))
        return state->Complete(cached->sprite);

    Registry& r = State();
    if (auto found = r.loads.find(key); found != r.loads.end()) {
        ImageJob& job = *found->second;
        if (SameSizeTest(job.target().image.fileSize, file.fileSize))
            job.AddWaiter(state);
        else
            job.followUps.emplace_back(file, state);
        return;
    }
    auto job = std::make_shared<ImageJob>(
        ImageJob::Target{folder, fs::path(*folderPath), fs::path(key), file}, r.Pool(), &OnJobFinished);
    job->AddWaiter(state);
    r.loads.emplace(key, job);
    job->Start();
}

} // namespace

SpriteRequest ImageUtils::GetSprite(const ImageFile& file, ImageFolder folder) {
    auto state = std::make_shared<SpriteRequest::State>();
    Dispatch(file, folder, state);
    return SpriteRequest(std::move(state));
}

SpriteRequest ImageUtils::GetSprite(const ImageFile& file, ImageFolder folder,
                                    std::function<void(SharedSprite)> onDone) {
    auto state = std::make_shared<SpriteRequest::State>();
    Dispatch(file, folder, state);
    if (!state->done) {
        state->onDone = std::move(onDone);
    } else if (onDone) {
        // Known at once (a sprite made before, a refused name): still delivered from the queue, so the
        // caller has its request in hand first, and not at all once it has dropped it.
        engine::MainThread::Post([weak = std::weak_ptr(state), onDone = std::move(onDone)] {
            if (auto s = weak.lock())
                onDone(s->sprite);
        });
    }
    return SpriteRequest(std::move(state));
}

void ImageUtils::ClearSprites() {
    Registry& r = State();
    r.sprites.clear();
    r.spriteIndex.clear();
}

size_t ImageUtils::CachedSprites() {
    return State().sprites.size();
}

size_t ImageUtils::PendingLoads() {
    return State().loads.size();
}

} // namespace morvik::startup
