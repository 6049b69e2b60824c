#pragma once
// The groups of pictures that ArtCatalogue puts together, each drawn in the file of its name.

#include "tests/support/ArtPicture.h"

#include <vector>

namespace morvik::test {

// Art/UI/: spinner, buttons, panel, card, badge, back and close, currency and medals.
std::vector<ArtPicture> UiArt();
// Art/UI/: the icons, white on transparent so that a theme can tint them.
std::vector<ArtPicture> IconArt();
// Art/UI/: the round portraits.
std::vector<ArtPicture> AvatarArt();
// Art/Characters/: the walking figure in every skin, front and back, in three frames.
std::vector<ArtPicture> CharacterArt();
// Art/Village/: the sixteen houses, each front and back, by day and night.
std::vector<ArtPicture> HouseArt();
// Art/Village/: tombs, the maps by day and night, the stand and the gallows.
std::vector<ArtPicture> VillageArt();
// Art/Roles/: the generic role picture of each team.
std::vector<ArtPicture> TeamArt();
// Art/Village/: what flies, swims and floats over the maps: birds, crows, fish and balloons.
std::vector<ArtPicture> WorldArt();
// Art/Captcha/: the captcha's digits 0 to 9.
std::vector<ArtPicture> CaptchaArt();
// Art/Modes/: each of the local server's game modes, a banner and a logo.
std::vector<ArtPicture> ModeArt();
// Art/Items/: each skin, house and tomb the local catalogues sell as one sheet, the way the client cuts it.
std::vector<ArtPicture> ItemSheetArt();

} // namespace morvik::test
