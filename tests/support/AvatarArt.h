#pragma once
// AvatarArt: the round portraits of Art/UI/.

#include "tests/support/ArtPicture.h"

#include <vector>

namespace morvik::test {

class AvatarArt {
public:
    static std::vector<ArtPicture> Pictures();
};

} // namespace morvik::test
