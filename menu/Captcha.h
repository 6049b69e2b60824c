#pragma once
// Captcha: the start screen's and the phone forms' captcha, one per form. Its code is a random
// seven-digit number; the form shows the digits at positions 0, 2, 4 and 6, and an answer is accepted
// when it has at least four characters and begins with those four digits.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/InputField.h"
#include "menu/CaptchaDigits.h"

#include <string>
#include <string_view>

namespace morvik::menu {

class Captcha final : public engine::Component {
public:
    static constexpr int kFirst = 1000000;
    static constexpr int kEnd = 10000000;

    // Set by the scene.
    CaptchaDigits digits;
    engine::Handle<engine::ui::InputField> input;

    std::string code;

    // Draws a new code, shows it and clears the answer typed so far.
    void NewCaptcha();
    // The four digits shown.
    std::string Shown() const;
    bool IsRight(std::string_view answer) const;
    // The answer typed into the form's field.
    bool IsRight() const;

protected:
    void Start() override;
};

} // namespace morvik::menu
