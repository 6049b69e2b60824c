#pragma once
// TeamArt: the generic role pictures of Art/Roles/, one per team.

#include "tests/support/ArtPicture.h"

#include <vector>

namespace morvik::test {

class TeamArt {
public:
    static std::vector<ArtPicture> Pictures();
};

} // namespace morvik::test
