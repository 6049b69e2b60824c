#pragma once
// IconArt: the icons of Art/UI/, white on transparent so that a theme can tint them.

#include "tests/support/ArtPicture.h"

#include <vector>

namespace morvik::test {

class IconArt {
public:
    static std::vector<ArtPicture> Pictures();
};

} // namespace morvik::test
