#pragma once
// ImageJob: one load of one image cache file, shared by every request for that file while it runs: the
// read and decoding of the cache file on the worker pool, else one download and one write, then the
// sprite for every request still waiting. Made and finished by ImageUtils; main thread only, apart from
// the worker steps, which touch nothing but what they were handed.

#include "engine/Texture.h"
#include "platform/HttpTypes.h"
#include "startup/ImageFile.h"
#include "startup/ImageFolder.h"
#include "startup/SpriteRequest.h"
#include "startup/WorkerPool.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvik::startup {

class ImageJob : public std::enable_shared_from_this<ImageJob> {
public:
    struct Target {
        ImageFolder use;
        std::filesystem::path folder; // checked to lie inside the data folder
        std::filesystem::path file;   // folder / "<stem>.morvik"
        ImageFile image;
    };
    // Called once on the main thread before the waiters hear of it; `bytes` is the size of the file the
    // sprite came from.
    using Finished = std::function<void(ImageJob& job, const SharedSprite& sprite, int64_t bytes)>;

    ImageJob(Target target, WorkerPool& pool, Finished finished);
    ImageJob(const ImageJob&) = delete;
    ImageJob& operator=(const ImageJob&) = delete;

    void Start();
    void AddWaiter(std::weak_ptr<SpriteRequest::State> waiter) { m_waiters.push_back(std::move(waiter)); }

    const Target& target() const { return m_target; }
    // Requests for the same file with another size, to be taken up again once this job is done.
    std::vector<std::pair<ImageFile, std::weak_ptr<SpriteRequest::State>>> followUps;

private:
    struct Decoded {
        bool present = false; // a cache file of an acceptable size was there
        std::unique_ptr<engine::Texture> texture;
        int64_t bytes = 0;
        std::string error;      // why there is no texture
        std::string writeError; // the texture is good, but the cache could not keep it
    };

    // Worker steps.
    static Decoded ReadCacheFile(const Target& target);
    static Decoded WriteCacheFile(const Target& target, std::string bytes);

    void OnRead(Decoded read);
    void Download();
    void OnDownloaded(platform::HttpResponse response);
    void OnWritten(Decoded written);
    void Finish(std::unique_ptr<engine::Texture> texture, int64_t bytes);
    bool SizeFits(int64_t bytes) const;

    Target m_target;
    WorkerPool& m_pool;
    Finished m_finished;
    std::vector<std::weak_ptr<SpriteRequest::State>> m_waiters;
};

} // namespace morvik::startup
