#pragma once
// A picture set at run time (an avatar, an item's view, a role's image) shows in its own colours: the
// layout's style colours the placeholder drawn while there is none, and would tint the picture dark.

#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace morvik::ui {

// Sets the sprite; with one, the tint becomes white at the image's current alpha (fades keep going).
void ShowPicture(engine::ui::Image& image, const engine::Sprite* picture);

} // namespace morvik::ui
