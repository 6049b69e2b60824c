#pragma once
// CaptchaDigits: the four images of a form that show a captcha's code, one digit sprite each
// (Art/Captcha/digit0 to digit9, loaded through the layout tree that holds the images).

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTree.h"

#include <array>
#include <string>
#include <string_view>

namespace morvik::menu {

struct CaptchaDigits {
    static constexpr size_t kCount = 4;

    engine::Handle<engine::ui::LayoutTree> tree;
    std::array<engine::Handle<engine::ui::Image>, kCount> images;

    // The sprite name of a digit ('0'..'9').
    static std::string SpriteName(char digit);
    // Each image shows its character of `shown`; a missing image or character is skipped.
    void Show(std::string_view shown) const;
};

} // namespace morvik::menu
