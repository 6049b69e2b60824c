#pragma once
// ImageUtils: the image cache for images that server JSON names by an ImageFile. Each image is kept in its
// folder of the data folder as "<stem>.morvik", holding the image's bytes unchanged, and made into a
// sprite on demand:
//   - a sprite already made for that file (of an acceptable size) is given again;
//   - else the cache file is read when present and of the right size (any size when fileSize is 0 or
//     less), and decoded;
//   - else, or when the file does not decode, the image is downloaded once (the body capped at fileSize),
//     written under a temporary name and renamed into place, and decoded. A download of the wrong size
//     gives no sprite and writes nothing, so the next call downloads again.
// Requests for the same file while one is under way share its read, download and write. File reads,
// writes and decoding run on a small worker pool; everything else, and every completion, on the main
// thread. Server-named files must be plain file names. Main thread only.

#include "startup/ImageFile.h"
#include "startup/ImageFolder.h"
#include "startup/SpriteRequest.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace morvik::startup {

class ImageUtils {
public:
    // Files larger than this are refused: nothing the servers name comes near it.
    static constexpr int64_t kMaxImageBytes = int64_t{16} * 1024 * 1024;
    // Sprites kept for reuse; the least recently asked for goes first.
    static constexpr size_t kMaxCachedSprites = 256;

    // Awaited by a routine: `SharedSprite sprite = co_await ImageUtils::GetSprite(file, folder);`
    // nullptr when the image cannot be had.
    static SpriteRequest GetSprite(const ImageFile& file, ImageFolder folder);
    // The callback runs on the main thread, never inside this call, and not once the returned request is
    // destroyed or cancelled.
    static SpriteRequest GetSprite(const ImageFile& file, ImageFolder folder,
                                   std::function<void(SharedSprite)> onDone);

    // Forgets the sprites kept for reuse (the files stay); sprites handed out stay valid.
    static void ClearSprites();
    static size_t CachedSprites();
    // Loads under way (each shares one read, download and write among its requests).
    static size_t PendingLoads();
};

} // namespace morvik::startup
