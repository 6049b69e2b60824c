#pragma once
// VillageArt: the rest of Art/Village/: tombs, the maps by day and night, the stand and the gallows.

#include "tests/support/ArtPicture.h"

#include <vector>

namespace morvik::test {

class VillageArt {
public:
    static std::vector<ArtPicture> Pictures();
};

} // namespace morvik::test
