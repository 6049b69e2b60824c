#include "tests/support/ArtCatalogue.h"

#include "tests/support/AvatarArt.h"
#include "tests/support/CharacterArt.h"
#include "tests/support/HouseArt.h"
#include "tests/support/IconArt.h"
#include "tests/support/TeamArt.h"
#include "tests/support/UiArt.h"
#include "tests/support/VillageArt.h"

namespace morvik::test {

std::vector<ArtPicture> ArtCatalogue::Pictures() {
    std::vector<ArtPicture> pictures;
    for (auto group : {UiArt::Pictures, IconArt::Pictures, AvatarArt::Pictures, CharacterArt::Pictures,
                       HouseArt::Pictures, VillageArt::Pictures, TeamArt::Pictures}) {
        auto more = group();
        pictures.insert(pictures.end(), std::make_move_iterator(more.begin()),
                        std::make_move_iterator(more.end()));
    }
    return pictures;
}

} // namespace morvik::test
