#pragma once
// BuiltInEventArt: the event assets shipped in resources/Events/ and the built-in event catalogue, made in
// code so that they are ours and can be made again: a day menu mask (a garland of pennants and falling
// snow) and a short two-note chime for the menu music of event 1.
//
// To make the files again, run the test BuiltInEventResources.* with MORVIK_WRITE_RESOURCES=1 in the
// environment: it writes them and "DefaultEventsJson.json" into the source tree's resources/.

#include "platform/PcmAudio.h"
#include "tests/support/PixelArt.h"

#include <cstddef>
#include <string>

namespace morvik::test {

class BuiltInEventArt {
public:
    // The event the built-in catalogue describes.
    static constexpr int kEventId = 1;

    static PixelArt MenuMaskDay();
    // Mono, 44,100 Hz, a little under half a second.
    static platform::PcmAudio Chime();
    // The built-in catalogue, given the two files' sizes in bytes.
    static std::string CatalogueJson(size_t maskBytes, size_t musicBytes);
};

} // namespace morvik::test
