/*
 * Calls each group function in a fixed order and joins the results into one list.
 */
#include "tests/support/ArtCatalogue.h"

#include "tests/support/ArtGroups.h"

namespace morvik::test {

std::vector<ArtPicture> ArtCatalogue::Pictures() {
    std::vector<ArtPicture> pictures;
    for (auto group : {UiArt, IconArt, AvatarArt, CharacterArt, HouseArt, VillageArt, TeamArt, WorldArt,
                       CaptchaArt, ModeArt, ItemSheetArt}) {
        auto more = group();
        // Moved, not copied, since each picture carries a path string and a drawing function.
        pictures.insert(pictures.end(), std::make_move_iterator(more.begin()),
                        std::make_move_iterator(more.end()));
    }
    return pictures;
}

} // namespace morvik::test
