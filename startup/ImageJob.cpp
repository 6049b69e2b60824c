#include "startup/ImageJob.h"

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/WebRequest.h"
#include "platform/HttpClient.h"
#include "platform/ImageCodec.h"
#include "startup/ImageUtils.h"

#include <fstream>
#include <new>
#include <system_error>

namespace morvik::startup {

namespace fs = std::filesystem;

namespace {

Result<std::unique_ptr<engine::Texture>> Decode(std::span<const uint8_t> bytes, const std::string& name) {
    // Decoding allocates what the image's header asks for; a failure there is bad input, not a crash.
    try {
        return engine::Texture::LoadImage(bytes, name);
    } catch (const std::bad_alloc&) {
        return MakeError("ImageUtils: " + name + ": out of memory while decoding");
    }
}

} // namespace

ImageJob::ImageJob(Target target, WorkerPool& pool, Finished finished)
    : m_target(std::move(target)), m_pool(pool), m_finished(std::move(finished)) {}

bool ImageJob::SizeFits(int64_t bytes) const {
    return m_target.image.fileSize <= 0 || bytes == m_target.image.fileSize;
}

void ImageJob::Start() {
    m_pool.Submit([self = shared_from_this()]() mutable {
        Decoded read = ReadCacheFile(self->m_target);
        ImageJob* job = self.get();
        // The job travels with the continuation, so that the last reference is never dropped here.
        engine::MainThread::Post([self = std::move(self), read = std::make_shared<Decoded>(std::move(read)),
                                  job]() mutable { job->OnRead(std::move(*read)); });
    });
}

ImageJob::Decoded ImageJob::ReadCacheFile(const Target& target) {
    Decoded result;
    std::error_code ec;
    // A symbolic link is not taken for a cache file, wherever it leads.
    if (!fs::is_regular_file(fs::symlink_status(target.file, ec)))
        return result;
    const auto size = fs::file_size(target.file, ec);
    if (ec)
        return result;
    const auto bytes = static_cast<int64_t>(size);
    const int64_t wanted = target.image.fileSize;
    if ((wanted > 0 && bytes != wanted) || bytes > ImageUtils::kMaxImageBytes) {
        result.error = "the cache file holds " + std::to_string(bytes) + " bytes";
        return result;
    }
    std::string data(static_cast<size_t>(bytes), '\0');
    std::ifstream in(target.file, std::ios::binary);
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // Shorter than a moment ago, or longer: another writer; the file is not to be trusted.
    if (!in || in.gcount() != static_cast<std::streamsize>(data.size()) ||
        in.peek() != std::ifstream::traits_type::eof()) {
        result.error = "the cache file changed while it was read";
        return result;
    }
    result.present = true;
    result.bytes = bytes;
    auto texture =
        Decode({reinterpret_cast<const uint8_t*>(data.data()), data.size()}, target.image.fileName);
    if (texture)
        result.texture = std::move(texture).value();
    else
        result.error = texture.error();
    return result;
}

void ImageJob::OnRead(Decoded read) {
    if (read.texture)
        return Finish(std::move(read.texture), read.bytes);
    if (read.present)
        engine::Log::Warning("ImageUtils: " + m_target.file.string() + ": " + read.error +
                             "; downloading anew");
    Download();
}

void ImageJob::Download() {
    platform::HttpRequest request;
    request.url = m_target.image.url;
    request.kind = platform::HttpBodyKind::Bytes;
    // A longer body could never be used.
    request.maxBytes = static_cast<size_t>(m_target.image.fileSize > 0 ? m_target.image.fileSize
                                                                       : ImageUtils::kMaxImageBytes);
    // The process's client posts the answer to the main thread. ImageUtils keeps the job until it is
    // finished, so the callback holds it weakly: it may be destroyed on the client's thread.
    (void)engine::WebRequest::Client().Get(std::move(request), {},
                                           [weak = weak_from_this()](platform::HttpResponse response) {
                                               if (auto self = weak.lock())
                                                   self->OnDownloaded(std::move(response));
                                           });
}

void ImageJob::OnDownloaded(platform::HttpResponse response) {
    if (!response.ok()) {
        engine::Log::Error("Error downloading image: " + response.error);
        return Finish(nullptr, 0);
    }
    if (!SizeFits(static_cast<int64_t>(response.body.size()))) {
        // Nothing is written: a file of the wrong size would only be read and refused next time.
        engine::Log::Error("Downloaded file size does not match the expected size.");
        return Finish(nullptr, 0);
    }
    m_pool.Submit([self = shared_from_this(), body = std::move(response.body)]() mutable {
        Decoded written = WriteCacheFile(self->m_target, std::move(body));
        ImageJob* job = self.get();
        engine::MainThread::Post([self = std::move(self),
                                  written = std::make_shared<Decoded>(std::move(written)),
                                  job]() mutable { job->OnWritten(std::move(*written)); });
    });
}

ImageJob::Decoded ImageJob::WriteCacheFile(const Target& target, std::string bytes) {
    Decoded result;
    result.bytes = static_cast<int64_t>(bytes.size());
    // Bytes that are no image are not kept.
    auto texture =
        Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, target.image.fileName);
    if (!texture) {
        result.error = texture.error();
        return result;
    }
    result.texture = std::move(texture).value();

    std::error_code ec;
    fs::create_directories(target.folder, ec);
    // Written beside the cache file and renamed into place once whole, so that a cut write never leaves
    // a file that could pass for a complete one.
    fs::path part = target.file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            result.writeError = "cannot write " + part.string();
    }
    if (result.writeError.empty()) {
        fs::rename(part, target.file, ec);
        if (ec)
            result.writeError = "cannot move " + part.string() + " into place: " + ec.message();
    }
    if (!result.writeError.empty())
        fs::remove(part, ec);
    return result;
}

void ImageJob::OnWritten(Decoded written) {
    if (!written.texture) {
        engine::Log::Error("Error downloading image: " + written.error);
        return Finish(nullptr, 0);
    }
    if (!written.writeError.empty())
        engine::Log::Warning("ImageUtils: " + written.writeError + "; the image is shown but not kept");
    Finish(std::move(written.texture), written.bytes);
}

void ImageJob::Finish(std::unique_ptr<engine::Texture> texture, int64_t bytes) {
    SharedSprite sprite;
    if (texture) {
        auto made = engine::Sprite::Create(std::shared_ptr<const engine::Texture>(std::move(texture)),
                                           m_target.image.fileName);
        if (made)
            sprite = std::make_shared<const engine::Sprite>(std::move(made).value());
    }
    // Keep this job alive while its waiters run: one of them may start the next load of the same file.
    auto self = shared_from_this();
    if (m_finished)
        m_finished(*this, sprite, bytes);
    for (auto& waiter : std::exchange(m_waiters, {}))
        if (auto state = waiter.lock())
            state->Complete(sprite);
}

} // namespace morvik::startup
