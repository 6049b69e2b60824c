#pragma once
// DecodeAhead: reads cache files and decodes their images on a small worker pool while the main thread
// applies the files before them, so that only cutting and storing is left for it. A worker touches
// nothing but its own slot: a path and a size in, the file's pixels or why there are none out. The
// destructor drops the reads not yet begun and joins the workers, so a loader that is destroyed mid-load
// is never called back.
//
// Start and Take on one thread (the main thread); the workers only fill slots.

#include "platform/ImageCodec.h"
#include "platform/Result.h"
#include "startup/WorkerPool.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvik::startup {

class DecodeAhead {
public:
    // More workers than this only add memory held in decoded images.
    static constexpr size_t kMaxThreads = 8;
    // Files read and decoded ahead of the one being applied, per worker.
    static constexpr size_t kFilesPerThread = 2;

    struct Outcome {
        bool present = false; // a regular file of the wanted size was read
        Result<platform::DecodedImage> image = MakeError("not read");
    };

    // Workers for this machine: one a core, at least one, at most kMaxThreads.
    static size_t DefaultThreads();
    // The cache file's bytes when it is a regular file of exactly `size` bytes.
    static std::optional<std::vector<uint8_t>> ReadSized(const std::filesystem::path& path, int64_t size);
    // The image in bytes; what cannot be decoded, memory for the pixels included, is an error.
    static Result<platform::DecodedImage> Decode(std::span<const uint8_t> bytes);
    // ReadSized, then Decode when the file is there: what a worker does for one slot.
    static Outcome ReadAndDecode(const std::filesystem::path& path, int64_t size);

    explicit DecodeAhead(size_t threads);
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    class Slot;
    // Queues the read and decoding of one file.
    std::shared_ptr<Slot> Start(std::filesystem::path path, int64_t size);

    size_t threads() const { return m_pool.threads(); }
    size_t lookAhead() const { return threads() * kFilesPerThread; }

private:
    WorkerPool m_pool;
};

// One file's outcome, filled by a worker once, taken by the main thread once.
class DecodeAhead::Slot {
public:
    void Fill(Outcome outcome);
    // Waits for the worker, if it is still busy, and hands its outcome over.
    Outcome Take();

private:
    std::mutex m_mutex; // guards the two below
    std::optional<Outcome> m_outcome;
    std::condition_variable m_filled;
};

} // namespace morvik::startup
