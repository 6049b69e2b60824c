/*
 * Draws the number and swaps its halves for display.
 */
#include "menu/Captcha2.h"

#include "engine/Random.h"

namespace morvik::menu {

void Captcha2::New() {
    m_code = engine::Random::Range(kFirst, kEnd);
}

std::string Captcha2::Shown() const {
    const std::string digits = std::to_string(m_code);
    // Needs four digits: 5678 gives "78" + "56".
    return digits.substr(2, 2) + digits.substr(0, 2);
}

} // namespace morvik::menu
