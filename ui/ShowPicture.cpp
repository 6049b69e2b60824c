/*
 * Assigns a sprite and resets its tint; a null picture keeps the colour.
 */
#include "ui/ShowPicture.h"

namespace morvik::ui {

void ShowPicture(engine::ui::Image& image, const engine::Sprite* picture) {
    image.sprite = picture;
    if (picture)
        image.SetColor({1, 1, 1, image.color().a});
}

} // namespace morvik::ui
