/*
 * Puts a captcha's characters on the form's digit images.
 */
#include "menu/CaptchaDigits.h"

namespace morvik::menu {

std::string CaptchaDigits::SpriteName(char digit) {
    return std::string("Art/Captcha/digit") + digit;
}

void CaptchaDigits::Show(std::string_view shown) const {
    auto* layout = tree.Get();
    // Stops at the shorter of the two; images beyond the text keep their earlier sprite.
    for (size_t i = 0; i < images.size() && i < shown.size(); ++i) {
        auto* image = images[i].Get();
        if (!image)
            continue;
        image->spriteName = SpriteName(shown[i]);
        // Without a layout tree the name is still set, but the sprite is cleared.
        image->sprite = layout ? layout->SpriteNamed(image->spriteName) : nullptr;
    }
}

} // namespace morvik::menu
