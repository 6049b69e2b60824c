#pragma once
// Texture: a decoded RGBA image the host uploads and draws from, with an id the renderer can key its upload
// cache on. Pixels are kept top row first, as decoded. Immutable once made, which is what lets sprites cut
// from it share it. Main thread only (the decoding behind LoadImage may run anywhere).

#include "platform/ImageCodec.h"
#include "platform/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace morvik::engine {

class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // PNG or JPEG bytes; bad data is an "ImageCodec: ..." error.
    static Result<std::unique_ptr<Texture>> LoadImage(std::span<const uint8_t> bytes, std::string name = {});
    static std::unique_ptr<Texture> FromImage(platform::DecodedImage image, std::string name = {});

    uint64_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    int width() const { return m_image.width; }
    int height() const { return m_image.height; }
    // width * height * 4 bytes, R G B A, top row first.
    const std::vector<uint8_t>& rgba() const { return m_image.rgba; }

private:
    Texture(platform::DecodedImage image, std::string name);

    uint64_t m_id;
    std::string m_name;
    platform::DecodedImage m_image;
};

} // namespace morvik::engine
