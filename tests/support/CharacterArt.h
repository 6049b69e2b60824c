#pragma once
// CharacterArt: the walking figures of Art/Characters/, every skin front and back in three frames.

#include "tests/support/ArtPicture.h"

#include <vector>

namespace morvik::test {

class CharacterArt {
public:
    static std::vector<ArtPicture> Pictures();
};

} // namespace morvik::test
