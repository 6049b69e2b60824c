#pragma once
// UiArt: the interface pieces of Art/UI/: spinner, buttons, panel, card, badge, back and close, currency and
// medals.

#include "tests/support/ArtPicture.h"

#include <vector>

namespace morvik::test {

class UiArt {
public:
    static std::vector<ArtPicture> Pictures();
};

} // namespace morvik::test
