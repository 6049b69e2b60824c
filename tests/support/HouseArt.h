#pragma once
// HouseArt: the sixteen houses of Art/Village/, each front and back, by day and night, their looks in a
// table.

#include "tests/support/ArtPicture.h"

#include <vector>

namespace morvik::test {

class HouseArt {
public:
    static std::vector<ArtPicture> Pictures();
};

} // namespace morvik::test
