#include "engine/Texture.h"

#include <atomic>

namespace morvik::engine {

namespace {

uint64_t NextTextureId() {
    // Atomic because images may be decoded and wrapped on a worker before being posted to the main thread.
    static std::atomic<uint64_t> lastId{0};
    return ++lastId;
}

} // namespace

Texture::Texture(platform::DecodedImage image, std::string name)
    : m_id(NextTextureId()), m_name(std::move(name)), m_image(std::move(image)) {}

Result<std::unique_ptr<Texture>> Texture::LoadImage(std::span<const uint8_t> bytes, std::string name) {
    auto decoded = platform::DecodeImage(bytes);
    if (!decoded)
        return Error{decoded.error()};
    return FromImage(std::move(decoded).value(), std::move(name));
}

std::unique_ptr<Texture> Texture::FromImage(platform::DecodedImage image, std::string name) {
    return std::unique_ptr<Texture>(new Texture(std::move(image), std::move(name)));
}

} // namespace morvik::engine
