#pragma once
// CatalogueFile: one file a catalogue entry names, as the content cache needs it, with the step that
// turns the file's bytes into the catalogue's assets. Made by a catalogue's entry reader.

#include "platform/ImageCodec.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace morvik::startup {

struct CatalogueFile {
    // The name as the catalogue gives it, extension included; the part before its first "." is the stem.
    std::string fileName;
    // The size the cached file must have, in bytes.
    int64_t fileSize = 0;
    std::string url;
    // Bytes of the built-in resource, the cache file or the fresh download, to assets. An error means the
    // bytes are not such an asset (an image that does not decode, a sheet too small to cut).
    std::function<Result<void>(std::span<const uint8_t> bytes)> load;
    // For a file that is one image: set in place of `load`, it is given the decoded pixels, so that the
    // cache can decode cache files ahead on workers. An error means the image is no such asset.
    std::function<Result<void>(platform::DecodedImage image)> loadImage;
};

} // namespace morvik::startup
