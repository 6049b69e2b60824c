#pragma once
// ArtCatalogue: every picture of resources/Art/, drawn in code so that it is ours and can be made again.
// resources/Art/README.md lists them for the screens.
//
// To make the files again (after changing a drawing or a table), run the test ArtResources.* with
// MORVIK_WRITE_RESOURCES=1 in the environment: it writes the pictures instead of comparing them.

#include "tests/support/ArtPicture.h"

#include <vector>

namespace morvik::test {

class ArtCatalogue {
public:
    // Every picture, group by group.
    static std::vector<ArtPicture> Pictures();
};

} // namespace morvik::test
