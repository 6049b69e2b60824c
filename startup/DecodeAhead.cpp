#include "startup/DecodeAhead.h"

#include <algorithm>
#include <fstream>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace morvik::startup {

namespace fs = std::filesystem;

size_t DecodeAhead::DefaultThreads() {
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxThreads);
}

// A symbolic link is not taken for a cache file, wherever it leads: the download that follows replaces
// the link itself.
std::optional<std::vector<uint8_t>> DecodeAhead::ReadSized(const fs::path& path, int64_t size) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec)))
        return std::nullopt;
    const auto onDisk = fs::file_size(path, ec);
    if (ec || onDisk != static_cast<uintmax_t>(size))
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Shorter than it was a moment ago, or longer: another writer; the file is not to be trusted.
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size()) ||
        in.peek() != std::ifstream::traits_type::eof())
        return std::nullopt;
    return bytes;
}

Result<platform::DecodedImage> DecodeAhead::Decode(std::span<const uint8_t> bytes) {
    // Decoding allocates what the image's header asks for; a failure there is bad input, not a crash.
    try {
        return platform::DecodeImage(bytes);
    } catch (const std::bad_alloc&) {
        return MakeError("ImageCodec: out of memory while decoding");
    }
}

DecodeAhead::Outcome DecodeAhead::ReadAndDecode(const fs::path& path, int64_t size) {
    Outcome outcome;
    auto bytes = ReadSized(path, size);
    if (!bytes)
        return outcome;
    outcome.present = true;
    outcome.image = Decode(*bytes);
    return outcome;
}

DecodeAhead::DecodeAhead(size_t threads) : m_pool(std::max<size_t>(threads, 1)) {}

std::shared_ptr<DecodeAhead::Slot> DecodeAhead::Start(fs::path path, int64_t size) {
    auto slot = std::make_shared<Slot>();
    m_pool.Submit([slot, path = std::move(path), size] { slot->Fill(ReadAndDecode(path, size)); });
    return slot;
}

void DecodeAhead::Slot::Fill(Outcome outcome) {
    {
        std::lock_guard lock(m_mutex);
        m_outcome = std::move(outcome);
    }
    m_filled.notify_one();
}

DecodeAhead::Outcome DecodeAhead::Slot::Take() {
    std::unique_lock lock(m_mutex);
    m_filled.wait(lock, [this] { return m_outcome.has_value(); });
    Outcome outcome = std::move(*m_outcome);
    m_outcome.reset();
    return outcome;
}

} // namespace morvik::startup
