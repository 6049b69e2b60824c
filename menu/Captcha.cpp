/*
 * Draws a number, shows every second digit of it and compares answers with those digits.
 */
#include "menu/Captcha.h"

#include "engine/Random.h"

namespace morvik::menu {

void Captcha::Start() {
    // Keeps a code that NewCaptcha drew before Start ran.
    if (code.empty())
        NewCaptcha();
}

void Captcha::NewCaptcha() {
    code = std::to_string(engine::Random::Range(kFirst, kEnd));
    if (auto* field = input.Get())
        field->SetText("");
    digits.Show(Shown());
}

std::string Captcha::Shown() const {
    std::string shown;
    // Code 1234567 gives "1357".
    for (size_t i = 0; i < code.size(); i += 2)
        shown.push_back(code[i]);
    return shown;
}

bool Captcha::IsRight(std::string_view answer) const {
    const std::string shown = Shown();
    // Without the empty check, an undrawn code would accept any answer, since every text begins
    // with "".
    return !code.empty() && answer.size() >= shown.size() && answer.substr(0, shown.size()) == shown;
}

bool Captcha::IsRight() const {
    const auto* field = input.Get();
    return field && IsRight(field->text());
}

} // namespace morvik::menu
